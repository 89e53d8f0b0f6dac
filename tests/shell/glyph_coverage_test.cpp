// Every text the app shows, in every language, drawn with a font that has its glyphs: the
// more-apps panel, the grown-ups' gate, the exit question, the home logo, the device's gallery
// question, every dish's category labels and clear buttons, the stacking alerts, the saving overlay
// and the saved alert, each checked by the coverage of the font its field is drawn with (the
// environment asks the font itself), not by a picture.
#include <iomanip>
#include <sstream>

#include "app_support/dish_session.h"
#include "catalogue/dish_catalogue.h"
#include "localisation/language.h"
#include "platform/device/key_codes.h"
#include "platform/display/text_field.h"
#include "shell/cooking_app.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;
using testing_app::Start;

namespace {

constexpr const char* kBase = "topScrollcontentBase";

void collectTexts(const pf::DisplayObject& obj, std::vector<const pf::TextField*>& out) {
  if (auto* text = dynamic_cast<const pf::TextField*>(&obj)) out.push_back(text);
  if (auto* c = dynamic_cast<const pf::Container*>(&obj))
    for (auto& child : c->children()) collectTexts(*child, out);
}

// Every text field that is drawn now (visible, with text), overlays included; returns the names of
// those checked.
std::vector<std::string> expectEveryTextHasItsGlyphs(AppSession& app, const std::string& where) {
  const pf::DisplayEnvironment* environment = app.stage().environment();
  std::vector<std::string> checked;
  if (!environment) {
    ADD_FAILURE() << "the stage has no fonts";
    return checked;
  }
  std::vector<const pf::TextField*> texts;
  collectTexts(app.stage(), texts);
  for (const pf::TextField* text : texts) {
    if (!text->isVisibleOnStage() || text->text().empty()) continue;
    checked.push_back(text->name());
    std::vector<char32_t> missing = environment->missingGlyphs(*text);
    if (missing.empty()) continue;
    std::ostringstream lacks;
    for (char32_t cp : missing)
      lacks << " U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0') << uint32_t(cp);
    ADD_FAILURE() << where << ": '" << text->name() << "' (\"" << text->text() << "\", "
                  << (text->fontMode() == pf::FontMode::Device ? "device fonts" : "embedded font")
                  << ") lacks" << lacks.str();
  }
  return checked;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

class GlyphCoverage : public testing::TestWithParam<std::string_view> {};

TEST_P(GlyphCoverage, EveryTextShownHasItsGlyphsInItsFont) {
  const std::string lang(GetParam());
  pf::HostOptions o = headlessDevice(lang);
  o.galleryPermission = pf::GalleryPermissionMode::Prompt;  // the device asks at the first dish
  // With the grown-ups' gate on, so that its card shows too.
  AppSession app(o, freshFolder("glyphs-" + lang), COOKING_ASSETS_DIR, Start::AsLaunched,
                 app::cookingAppFactory(app::CookingAppOptions{.grownUpsGate = true}));
  app.frames(60);
  EXPECT_TRUE(has(expectEveryTextHasItsGlyphs(app, "the more-apps panel"), "txt"));
  app.tap("img0");
  app.frames(2);
  const size_t panelTexts = expectEveryTextHasItsGlyphs(app, "the grown-ups' gate").size();
  app.tap("gateClose");
  app.frames(2);
  EXPECT_GT(panelTexts, expectEveryTextHasItsGlyphs(app, "the panel again").size()) << "the gate showed";

  app.services().hooks().keyDown(pf::keys::kBack);
  app.frames(2);
  auto dialog = expectEveryTextHasItsGlyphs(app, "the exit question");
  for (const char* field : {"downloadtxt", "No", "Yes"}) EXPECT_TRUE(has(dialog, field)) << field;
  app.tap("btndialogno");
  app.frames(2);
  app.dismissPanel();
  auto home = expectEveryTextHasItsGlyphs(app, "the home screen");
  EXPECT_TRUE(has(home, "dressup") && has(home, "girls"));

  bool isFirst = true;
  for (const app::ThemeDefinition& theme : app::themeCatalogue()) {
    SCOPED_TRACE(theme.key);
    DishSession dish(app);
    dish.open(theme.key);
    if (isFirst) {
      auto question = expectEveryTextHasItsGlyphs(app, "the gallery question");
      EXPECT_TRUE(has(question, "question") && has(question, "allowLabel") && has(question, "denyLabel"));
      app.tap("allowButton");
      app.frames(2);
      isFirst = false;
    }
    auto bar = expectEveryTextHasItsGlyphs(app, theme.key + "'s bar");
    EXPECT_EQ(std::ranges::count(bar, "nameTF"), std::ssize(theme.categories));
    if (theme.isStacking()) {
      EXPECT_TRUE(has(bar, "clearAllTF") && has(bar, "clearLastTF"));
      dish.pick("cheese");  // not the base: the base-first alert
      std::string cheese = dish.composer().selectedCategoryName();
      dish.tapItem(cheese, app.find(cheese)->as<pf::Container>()->childAt(0)->name());
      app.frames(1);
      EXPECT_TRUE(has(expectEveryTextHasItsGlyphs(app, "the base-first alert"), "alertMessage"));
      dish.closeAlert();
      dish.pick("base");
      for (int i = 0; i < 11; ++i)
        dish.tapItem(kBase, app.find(kBase)->as<pf::Container>()->childAt(0)->name());
      app.frames(1);
      EXPECT_TRUE(has(expectEveryTextHasItsGlyphs(app, "the stack-full alert"), "alertMessage"));
      dish.closeAlert();
    }
    if (theme.key == app::themeCatalogue().back().key) {
      // The finished dish saved: the saving overlay and the saved alert.
      app.tap("saveBtn");
      app.frames(2);
      app.tap("captureButton");
      EXPECT_TRUE(has(expectEveryTextHasItsGlyphs(app, "the saving overlay"), "loadingtext"));
      for (int i = 0; i < 600 && !app.services().bundle().alert->current(); ++i) app.frames(1);
      app.frames(1);
      EXPECT_TRUE(has(expectEveryTextHasItsGlyphs(app, "the saved alert"), "alertMessage"));
      dish.closeAlert();
      app.tap("backButton");
      app.frames(2);
    }
    app.tap("homeButton");
    app.frames(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GlyphCoverage, testing::ValuesIn(app::kLanguageCodes),
                         [](const auto& language) {
                           std::string name(language.param);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
