// The more-apps panel as a child meets it: on the first home visit and from the back key, its six
// tiles opening their store pages once each, its play buttons, and icons that fail to load.
#include <build_settings.h>

#include "app_support/app_session.h"
#include "gate_session.h"
#include "localisation/gate_texts.h"
#include "localisation/interface_texts.h"
#include "localisation/language.h"
#include "platform/assets/picture_loader.h"
#include "platform/device/key_codes.h"
#include "platform/display/text_field.h"
#include "promo/promo_table.h"

using testing_app::AppSession;
using testing_app::freshFolder;
using testing_app::Start;
namespace fs = std::filesystem;

namespace {

const char* const kLanguages[] = {"en", "fr", "es", "de", "it", "pt", "da", "nl",    "fi",
                                  "no", "sv", "tr", "ru", "ko", "ja", "zh", "zh-CN", "zh-TW"};

pf::HostOptions phone(const std::string& lang = "en") {
  pf::HostOptions o;
  o.isHeadless = true;
  o.language = lang;
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

app::PromoTable table() {
  return app::makePromoTable(pf::build_settings::kAppPackageId);
}

std::string tileTitle(AppSession& app, int tile) {
  auto* field =
      dynamic_cast<pf::TextField*>(app.find("containerMoreApp.img" + std::to_string(tile) + ".txt"));
  return field ? field->text() : std::string("(no title)");
}

void back(AppSession& app) {
  app.services().hooks().keyDown(pf::keys::kBack);
}

// Every text field of `root` shown in that language.
void collectTexts(const pf::DisplayObject& obj, std::vector<const pf::TextField*>& out) {
  if (!obj.isVisible()) return;
  if (auto* field = dynamic_cast<const pf::TextField*>(&obj)) out.push_back(field);
  if (auto* c = dynamic_cast<const pf::Container*>(&obj))
    for (auto& child : c->children()) collectTexts(*child, out);
}

// The text shows whole in its box, a little clear of its sides.
void expectFits(const pf::TextField& field, const std::string& lang) {
  pf::TextLayoutInfo laid = field.layout();
  EXPECT_LE(laid.textWidth, field.fieldWidth() - 4) << lang << ": '" << field.text() << "' is cut";
  EXPECT_LE(laid.textHeight, field.fieldHeight()) << lang << ": '" << field.text() << "' is cut";
}

// The panel's tag stands 10 panel units right of the first tile's registration point.
void expectTagBesideTheFirstTile(AppSession& app) {
  pf::DisplayObject* tag = app.find("containerMoreApp.moreAppTag");
  pf::DisplayObject* tile = app.find("containerMoreApp.img0");
  ASSERT_TRUE(tag && tile);
  EXPECT_EQ(tag->parent(), tile->parent());
  EXPECT_DOUBLE_EQ(tag->x(), tile->x() + 10);
}

std::vector<std::string> events(AppSession& app, const std::string& prefix) {
  std::vector<std::string> found;
  for (auto& name : app.analyticsEventNames())
    if (name.rfind(prefix, 0) == 0) found.push_back(name);
  return found;
}

double stripX(AppSession& app) {
  return app.find("mainScrollContent")->bounds(nullptr).x;
}

// The installed files with the promotion icons changed: `missing` removed, `damaged` garbled.
fs::path assetsWithIcons(const std::string& name, const std::string& missing, const std::string& damaged) {
  fs::path dir = freshFolder("assets-" + name);
  for (auto& entry : fs::directory_iterator(COOKING_ASSETS_DIR)) {
    if (entry.path().filename() == "moreApp") continue;
    fs::create_symlink(entry.path(), dir / entry.path().filename());
  }
  fs::create_directories(dir / "moreApp");
  for (auto& entry : fs::directory_iterator(fs::path(COOKING_ASSETS_DIR) / "moreApp"))
    fs::create_symlink(entry.path(), dir / "moreApp" / entry.path().filename());
  fs::remove(dir / "moreApp" / missing);
  fs::remove(dir / "moreApp" / damaged);
  std::ofstream(dir / "moreApp" / damaged) << "\x89PNG\r\n\x1a\n not really a picture";
  return dir;
}

}  // namespace

TEST(MoreAppsPanel, FirstSixEntriesInOrderInEveryLanguageTitlesUntranslatedAndEveryTextFits) {
  const app::PromoTable promo = table();
  for (const char* lang : kLanguages) {
    AppSession app(phone(lang), freshFolder("panel-lang"), testing_app::builtAssets(), Start::AsLaunched);
    app.frames(1);
    ASSERT_TRUE(app.shell().moreApps().isShown()) << lang;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(tileTitle(app, i), promo.titles[i]) << lang << " tile " << i;
      // One icon per tile, loaded.
      auto* tile = dynamic_cast<pf::Container*>(app.find("containerMoreApp.img" + std::to_string(i)));
      ASSERT_TRUE(tile);
      int holders = 0;
      for (auto& child : tile->children()) holders += child->name() == "iconHolder";
      EXPECT_EQ(holders, 1) << lang;
      auto* icon =
          dynamic_cast<pf::PictureLoader*>(app.find("containerMoreApp.img" + std::to_string(i) + ".icon"));
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->state(), pf::PictureLoader::State::Loaded) << lang;
    }
    EXPECT_EQ(app.find("img6"), nullptr);
    auto* tag = dynamic_cast<pf::TextField*>(app.find("moreAppTag.txt"));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text(), app::panelTagText(lang)) << lang;
    expectTagBesideTheFirstTile(app);
    std::string block(app::panelTitleBlockName(lang));
    EXPECT_TRUE(app.isShown(block + ".start")) << lang;
    EXPECT_FALSE(app.isShown(std::string(block == "appName1" ? "appName2" : "appName1") + ".start")) << lang;

    std::vector<const pf::TextField*> texts;
    collectTexts(*app.find("containerMoreApp"), texts);
    back(app);  // the exit question over the panel
    collectTexts(*app.find("containerMoreApp1"), texts);
    for (const pf::TextField* field : texts) {
      EXPECT_NE(field->text(), promo.titles[6]) << lang << ": the seventh entry shows";
      expectFits(*field, lang);
    }
  }
}

