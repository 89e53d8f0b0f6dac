// The device's own dialogs as the stand-ins draw them: the gallery question in the device's
// language, and every text of theirs in a font that has its glyphs.
#include <gtest/gtest.h>

#include <set>

#include "platform/backends/local/native_alert_overlay.h"
#include "platform/backends/local/overlay_camera_roll.h"
#include "platform/backends/local/permission_question_texts.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/render_environment.h"
#include "platform/runtime/runtime.h"
#include "support/temp_folder.h"

using namespace pf;

namespace {

namespace fs = std::filesystem;

// The order counts: the table's codes are compared with this list as a sequence, so a new language
// goes at the same place in both.
const std::vector<std::string> kLanguages = {"en", "fr", "es", "de", "it", "pt", "da", "nl",    "fi",
                                             "no", "sv", "tr", "ru", "ko", "ja", "zh", "zh-CN", "zh-TW"};

TEST(PermissionQuestionTexts, EighteenLanguagesEachWithItsOwnWords) {
  std::vector<std::string> codes;
  std::set<std::string_view> questions;
  for (const PermissionQuestionTexts& row : permissionQuestionTable()) {
    codes.emplace_back(row.language);
    EXPECT_NE(row.question.find("Cooking"), std::string_view::npos) << row.language;
    EXPECT_FALSE(row.allow.empty()) << row.language;
    EXPECT_FALSE(row.deny.empty()) << row.language;
    EXPECT_NE(row.allow, row.deny) << row.language;
    // Collected as a set, so rows with the same question count once.
    questions.insert(row.question);
  }
  EXPECT_EQ(codes, kLanguages);
  // 18 languages with one shared pair leave 17 different questions; a row copied and not
  // translated would lower the count.
  EXPECT_EQ(questions.size(), kLanguages.size() - 1) << "only zh and zh-CN share their words";
}

TEST(PermissionQuestionTexts, TheDeviceLanguageAsReportedPicksItsRow) {
  // The cases cover each way a code is matched. An unlisted region falls back to its language
  // (de-AT to de), underscores and letter case make no difference (zh_HK, ZH-mo), a script
  // outweighs a region (zh-Hant-CN gives zh-TW), nb and nn count as no, and a code with no row
  // gets English.
  const std::pair<const char*, const char*> cases[] = {
      {"de", "de"},       {"de-AT", "de"},    {"pt-BR", "pt"},     {"pt_PT", "pt"},
      {"zh", "zh"},       {"zh-CN", "zh-CN"}, {"zh-SG", "zh-CN"},  {"zh-Hans", "zh-CN"},
      {"zh-TW", "zh-TW"}, {"zh_HK", "zh-TW"}, {"ZH-mo", "zh-TW"},  {"zh-Hant-CN", "zh-TW"},
      {"nb", "no"},       {"nn-NO", "no"},    {"JA", "ja"},        {"pl", "en"},
      {"", "en"},         {"-", "en"},        {"x-klingon", "en"},
  };
  for (const auto& [reported, row] : cases)
    EXPECT_EQ(permissionQuestionTexts(reported).language, row) << "'" << reported << "'";
}

// A stage drawn and measured with the real fonts, for a device reporting `language`.
struct DeviceStage {
  explicit DeviceStage(const std::string& language)
      : environment(RenderEnvironmentDef{assetFolder(COOKING_ASSETS_DIR), language}) {}
  // Declared first because the stage keeps a pointer to it and the runtime a reference to the
  // stage; destruction in reverse order then ends the users before what they use.
  RenderEnvironment environment;
  Stage stage{1080, 1920, &environment};
  VirtualClock clock;
  Runtime runtime{stage, clock};

  // Gathers the text fields under the named object, itself included, and gives an empty list if
  // there is none. The pointers do not own the fields, so use them only while the stage still
  // holds the objects.
  std::vector<const TextField*> textsUnder(const std::string& name) {
    std::vector<const TextField*> texts;
    auto root = stage.findDescendant(name);
    if (!root) return texts;
    // A std::function, because the walk has to call itself for the children.
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
      if (auto* text = dynamic_cast<const TextField*>(&o)) texts.push_back(text);
      if (auto* c = dynamic_cast<const Container*>(&o))
        for (auto& child : c->children()) walk(*child);
    };
    walk(*root);
    return texts;
  }
  std::string textOf(const std::string& name) {
    auto field = std::dynamic_pointer_cast<TextField>(stage.findDescendant(name));
    // The marker tells a missing field apart from one whose text is empty.
    return field ? field->text() : "<none>";
  }
};

