/*
 * Headless sessions of the app go from the home screen ("Scene 1") through the package load to the
 * dish screen ("Scene 2") and back, and the tests check what stands on screen at each stage. Each
 * session starts from phone() and a fresh folder, is driven by taps on named objects, and is then
 * read through the shell, its loader and the display list. Where the loading phase itself matters,
 * a test uses tapNow and looks before it calls waitForDish or runs frames; where only the opened
 * dish matters, it uses openDish.
 */
#include "app_support/app_session.h"
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "layout/screen_metrics.h"
#include "platform/assets/package_loader.h"
#include "platform/services/native_alert.h"

using testing_app::AppSession;
using testing_app::freshFolder;
namespace fs = std::filesystem;

namespace {
// Returned by value, so a test can alter its own copy, as the overlay placement test does with
// deviceProfile.
pf::HostOptions phone() {
  pf::HostOptions o;
  o.isHeadless = true;
  // Allowed before: the device's question would cover the first dish until answered.
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

// The installed files with one dish package replaced by `content` (or removed when empty).
fs::path assetsWithPackage(const std::string& name, const std::string& package, const std::string& content) {
  fs::path dir = freshFolder("assets-" + name);
  for (auto& entry : fs::directory_iterator(COOKING_ASSETS_DIR)) {
    // DATA must become a real folder here. If it were linked like the rest, replacing a package in
    // it would change the installed files.
    if (entry.path().filename() == "DATA") continue;
    fs::create_symlink(entry.path(), dir / entry.path().filename());
  }
  fs::create_directories(dir / "DATA");
  for (auto& entry : fs::directory_iterator(fs::path(COOKING_ASSETS_DIR) / "DATA"))
    fs::create_symlink(entry.path(), dir / "DATA" / entry.path().filename());
  fs::path target = dir / "DATA" / (package + ".pkg.json");
  // Removing takes away only the link. Writing without this step would follow the link and
  // overwrite the installed package.
  fs::remove(target);
  if (!content.empty()) std::ofstream(target) << content;
  return dir;
}
}  // namespace

TEST(DishScreen, PackagePathsIncludingTheCrossedCakes) {
  // The keys and paths are paired exactly as the loader must ask for them: sundaeCakeThumb reads
  // cake1, while cake1Thumb reads cake2. The space and the doubled letter belong to the expected
  // paths.
  const std::pair<const char*, const char*> cases[] = {{"sundaeCakeThumb", "DATA/cake1"},
                                                       {"cake1Thumb", "DATA/cake2"},
                                                       {"panCakeThumb", "DATA/pancake Final"},
                                                       {"sandwichThumb", "DATA/sandwichVieww"}};
  AppSession app(phone(), freshFolder("paths"));
  for (auto [theme, path] : cases) {
    app.tap(theme);
    ASSERT_TRUE(app.shell().loader());
    EXPECT_EQ(app.shell().loader()->packagePath(), path) << theme;
    app.waitForDish();
    EXPECT_TRUE(app.shell().loader()->isLoaded()) << theme;
    app.tap("homeButton");
    app.frames(2);
  }
}

TEST(DishScreen, AfterTheHandOverTheOverlayButtonsLieAboveEverything) {
  AppSession app(phone(), freshFolder("overlay"));
  app.openDish("burgerThumb");
  auto& shell = app.shell();
  const char* fromTop[] = {"homeButton", "saveBtn", "captureButton", "backButton", "nextButton"};
  int top = shell.numChildren() - 1;
  // The last child is drawn on top, so i = 0 reads the topmost one, homeButton, and i = 4 reads
  // nextButton. The dish package must come directly below these five. A hidden button such as
  // captureButton still keeps its place in this order.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shell.childAt(top - i)->name(), fromTop[i]);
  auto package = shell.childAt(top - 5);
  EXPECT_TRUE(std::dynamic_pointer_cast<pf::Container>(package)->childByName("zoomall"));
  EXPECT_FALSE(app.isShown("showOptionBtn"));
  EXPECT_FALSE(app.isShown("hideOptionBtn"));
  EXPECT_TRUE(app.isShown("homeButton"));
  EXPECT_TRUE(app.isShown("saveBtn"));
  EXPECT_FALSE(app.isShown("captureButton"));
  EXPECT_FALSE(app.isShown("loadingImg"));
  // A tap on the home button lands on it, not on the dish beneath.
  app.tap("homeButton");
  EXPECT_EQ(shell.currentScene(), "Scene 1");
}

// Where the overlay set-up puts the buttons, the spinner and its caption, on screens whose H and W
// give fractions: each button 0.08 of the sizing height tall (0.08 H up to 16:9) with its top-left
// corner at the place of its row, the top row below a top banner where one reaches past 0.1 H (the
// preview's buttons are placed while they are still hidden).
TEST(DishScreen, TheOverlayButtonsSpinnerAndCaptionStandWhereTheirRowsSay) {
  for (const char* profile :
       {"android-phone", "android-no-fullscreen", "android-tablet", "ios-phone", "android-phone-20-9"}) {
    SCOPED_TRACE(profile);
    pf::HostOptions o = phone();
    o.deviceProfile = profile;
    AppSession app(o, freshFolder("overlay-places"));
    app.openDish("pizzaThumb");
    const app::ScreenMetrics& metrics = app.shell().metrics();
    const double W = metrics.width, H = metrics.height;
    app::BannerBands bands;
    // Only a visible banner that begins in the upper half of the screen counts, and its lower edge
    // becomes the top band. A banner further down leaves the band as it was.
    if (auto* banner = app.find("adsOverlay.adBanner"); banner && banner->isVisibleOnStage()) {
      const pf::Rect band = banner->visibleBounds(nullptr);
      if (band.y < H / 2) bands.top = band.y + band.height;
    }
    const double topRow = app::belowTopBanner(0.1 * H, metrics, bands);
    // The other profiles take their expected row from belowTopBanner itself, so this one fixed
    // value ties that function's answer to a known result.
    if (std::string(profile) == "android-phone") {
      EXPECT_EQ(topRow, 0.1 * H);
    }
    struct Place {
      const char* name;
      double x;  // of the registration point, given the button's width
      double y;
    };
    auto width = [&](const char* name) { return app.find(name)->width(); };
    // Right-aligned and centred places depend on the button's actual width. With W = 1000 and
    // buttons 100 wide, saveBtn stands at 900, captureButton at 450 and nextButton at 880.
    const Place places[] = {
        {"homeButton", 0, topRow},
        {"saveBtn", W - width("saveBtn"), topRow},
        {"captureButton", W / 2 - width("captureButton") / 2, 0.9 * H},
        {"backButton", 0.02 * W, 0.9 * H},
        {"nextButton", 0.98 * W - width("nextButton"), 0.9 * H},
    };
    for (const Place& p : places) {
      SCOPED_TRACE(p.name);
      pf::DisplayObject* button = app.find(p.name);
      ASSERT_TRUE(button);
      // On screens taller than 16:9 the width limits the size. With W = 1080 and H = 2400 the
      // sizing height is 1920, so a button is 153.6 tall and not 192.
      EXPECT_NEAR(button->height(), 0.08 * std::min(H, 16.0 / 9 * W), 1e-6);
      EXPECT_NEAR(button->x(), p.x, 1e-6);
      EXPECT_NEAR(button->y(), p.y, 1e-6);
      // The registration point is the top-left corner.
      pf::Rect shown = button->bounds(button->parent());
      EXPECT_NEAR(shown.x, button->x(), 1e-6);
      EXPECT_NEAR(shown.y, button->y(), 1e-6);
    }
    // The spinner turns while the dish loads, so only its place is checked, and its caption's.
    pf::DisplayObject* spinner = app.find("loadingImg");
    pf::DisplayObject* caption = app.find("loadingtextmc");
    EXPECT_NEAR(spinner->x(), W / 2, 1e-6);
    EXPECT_NEAR(spinner->y(), H / 2, 1e-6);
    EXPECT_NEAR(caption->width(), 0.4 * W, 1e-6);
    EXPECT_NEAR(caption->x(), W / 2, 1e-6);
    EXPECT_GT(caption->y(), spinner->y());
  }
}

TEST(DishScreen, SpinnerShowsFromTheFirstProgressReportUntilCompletion) {
  AppSession app(phone(), freshFolder("spinner"));
  app.tapNow("sandwichThumb");
  EXPECT_FALSE(app.isShown("loadingImg"));  // loading, but nothing has been reported yet
  int reports = 0;
  bool isShownAfterEveryReport = true;
  auto* loader = app.shell().loader();
  pf::Connection watching = loader->onProgress.subscribe(&reports, [&](const pf::LoadProgress&) {
    ++reports;
    // The result is carried from report to report, so a single one with the spinner or its caption
    // hidden fails the test, even if both show again later.
    isShownAfterEveryReport =
        isShownAfterEveryReport && app.isShown("loadingImg") && app.isShown("loadingtextmc");
  });
  app.waitForDish();
  // Without any report the flag would still hold its starting value of true and prove nothing.
  EXPECT_GT(reports, 0);
  EXPECT_TRUE(isShownAfterEveryReport);
  EXPECT_FALSE(app.isShown("loadingImg"));
  EXPECT_FALSE(app.isShown("loadingtextmc"));
}

TEST(DishScreen, SpinnerTurnsTenDegreesAnticlockwiseEveryFrame) {
  AppSession app(phone(), freshFolder("turn"));
  app.tapNow("pizzaThumb");
  auto* inner = app.find("loadingImg.sq4q");
  ASSERT_TRUE(inner);
  double before = inner->rotation();
  app.frames(3);
  // The remainder folds the difference into -180 to 180, so a wrap in the angle does no harm: from
  // -170 to 160 is 330, which becomes -30, three frames of ten degrees.
  double turned = std::remainder(inner->rotation() - before, 360.0);
  EXPECT_NEAR(turned, -30, 1e-9);
}

TEST(DishScreen, TwelvePartAnimationStartsOutOfStep) {
  AppSession app(phone(), freshFolder("twelve"));
  app.tapNow("pizzaThumb");
  // Entry i is the starting frame of part a(i + 1), so a1 starts at 1 and a12 at 65. They are read
  // before the test runs any frames, since the parts are playing and would move on.
  const int starts[] = {1, 5, 10, 20, 25, 30, 35, 40, 45, 50, 60, 65};
  for (int i = 0; i < 12; ++i) {
    auto* part = dynamic_cast<pf::Clip*>(app.find("a" + std::to_string(i + 1)));
    ASSERT_TRUE(part) << i;
    EXPECT_EQ(part->currentFrame(), starts[i]) << "a" << i + 1;
    EXPECT_TRUE(part->isPlaying());
  }
}

TEST(DishScreen, HomeTappedWhileLoadingReturnsAtOnceAndTheLoadNeverShows) {
  AppSession app(phone(), freshFolder("abandon"));
  app.tapNow("cakeThumb");
  // The load must still be under way here, or the tap on home would not be abandoning anything.
  ASSERT_EQ(app.shell().loader()->state(), pf::PackageLoader::State::Loading);
  app.tapNow("homeButton");
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");
  EXPECT_EQ(app.shell().loader(), nullptr);
  // The background work is finished first and frames are run after it, so a late result has every
  // chance to appear. Otherwise the test could pass merely because the load was slow.
  app.runtime().waitForBackgroundWork();
  app.frames(30);
  EXPECT_EQ(app.find("zoomall"), nullptr);
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");
  // A dish entered meanwhile is not disturbed by the old load either.
  app.tapNow("pizzaThumb");
  app.waitForDish();
  EXPECT_EQ(app.shell().composer()->curTheme()->key, "pizzaThumb");
}

// The child is told, the spinner stops and the home button still leads home.
TEST(DishScreen, AMissingOrDamagedPackageSaysSoAndLeavesTheScreenUsable) {
  // Empty content makes assetsWithPackage leave the file out. The other text breaks off inside a
  // string, so it is not valid JSON.
  const std::pair<const char*, std::string> cases[] = {{"missing", ""},
                                                       {"damaged", "{\"format\": \"cooking-art"}};
  for (auto& [label, content] : cases) {
    AppSession app(phone(), freshFolder(std::string("broken-") + label),
                   assetsWithPackage(label, "burgerView", content));
    app.openDish("burgerThumb");
    EXPECT_EQ(app.shell().currentScene(), "Scene 2") << label;
    EXPECT_EQ(app.find("zoomall"), nullptr) << label;
    EXPECT_FALSE(app.isShown("loadingImg")) << label;
    EXPECT_FALSE(app.isShown("loadingtextmc")) << label;
    const pf::AlertContent* alert = app.services().bundle().alert->current();
    ASSERT_TRUE(alert) << label;
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, "This dish could not be opened.");
    EXPECT_EQ(alert->buttonLabel, "OK");
    app.tap("alertButton");
    EXPECT_TRUE(app.isShown("homeButton")) << label;
    app.tap("homeButton");
    EXPECT_EQ(app.shell().currentScene(), "Scene 1") << label;
  }
}