// The same for the grown-ups' gate over the panel, with every question it can ask.
TEST(MoreAppsPanel, TheGrownUpsGateFitsEveryQuestionInEveryLanguage) {
  for (const char* lang : kLanguages) {
    AppSession app(phone(lang), freshFolder("gate-lang"), testing_app::builtAssets(), Start::AsLaunched,
                   testing_app::appWithGate());
    app.frames(1);
    app.tap("img0");
    auto* card = dynamic_cast<pf::Container*>(app.find("grownUpsGate"));
    ASSERT_TRUE(card) << lang;
    const bool isDeviceFont = app::usesDeviceFonts(lang);
    for (const char* translated : {"gatePrompt.txt", "gateQuestion", "gateClose.label"}) {
      auto* field = dynamic_cast<pf::TextField*>(app.find(translated));
      ASSERT_TRUE(field) << translated;
      EXPECT_EQ(field->fontMode(), isDeviceFont ? pf::FontMode::Device : pf::FontMode::Embedded)
          << lang << " " << translated;
      if (isDeviceFont) {
        EXPECT_EQ(field->rotation(), 0) << lang << " " << translated;
      }
    }
    EXPECT_EQ(dynamic_cast<pf::TextField*>(app.find("gateClose.label"))->text(),
              app::gateTexts(lang).closeLabel);
    for (int left = app::kGateSmallestFactor; left <= app::kGateLargestFactor; ++left) {
      for (int right = app::kGateSmallestFactor; right <= app::kGateLargestFactor; ++right) {
        app::fillGateTexts(lang, *card, left, right);
        std::vector<const pf::TextField*> texts;
        collectTexts(*card, texts);
        ASSERT_GE(texts.size(), 14u);  // prompt, question, two slots, ten keys, close
        for (const pf::TextField* field : texts) expectFits(*field, lang);
      }
    }
  }
}

TEST(MoreAppsPanel, ATileTapLogsOneEventAndOpensOneLinkAfterThreeBuilds) {
  const app::PromoTable promo = table();
  AppSession app(phone(), freshFolder("panel-three"));  // built once, dismissed
  for (int build = 2; build <= 3; ++build) {
    back(app);
    app.frames(1);
    app.tap("btndialogno");
    if (build == 2) app.tap("appName1.start"), app.settleHomeStrip();
  }
  expectTagBesideTheFirstTile(app);  // placed from the tile at each build, never moved on from itself
  // One handler on every control, however often it was built.
  for (const char* control :
       {"img0", "img2", "img5", "appName1.start", "appName2.start", "btndialogno", "btndialogyes"})
    EXPECT_EQ(app.find(control)->onTap.count(), 1u) << control;
  app.tap("img2");
  app.close();
  auto opened = app.logLines("urls.jsonl");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"], promo.storeLinks[2]);
  EXPECT_EQ(opened[0]["wouldOpen"], true);
  EXPECT_EQ(events(app, "More App Link Clicked"),
            std::vector<std::string>{"More App Link Clicked : Cookie Bakery"});
}

