/*
 * Checks that a language code fills the exit dialog and the more-apps panel with the right texts,
 * and shows the one title block suited to its script. The three fill functions work on separate
 * parts of the trees and find their fields by dotted path. Each case therefore starts from newly
 * built trees and reads the same paths back afterwards.
 */
#include "localisation/panel_texts.h"

#include <gtest/gtest.h>

#include "localisation/text_field_rules.h"
#include "text_field_tree.h"

using namespace app;
using loctest::kDesignedRotation;
using pf::FontMode;

namespace {

// Returns a marker for a missing field instead of dereferencing null, so a wrong path shows up as
// a readable text mismatch.
std::string textAt(const pf::Container& root, std::string_view path) {
  auto field = findTextField(root, path);
  return field ? field->text() : "<missing>";
}

}  // namespace

TEST(PanelTexts, LanguagePicksTextsFontsAndTitleBlock) {
  struct Case {
    std::string lang;
    std::string tag, no, title;
    FontMode fonts;
    double rotation;
    bool showsSecondBlock;
  };
  // Turkish stays with embedded fonts and the designed tilt here, unlike on the home logo. The two
  // Chinese rows differ in the tag text alone.
  const Case cases[] = {
      {"en", "Play New Games", "No", "COOKING", FontMode::Embedded, kDesignedRotation, false},
      {"de", "mehr Apps", "Nein", "KOCHEN", FontMode::Embedded, kDesignedRotation, false},
      {"tr", "Daha fazla uygulama", "Hayır", "PİŞİRME", FontMode::Embedded, kDesignedRotation, false},
      {"ko", "더 많은 애플 리케이션", "없음", "조리", FontMode::Device, 0, true},
      {"ja", "より多くのアプリケーション", "いいえ", "料理", FontMode::Device, 0, true},
      {"zh", "更多应用程序", "没", "烹饪", FontMode::Device, 0, true},
      {"zh-CN", "更多應用程序", "没", "烹饪", FontMode::Device, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    auto panel = loctest::moreAppsPanel();
    auto dialog = loctest::exitDialog();
    fillExitDialogTexts(c.lang, *dialog);
    fillPanelTagText(c.lang, *panel);
    fillPanelTitleBlocks(c.lang, *panel);

    EXPECT_EQ(textAt(*panel, "moreAppTag.txt"), c.tag);
    EXPECT_EQ(textAt(*dialog, "BckdownAlertBox.btndialogno.No"), c.no);
    // The first block's title is filled even when that block ends up hidden, so this check needs
    // no condition.
    EXPECT_EQ(textAt(*panel, "appName1.logoTxt.dressup"), c.title);
    if (c.showsSecondBlock) {
      EXPECT_EQ(textAt(*panel, "appName2.logoTxt.dressup"), c.title);
    }
    // Exactly one of the two blocks may be visible; for "ko" that is appName2, for "de" appName1.
    EXPECT_EQ(findContainer(*panel, "appName1")->isVisible(), !c.showsSecondBlock);
    EXPECT_EQ(findContainer(*panel, "appName2")->isVisible(), c.showsSecondBlock);

    for (std::string_view path : {"BckdownAlertBox.downloadtxt", "BckdownAlertBox.btndialogno.No",
                                  "BckdownAlertBox.btndialogyes.Yes"}) {
      EXPECT_EQ(findTextField(*dialog, path)->fontMode(), c.fonts) << path;
      EXPECT_EQ(findTextField(*dialog, path)->rotation(), c.rotation) << path;
    }
    EXPECT_EQ(findTextField(*panel, "moreAppTag.txt")->fontMode(), c.fonts);
    EXPECT_EQ(findTextField(*panel, "moreAppTag.txt")->rotation(), c.rotation);
    // The title blocks keep their designed fonts; the block choice handles the script.
    EXPECT_EQ(findTextField(*panel, "appName2.logoTxt.dressup")->fontMode(), FontMode::Embedded);
  }
}

TEST(PanelTexts, ArtworkWithoutTheNamedPartsIsLeftAlone) {
  auto bare = loctest::group("containerMoreApp", {loctest::group("appName1", {})});
  fillExitDialogTexts("ko", *bare);
  fillPanelTagText("ko", *bare);
  fillPanelTitleBlocks("ko", *bare);
  // "ko" still hides the first block although there is no second one to show in its place, and the
  // missing fields are passed over.
  EXPECT_FALSE(findContainer(*bare, "appName1")->isVisible());
}