TEST(DishScreen, NextFromTheLastDishOpensTheFirst) {
  AppSession app(phone(), freshFolder("next"));
  app.openDish("iceCream2Thumb");
  app.shell().nextImage();
  EXPECT_EQ(app.shell().currentScene(), "Scene 2");
  // The key has already changed before the new dish is waited for.
  EXPECT_EQ(app.shell().themeKey(), "burgerThumb");
  app.waitForDish();
  app.shell().nextImage();
  EXPECT_EQ(app.shell().themeKey(), "icecreamThumb");
  app.close();
  auto names = app.analyticsEventNames();
  // This also protects the index below: the size is unsigned, so subtracting 2 from a shorter list
  // would wrap round to a huge number.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[names.size() - 2], "ZEPH - Device Language : en");
  EXPECT_EQ(names.back(), "Game Opened");
}

// From every dish, next opens the one after it in the catalogue, the last going round to the first.
TEST(DishScreen, NextOpensTheFollowingDishFromEveryPosition) {
  AppSession app(phone(), freshFolder("next-every"));
  const std::vector<std::string> order = app.shell().catalogueOrder();
  ASSERT_EQ(order.size(), 10u);
  app.openDish(order[0]);
  // Each pass begins on the dish the previous one opened, so ten steps make a full round. At i = 9
  // the expected index is (9 + 1) % 10 = 0, the first dish again.
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    ASSERT_EQ(app.shell().themeKey(), order[i]);
    EXPECT_EQ(app.shell().catalogueIndex(), static_cast<int>(i));
    app.shell().nextImage();
    app.waitForDish();
    EXPECT_EQ(app.shell().currentScene(), "Scene 2");
    EXPECT_EQ(app.shell().themeKey(), order[(i + 1) % order.size()]);
    EXPECT_EQ(app.shell().catalogueIndex(), static_cast<int>((i + 1) % order.size()));
  }
}
