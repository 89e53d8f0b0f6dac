/*
 * Runs a composer on a loaded dish package and inspects the display tree it leaves behind. The
 * tests that need artwork build a DishFixture, skip if the asset folder gave no document, call
 * open() with a theme key and compare the composer and the zoomall container with that theme's
 * catalogue entry. open() has to come before zoomall(), because it sets the package that zoomall()
 * searches. The category key and stage metrics tests open no package, so they run without artwork
 * too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/category_key.h"
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "platform/assets/app_document.h"
#include "platform/assets/package_loader.h"
#include "platform/assets/symbol_registry.h"
#include "platform/device/device_capabilities.h"
#include "platform/device/full_screen.h"
#include "platform/display/stage.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"

using namespace pf;
using app::AllFoodClass;

namespace {

// A dish opened the way the dish screen opens it: the package loaded, then handed to a composer.
class DishFixture {
 public:
  // The initialisers rely on the order the members are declared in: runtime_ is built on the stage
  // and clock, and fullScreen_ reads its flag from the profile held by device_. The profile name
  // must be a known one, since the lookup result is dereferenced at once.
  explicit DishFixture(int stageW = 1080, int stageH = 1920, const char* profile = "android-phone")
      : stage_(std::make_shared<Stage>(stageW, stageH)),
        runtime_(*stage_, clock_),
        device_(*findDeviceProfile(profile)),
        fullScreen_(device_.profile().hasFullScreenExtension) {
    services_.device = &device_;
    services_.fullScreen = &fullScreen_;
    services_.assets = pf::assetFolder(COOKING_ASSETS_DIR);
    // The same registry_ goes to the document here and to the loader and composer in open(), so
    // all three share one set of symbols.
    document_ = loadAppDocument(services_.assets, registry_);
  }

  // Loads the theme's package and runs the composer's initial display on it.
  AllFoodClass& open(const std::string& themeKey) {
    // The key has to be in the catalogue: the entry supplies both the package path and the
    // definition the initial display works from.
    const auto* theme = app::findTheme(themeKey);
    EXPECT_TRUE(theme);
    loader_ = std::make_unique<PackageLoader>(
        PackageLoaderOptions{.runtime = &runtime_, .registry = &registry_, .assets = services_.assets});
    composer_ = std::make_unique<AllFoodClass>(
        app::ComposerDef{.runtime = &runtime_, .services = &services_, .symbols = &registry_});
    loader_->load(theme->packagePath);
    // Ends as soon as the loader is loaded or has failed. The cap of 600 rounds keeps a load that
    // never settles from hanging the test; the check after the loop then reports it with the
    // loader's message.
    for (int i = 0; i < 600 && !loader_->isLoaded() && loader_->state() != PackageLoader::State::Failed;
         ++i) {
      runtime_.waitForBackgroundWork();
      runtime_.runFrame();
    }
    EXPECT_TRUE(loader_->isLoaded()) << loader_->errorMessage();
    // The cast gives null unless the root of the package is a Clip, so everything below depends on
    // the load having succeeded.
    package_ = std::dynamic_pointer_cast<Clip>(loader_->content());
    stage_->addChild(package_);
    composer_->initialDisplay(package_, "en", *theme);
    return *composer_;
  }
  // A composer as the dish screen creates it, before any package is handed to it.
  std::unique_ptr<AllFoodClass> create() {
    // The caller owns the result but it keeps pointers into this fixture, so it must be destroyed
    // before the fixture is.
    return std::make_unique<AllFoodClass>(
        app::ComposerDef{.runtime = &runtime_, .services = &services_, .symbols = &registry_});
  }
  Ref<Container> zoomall() const { return package_->childByName<Container>("zoomall"); }
  bool hasAssets() const { return document_.isLoaded(); }

 private:
  // Members are destroyed in reverse order, so the loader and composer, declared near the end, go
  // before the runtime, services and registry they were given pointers to.
  VirtualClock clock_;
  Ref<Stage> stage_;
  Runtime runtime_;
  ProfileDeviceCapabilities device_;
  HeadlessFullScreen fullScreen_;
  PlatformServices services_;
  SymbolRegistry registry_;
  AppDocument document_;
  std::unique_ptr<PackageLoader> loader_;
  std::unique_ptr<AllFoodClass> composer_;
  Ref<Clip> package_;
};

// A macro and not a function because GTEST_SKIP returns from the function it stands in. Used
// inside a loop, it therefore ends the whole test and not just that round.
#define REQUIRE_ASSETS(f) \
  if (!(f).hasAssets()) GTEST_SKIP() << "no generated artwork in " COOKING_ASSETS_DIR

}  // namespace

// The four-word case pins the less obvious rule: the first two spaces go and a third stays, so "A
// B C D" becomes "abc d", while "Side Decorations 1" has just two and loses both.
TEST(CategoryKey, DerivesFromTheEnglishName) {
  const std::pair<const char*, const char*> cases[] = {{"Side Decorations 1", "sidedecorations1"},
                                                       {"Bell Peppers", "bellpeppers"},
                                                       {"Veggies 1", "veggies1"},
                                                       {"Veggies1", "veggies1"},
                                                       {"A B C D", "abc d"},
                                                       {"Base", "base"}};
  for (auto [name, key] : cases) EXPECT_EQ(app::categoryKey(name), key) << name;
}

// For every theme: exactly the defaults show in zoomall, every other variant and every strip is hidden.
TEST(InitialDisplay, EveryThemeOpensWithItsDefaultsOnly) {
  for (const auto& theme : app::themeCatalogue()) {
    DishFixture dish;
    REQUIRE_ASSETS(dish);
    AllFoodClass& composer = dish.open(theme.key);
    auto zoomall = dish.zoomall();
    ASSERT_TRUE(zoomall) << theme.key;
    // A stacking dish has no layers to switch between, so its layer table is empty and whatever
    // zoomall holds at the start is visible.
    if (theme.isStacking()) {
      EXPECT_TRUE(composer.layerTable().empty()) << theme.key;
      for (auto& child : zoomall->children())
        EXPECT_TRUE(child->isVisible()) << theme.key << " " << child->name();
    } else {
      ASSERT_EQ(composer.layerTable().size(), theme.layers.size()) << theme.key;
      for (auto& name : theme.variantParts()) {
        auto part = zoomall->childByName(name);
        ASSERT_TRUE(part) << theme.key << " lacks " << name;
        // Visibility must match in both directions: a default that is hidden fails, and so does
        // another variant that shows.
        bool isDefault =
            std::find(theme.shownAtOpen.begin(), theme.shownAtOpen.end(), name) != theme.shownAtOpen.end();
        EXPECT_EQ(part->isVisible(), isDefault) << theme.key << " " << name;
      }
    }
    // Holds for both kinds of dish: one strip for each category, in place but hidden until a
    // category is picked.
    EXPECT_EQ(composer.topScrollcontentArray().size(), theme.categories.size()) << theme.key;
    for (auto& strip : composer.topScrollcontentArray())
      EXPECT_FALSE(strip->isVisible()) << theme.key << " " << strip->name();
    EXPECT_EQ(composer.categoryNames().size(), theme.categories.size());
  }
}

// Spells the part names out, because the test above takes its expectations from the catalogue and
// would still pass if shownAtOpen itself held the wrong names.
TEST(InitialDisplay, NamedDefaults) {
  struct Case {
    const char* theme;
    std::vector<const char*> shown;
  };
  const Case cases[] = {{"cakeThumb", {"bottomlayer6", "middlelayer6", "toplayer6"}},
                        {"panCakeThumb", {"cup1", "cup1back"}},
                        {"icecreamThumb", {"Cone1"}}};
  for (auto& c : cases) {
    DishFixture dish;
    REQUIRE_ASSETS(dish);
    dish.open(c.theme);
    for (auto name : c.shown) {
      auto part = dish.zoomall()->childByName(name);
      ASSERT_TRUE(part) << c.theme << " " << name;
      EXPECT_TRUE(part->isVisible()) << c.theme << " " << name;
    }
  }
}

TEST(InitialDisplay, DishCoversTheScreenCentred) {
  // A tall stage makes the dish relatively wider (fitted to the height); a wide one relatively taller.
  const std::pair<int, int> stages[] = {{1080, 1920}, {1080, 2600}, {1536, 2048}, {1920, 1080}};
  for (auto [w, h] : stages) {
    DishFixture dish(w, h, "desktop-test");
    REQUIRE_ASSETS(dish);
    AllFoodClass& composer = dish.open("donutThumb");
    auto zoomall = dish.zoomall();
    // Greater or equal, not equal: the dish must cover the screen, so one dimension may run past
    // the edge. The small allowance absorbs floating-point rounding.
    EXPECT_GE(zoomall->width() + 1e-6, composer.metrics().width) << w << "x" << h;
    EXPECT_GE(zoomall->height() + 1e-6, composer.metrics().height) << w << "x" << h;
    // Negative when the dish is wider than the screen: a width of 1200 on a screen of 1080 puts x
    // at -60, cutting 60 off each side.
    EXPECT_NEAR(zoomall->x(), (composer.metrics().width - zoomall->width()) / 2, 1e-6);
    EXPECT_NEAR(zoomall->scaleX(), zoomall->scaleY(), 1e-9);
    auto bar = dish.zoomall()->parent()->childByName("bottomBar");
    // The bar starts nine tenths of the way down, at 1728 on a height of 1920.
    EXPECT_NEAR(bar->y(), 0.9 * composer.metrics().height, 1e-9);
    EXPECT_NEAR(bar->width(), composer.metrics().width, 1e-6);
  }
}

// The composer's own metrics follow the stage it is created on by the platform rule, with no
// portrait swap: a stage wider than tall gives it W > H. The hosts never give the portrait-only app
// such a stage, so this rule is seen here only.
TEST(ComposerMetrics, FollowTheStageWithoutThePortraitSwap) {
  struct Case {
    int stageW, stageH;
    const char* profile;
    double w, h;
  };
  const Case cases[] = {{1080, 1920, "android-phone", 1080, 1920},
                        {1920, 1080, "android-landscape", 1920, 1080},
                        {1920, 1080, "desktop-test", 1920, 1080},
                        {1080, 1794, "android-no-fullscreen", 1080, 1794}};
  for (const Case& c : cases) {
    DishFixture dish(c.stageW, c.stageH, c.profile);
    // Nothing is opened, so these are the metrics the composer has from its creation alone.
    auto composer = dish.create();
    EXPECT_DOUBLE_EQ(composer->metrics().width, c.w) << c.profile;
    EXPECT_DOUBLE_EQ(composer->metrics().height, c.h) << c.profile;
  }
}

TEST(InitialDisplay, LandscapeStageGivesTheComposerLandscapeMetrics) {
  DishFixture dish(1920, 1080, "android-landscape");
  REQUIRE_ASSETS(dish);
  AllFoodClass& composer = dish.open("burgerThumb");
  // Read after open(), which shows that loading a package and running the initial display leave
  // the landscape metrics unswapped.
  EXPECT_GT(composer.metrics().width, composer.metrics().height);
}

TEST(ClearAllData, DropsClearButtonsOnEveryTheme) {
  // One stacking dish and one layered dish, as the two keep their clear buttons under different
  // parents.
  for (const char* key : {"burgerThumb", "pizzaThumb"}) {
    DishFixture dish;
    REQUIRE_ASSETS(dish);
    AllFoodClass& composer = dish.open(key);
    ASSERT_TRUE(composer.clearAllBtn1()) << key;
    const bool isStacking = app::isStackingTheme(key);
    auto* packageDisplay = dish.zoomall()->parent();
    // Only the stacking dishes put the buttons on the package display.
    EXPECT_EQ(composer.clearAllBtn1()->parent() == packageDisplay, isStacking) << key;
    EXPECT_EQ(composer.clearLastBtn1()->parent() == packageDisplay, isStacking) << key;
    // Taken before the clear so that the difference can be checked: with 7 children, a stacking
    // dish ends with 5 and a layered one still has 7.
    int childrenBefore = packageDisplay->numChildren();
    composer.clearAllData();
    EXPECT_FALSE(composer.clearAllBtn1());
    EXPECT_FALSE(composer.clearLastBtn1());
    EXPECT_EQ(packageDisplay->numChildren(), childrenBefore - (isStacking ? 2 : 0)) << key;
    // Searches the whole subtree, because on a layered dish the button is not a direct child and
    // the count above would not notice it staying behind.
    EXPECT_FALSE(packageDisplay->findDescendant("clearAllBtn1")) << key;
  }
}