TEST(MoreAppsPanel, TheLinkOpenedIsTheEntrysStoreLinkWithItsReferrer) {
  AppSession app(phone(), freshFolder("panel-link"), testing_app::builtAssets(), Start::AsLaunched);
  app.frames(1);
  app.tap("img4");
  app.close();
  auto opened = app.logLines("urls.jsonl");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"],
            "https://play.google.com/store/apps/details?id=com.example.pastachef&referrer="
            "utm_source%3D" +
                std::string(pf::build_settings::kAppPackageId) +
                "%26utm_medium%3DMoreapps_AppIcons%26utm_content%3DPasta_Chef_Icon"
                "%26utm_campaign%3DPasta_Chef_Icon");
}

TEST(MoreAppsPanel, BackAfterDismissingRebuildsItUnderItsCoverWithTheDialogAbove) {
  AppSession app(phone(), freshFolder("panel-rebuild"));
  ASSERT_FALSE(app.shell().moreApps().isShown());
  EXPECT_NE(app.find("containerMoreAppCover")->x(), 540);
  back(app);
  // Before the icons arrive the cover is over the home screen, the panel over it, the dialog on top.
  auto& shell = app.shell();
  auto* cover = app.find("containerMoreAppCover");
  EXPECT_EQ(cover->x(), 540);
  EXPECT_EQ(cover->y(), 960);
  EXPECT_NEAR(cover->height(), 1.1 * 1920, 1e-6);
  EXPECT_EQ(app.shell().moreApps().iconsLoading(), 6);
  EXPECT_TRUE(shell.moreApps().isShown());
  EXPECT_TRUE(shell.exitDialog().isShown());
  int top = shell.numChildren() - 1;
  EXPECT_EQ(shell.childAt(top)->name(), "containerMoreApp1");
  EXPECT_EQ(shell.childAt(top - 1)->name(), "containerMoreApp");
  EXPECT_EQ(shell.childAt(top - 2)->name(), "containerMoreAppCover");
  EXPECT_LT(shell.childIndex(app.find("homeContainer")), top - 2);
  app.frames(1);
  EXPECT_EQ(app.shell().moreApps().iconsLoading(), 0);
  EXPECT_EQ(cover->x(), -2 * 1080);
  EXPECT_EQ(cover->y(), -2 * 1920);
  EXPECT_NEAR(app.find("containerMoreApp")->height(), 1.01 * 1920, 1e-6);
}

TEST(MoreAppsPanel, ReturningHomeFromADishDoesNotShowItAgain) {
  AppSession app(phone(), freshFolder("panel-return"));
  app.openDish("pizzaThumb");
  app.tap("homeButton");
  app.frames(2);
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");
  EXPECT_FALSE(app.shell().moreApps().isShown());
  EXPECT_FALSE(app.shell().exitDialog().isShown());
}

// With the first title block, dismissing sweeps the strip from its right end back to its left
// end at a steady speed, in max(1 s, distance / 5 px per ms); with the second it stays.
TEST(MoreAppsPanel, TheFirstBlocksPlayButtonSweepsTheStripTheSecondsLeavesIt) {
  {
    AppSession app(phone("en"), freshFolder("sweep-en"), testing_app::builtAssets(), Start::AsLaunched);
    app.frames(1);
    const double leftEnd = stripX(app);
    const double rightEnd = 1080 - app.find("mainScrollContent")->bounds(nullptr).width;
    const double durationMs = pf::KineticScroller::glideToLeftDurationMs(leftEnd - rightEnd);
    app.tap("appName1.start");
    const double startMs = app.runtime().nowMs();
    EXPECT_FALSE(app.shell().moreApps().isShown());
    const double perFramePx = (leftEnd - rightEnd) / durationMs * (1000.0 / 60);
    EXPECT_NEAR(stripX(app), rightEnd, perFramePx + 1e-6);
    app.frames(static_cast<int>(durationMs / 2 / (1000.0 / 60)));
    const double shareDone = (app.runtime().nowMs() - startMs) / durationMs;
    EXPECT_NEAR(stripX(app), rightEnd + shareDone * (leftEnd - rightEnd), perFramePx + 1e-6);
    int frames = 0;
    while (stripX(app) != leftEnd && frames < 600) app.frames(1), ++frames;
    EXPECT_NEAR(app.runtime().nowMs() - startMs, durationMs, 1000.0 / 60 + 1e-6);
    EXPECT_FALSE(app.shell().homeScroll()->isMoving());
    // The home screen is back: a thumbnail opens its dish.
    app.tap("burgerThumb");
    EXPECT_EQ(app.shell().currentScene(), "Scene 2");
  }
  {
    AppSession app(phone("ja"), freshFolder("sweep-ja"), testing_app::builtAssets(), Start::AsLaunched);
    app.frames(1);
    const double before = stripX(app);
    app.tap("appName2.start");
    EXPECT_FALSE(app.shell().moreApps().isShown());
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(stripX(app), before);
      EXPECT_FALSE(app.shell().homeScroll()->isMoving());
      app.frames(10);
    }
  }
}