// The prefix test takes in zh, zh-CN and zh-TW. The remaining languages of the list are expected
// in the embedded face.
bool isDeviceFontLanguage(const std::string& code) {
  return code == "ru" || code == "ko" || code == "ja" || code.starts_with("zh");
}

// The question in the device's words, question and both buttons in fonts that have every glyph
// (the device's own where the embedded face lacks the script), answered by a tap on a button.
TEST(PermissionQuestion, AsksInTheDeviceLanguageInFontsThatHaveItsGlyphs) {
  // Checked once before the loop, so fonts that cannot be loaded stop the test here and do not
  // fail it once for each language.
  ASSERT_TRUE(DeviceStage("en").environment.isReady());
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    DeviceStage device(language);
    test_support::TempFolder folder("question-" + language);
    // No permission file and no start permission are given, so every language begins unasked and
    // the question is drawn.
    OverlayCameraRoll roll(device.runtime, FolderCameraRollDef{.galleryFolder = folder / "gallery",
                                                               .permissionFile = {},
                                                               .startPermission = {}});
    roll.requestPermission();
    // The expected words come from the table itself, so this test checks which row is drawn and
    // not the wording.
    const PermissionQuestionTexts& words = permissionQuestionTexts(language);
    EXPECT_EQ(device.textOf("question"), words.question);
    EXPECT_EQ(device.textOf("allowLabel"), words.allow);
    EXPECT_EQ(device.textOf("denyLabel"), words.deny);
    auto texts = device.textsUnder("galleryPermissionQuestion");
    // The question and two button labels. An exact count also keeps the loop below from passing on
    // an empty list.
    EXPECT_EQ(texts.size(), 3u);
    for (const TextField* text : texts) {
      // Compared with an empty list rather than tested for emptiness, so a failure prints the
      // characters that have no glyph.
      EXPECT_EQ(device.environment.missingGlyphs(*text), std::vector<char32_t>{}) << text->name();
      EXPECT_EQ(text->fontMode(), isDeviceFontLanguage(language) ? FontMode::Device : FontMode::Embedded)
          << text->name();
      // The question may wrap over several lines, but a label must fit the width of its button.
      if (text->name() != "question") {
        EXPECT_EQ(text->numLines(), 1) << text->name() << ": a button's label stays on one line";
      }
    }
    auto allow = device.stage.findDescendant("allowButton");
    ASSERT_TRUE(allow);
    Point centre = allow->visibleBounds(nullptr).center();
    device.stage.input().pointerDown(0, centre, 0);
    device.stage.input().pointerUp(0, centre, 10);
    // The tap's answer is taken on this frame, so the status and the removal of the question are
    // checked only after it.
    device.runtime.runFrame();
    EXPECT_EQ(roll.permissionStatus(), PermissionStatus::Granted);
    EXPECT_FALSE(device.stage.findDescendant("galleryPermissionQuestion"));
  }
}

// The app's stack-full alert in Russian and Japanese draws in the device's fonts, the English
// and Turkish ones in the embedded face, and no text of the alert lacks a glyph.
TEST(NativeAlertOverlay, DrawsEveryMessageInAFontThatHasItsGlyphs) {
  // Each row gives the device language, the message and the font it should be drawn in. Turkish
  // stays in the embedded face, so its ü has to be found there.
  const std::tuple<const char*, const char*, FontMode> cases[] = {
      {"en", "You can not add more than 10 items.", FontMode::Embedded},
      {"tr", "10'dan fazla ürün ekleyemezsiniz.", FontMode::Embedded},
      {"ru", "Вы не можете добавить более 10 пунктов.", FontMode::Device},
      {"ja", "あなたは10以上の項目を追加することはできません。", FontMode::Device},
      {"ko", "10 개 이상의 항목을 추가할 수 없습니다.", FontMode::Device},
      {"zh-TW", "您不能添加10餘項。", FontMode::Device},
  };
  for (const auto& [language, message, mode] : cases) {
    SCOPED_TRACE(language);
    DeviceStage device(language);
    OverlayNativeAlert alert(device.runtime);
    alert.show("", message, "OK");
    auto field = std::dynamic_pointer_cast<TextField>(device.stage.findDescendant("alertMessage"));
    ASSERT_TRUE(field);
    // The message alone is checked for its font; the loop below looks for missing glyphs in all
    // the alert's texts, the button's among them.
    EXPECT_EQ(field->fontMode(), mode);
    for (const TextField* text : device.textsUnder("nativeAlert"))
      EXPECT_EQ(device.environment.missingGlyphs(*text), std::vector<char32_t>{}) << text->name();
  }
}

}  // namespace