// A missing sixth icon and a damaged first one: the cover still goes once all six have finished,
// their tiles keep their titles and open their links, and the play button dismisses the panel.
TEST(MoreAppsPanel, MissingAndDamagedIconsLeaveThePanelUsableAndTheCoverParked) {
  const app::PromoTable promo = table();
  AppSession app(phone(), freshFolder("panel-broken"),
                 assetsWithIcons("broken-icons", promo.iconFiles[5], promo.iconFiles[0]), Start::AsLaunched);
  app.frames(1);
  EXPECT_EQ(app.shell().moreApps().iconsLoading(), 0);
  EXPECT_EQ(app.find("containerMoreAppCover")->x(), -2 * 1080);
  auto state = [&](int tile) {
    return dynamic_cast<pf::PictureLoader*>(app.find("containerMoreApp.img" + std::to_string(tile) + ".icon"))
        ->state();
  };
  EXPECT_EQ(state(0), pf::PictureLoader::State::Failed);
  EXPECT_EQ(state(5), pf::PictureLoader::State::Failed);
  EXPECT_EQ(state(3), pf::PictureLoader::State::Loaded);
  EXPECT_EQ(tileTitle(app, 0), promo.titles[0]);
  EXPECT_EQ(tileTitle(app, 5), promo.titles[5]);
  app.tap("img5");
  app.tap("img0");
  app.tap("appName1.start");
  app.settleHomeStrip();
  EXPECT_FALSE(app.shell().moreApps().isShown());
  app.tap("donutThumb");
  EXPECT_EQ(app.shell().currentScene(), "Scene 2");
  app.close();
  auto opened = app.logLines("urls.jsonl");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0]["url"], promo.storeLinks[5]);
  EXPECT_EQ(opened[1]["url"], promo.storeLinks[0]);
  EXPECT_EQ(events(app, "More App Link Clicked"),
            (std::vector<std::string>{"More App Link Clicked : " + promo.titles[5],
                                      "More App Link Clicked : " + promo.titles[0]}));
}

// On a screen taller than the panel's card the backdrop covers the rest while the panel shows; a
// panel dismissed before its icons are in (a quick child) is measured again when they arrive, and
// its backdrop stays with it, off the screen: the home shows and takes its taps.
TEST(MoreAppsPanel, ItsBackdropCoversTheScreenOnlyWhileItShows) {
  pf::HostOptions o = phone();
  o.deviceProfile = "android-phone-20-9";
  AppSession app(o, freshFolder("panel-backdrop"), COOKING_ASSETS_DIR, Start::AsLaunched);
  auto* backdrop = app.find("containerMoreApp.backdrop");
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(backdrop->isVisible());
  const pf::Rect covered = pf::visibleAreaOnStage(*backdrop);
  EXPECT_DOUBLE_EQ(covered.width * covered.height, 1080.0 * 2400) << "the whole screen";
  ASSERT_GT(app.shell().moreApps().iconsLoading(), 0);
  app.tapNow("appName1.start");
  app.frames(1);
  EXPECT_EQ(app.shell().moreApps().iconsLoading(), 0);
  EXPECT_FALSE(app.shell().moreApps().isShown());
  EXPECT_TRUE(pf::visibleAreaOnStage(*backdrop).isEmpty());
  app.settleHomeStrip();
  app.tap("burgerThumb");
  EXPECT_EQ(app.shell().currentScene(), "Scene 2");
}

// The banner the child opened stays hidden until the panel is dismissed; each play button then
// shows it and asks for fresh adverts, once per tap however often the panel was built.
TEST(MoreAppsPanel, EachPlayButtonShowsTheBannerAgainAndAsksForAdvertsOnce) {
  for (const char* lang : {"en", "ja"}) {
    const std::string play = std::string(app::panelTitleBlockName(lang)) + ".start";
    AppSession app(phone(lang), freshFolder("panel-ads"));  // built once, dismissed
    for (int build = 2; build <= 3; ++build) {
      back(app);
      app.frames(1);
      app.tap("btndialogno");
      if (build == 2) app.tap(play), app.settleHomeStrip();
    }
    app.frames(60);
    ASSERT_TRUE(app.isShown("adsOverlay.adBanner")) << lang;
    app.tap("adsOverlay.adBanner");
    app.frames(60);
    ASSERT_FALSE(app.isShown("adsOverlay.adBanner")) << lang;
    auto loads = [&] {
      int n = 0;
      for (auto& line : app.logLines("ads.jsonl")) n += line.value("call", "") == "load";
      return n;
    };
    int before = loads();
    app.tap(play);
    EXPECT_FALSE(app.shell().moreApps().isShown()) << lang;
    EXPECT_TRUE(app.isShown("adsOverlay.adBanner")) << lang;
    // One request for the banner and one for the interstitial.
    EXPECT_EQ(loads() - before, 2) << lang;
  }
}
