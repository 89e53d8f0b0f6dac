// The generated artwork against the theme catalogue: every package the app loads holds every part,
// strip, item and symbol under the names the app looks up, so a generator change that breaks a
// name fails here.
#include <gtest/gtest.h>

#include <set>

#include "asset_test_support.h"
#include "catalogue/dish_catalogue.h"
#include "catalogue/item_names.h"
#include "platform/assets/app_document.h"
#include "platform/assets/package_loader.h"
#include "platform/assets/picture_loader.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"

using namespace assets_test;

namespace app {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ThemeDefinition. Failures then name the dish by its key instead of printing the bytes of the
// struct.
void PrintTo(const ThemeDefinition& theme, std::ostream* os) {
  *os << theme.key;
}
}  // namespace app

namespace {

const std::filesystem::path kAssetsDir = COOKING_ASSETS_DIR;
// Built from kAssetsDir, so it has to stay below it: globals of one source file are initialised in
// the order they are written.
const pf::Assets kAssets = pf::assetFolder(kAssetsDir);

// Tells a build without artwork, where the tests are skipped, from one with wrong artwork, where
// they fail. One package anywhere below the folder is enough, so a partly generated folder is
// still tested.
bool hasAnyPackage() {
  std::error_code error;
  if (!std::filesystem::is_directory(kAssetsDir, error)) return false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssetsDir, error)) {
    const std::string name = entry.path().filename().string();
    // ".pkg.json" is 9 characters long, so a file with nothing in front of the ending does not
    // count.
    if (name.size() > 9 && name.ends_with(".pkg.json")) return true;
  }
  return false;
}

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper function it
// would leave the helper and the test would go on. Used in SetUp, it also keeps the test body from
// running.
#define SKIP_WITHOUT_GENERATED_ASSETS()                        \
  if (!hasAnyPackage())                                        \
  GTEST_SKIP() << "no generated packages under " << kAssetsDir \
               << ": build the artwork generator first (it writes the build's assets folder)"

// A part by dot-separated path: the first name anywhere under `top` (depth first), each next one
// among the descendants of the one before.
pf::Ref<> findPath(const pf::Container& top, const std::string& path) {
  // Only the first match of each name is followed. If the first "a" holds no "b", then "a.b" gives
  // null even when a later "a" has one.
  pf::Ref<> current;
  const pf::Container* scope = &top;
  size_t start = 0;
  while (start <= path.size()) {
    // Without a further dot, min() turns npos into the path's length, so the last name runs to the
    // end and start passes it. For "a.b": dot 1 gives "a" and start 2, dot 3 gives "b" and start
    // 4, which ends the loop.
    const size_t dot = std::min(path.find('.', start), path.size());
    // Null when the part before is not a container: the path asks for something inside a part that
    // can hold nothing.
    if (!scope) return nullptr;
    current = scope->findDescendant(path.substr(start, dot - start));
    if (!current) return nullptr;
    scope = dynamic_cast<const pf::Container*>(current.get());
    start = dot + 1;
  }
  return current;
}

// ---- Dish packages

class DishPackageContract : public testing::TestWithParam<app::ThemeDefinition> {
 protected:
  // Loads the package of the theme under test and leaves its root and zoomall ready. A failed
  // assertion here keeps the test body from running, so the tests use both without checking them
  // again.
  void SetUp() override {
    SKIP_WITHOUT_GENERATED_ASSETS();
    pf::PackageLoaderOptions options;
    options.runtime = &loop.runtime;
    options.registry = &registry;
    options.assets = kAssets;
    loader = std::make_unique<pf::PackageLoader>(options);
    loader->load(theme().packagePath);
    // load() alone does not finish the job; the result arrives through the runtime's frames, so
    // the loop has to run before the state is read.
    loop.settle();
    ASSERT_TRUE(loader->isLoaded()) << theme().packagePath << ": " << loader->errorMessage();
    root = loader->content()->as<pf::Container>();
    ASSERT_TRUE(root);
    zoomall = root->childByName<pf::Container>("zoomall");
    ASSERT_TRUE(zoomall) << theme().packagePath << " has no container zoomall at its root";
  }

  const app::ThemeDefinition& theme() const { return GetParam(); }
  pf::Ref<pf::Container> strip(const std::string& name) const {
    return root->childByName<pf::Container>(name);
  }

  // The loader is given the addresses of the runtime and the registry. Members are destroyed in
  // reverse order, so these two have to be declared before it to outlive it.
  LoopFixture loop;
  pf::SymbolRegistry registry;
  std::unique_ptr<pf::PackageLoader> loader;
  pf::Ref<pf::Container> root;
  pf::Ref<pf::Container> zoomall;
};

TEST_P(DishPackageContract, RootIsAClipWithTheHostAndComposerParts) {
  EXPECT_TRUE(root->as<pf::Clip>()) << "the package's root is a clip";
  for (const char* part : {"zoomall", "bottomBar", "topBar", "showOptionBtn", "hideOptionBtn"})
    EXPECT_TRUE(root->childByName(part)) << theme().key << ": no " << part << " at the root";
  // The strip names come from the catalogue, so a category added there fails here until the
  // artwork has a strip for it.
  for (const auto& category : theme().categories)
    EXPECT_TRUE(strip(category.strip))
        << theme().key << ": no item strip " << category.strip << " for \"" << category.englishName << "\"";
}

TEST_P(DishPackageContract, ZoomallHoldsEveryVariantPartOnceUnderItsExactName) {
  // A stacking dish has no variants lying ready: its items are added as the child plays. What
  // matters at the start is the number of children and that the plate is the second.
  if (theme().isStacking()) {
    ASSERT_EQ(zoomall->numChildren(), 2)
        << theme().key << ": zoomall holds exactly two children before stacking";
    EXPECT_EQ(zoomall->childAt(1)->name(), "plate");
    return;
  }
  for (const std::string& variant : theme().variantParts()) {
    // Counts instead of looking the name up, because a lookup would not show that two children
    // share it.
    const auto count = std::count_if(zoomall->children().begin(), zoomall->children().end(),
                                     [&](const pf::Ref<>& c) { return c->name() == variant; });
    EXPECT_EQ(count, 1) << theme().key << ": zoomall child " << variant;
    // A variant whose name already ends in "back" is itself the back of another, so no further
    // companion is asked of it.
    if (app::hasBackCompanion(variant) && !variant.ends_with("back")) {
      EXPECT_TRUE(zoomall->childByName(app::backCompanion(variant)))
          << theme().key << ": no back of " << variant;
    }
  }
}

TEST_P(DishPackageContract, LayersDrawWithinTheDishArea) {
  const pf::Rect area{0, 0, 750, 1000};
  // One unit of tolerance on each side, so that an edge a fraction outside the area does not fail.
  constexpr double kSlack = 1;
  for (const auto& child : zoomall->children()) {
    // Measured in zoomall's own coordinates, the ones the 750 x 1000 area is given in.
    const pf::Rect b = child->bounds(zoomall.get());
    if (b.isEmpty()) continue;
    EXPECT_TRUE(b.x >= area.x - kSlack && b.y >= area.y - kSlack && b.right() <= area.right() + kSlack &&
                b.bottom() <= area.bottom() + kSlack)
        << theme().key << ": " << child->name() << " spans (" << b.x << ", " << b.y << ") to (" << b.right()
        << ", " << b.bottom() << ")";
  }
}

// Fitted to cover a portrait screen, the dish area shows its middle 1000 x 9/22 across on the
// narrowest supported shape (9:22) and its top 750 x 2208/1768 down on the widest screen played (a
// foldable's inner screen). Every part but the room behind the dish lies inside both, the variants
// not shown at open too, so that no dish opens cut and nothing the child puts on it is.
TEST_P(DishPackageContract, TheDishLiesWhereEveryScreenShowsIt) {
  // 1000 x 9 / 22 is about 409, so half is about 204.5. Around the middle of the 750 wide area, at
  // 375, that leaves x from about 170.5 to 579.5; the height comes to about 936.7. Unlike the test
  // above, this one allows no slack.
  const double halfWidth = 1000.0 * 9 / 22 / 2;
  const pf::Rect shown{375 - halfWidth, 0, 2 * halfWidth, 750.0 * 2208 / 1768};
  for (const auto& child : zoomall->children()) {
    if (child->name() == "background") continue;
    const pf::Rect b = child->bounds(zoomall.get());
    EXPECT_TRUE(b.x >= shown.x && b.y >= shown.y && b.right() <= shown.right() &&
                b.bottom() <= shown.bottom())
        << theme().key << ": " << child->name() << " spans (" << b.x << ", " << b.y << ") to (" << b.right()
        << ", " << b.bottom() << ")";
  }
}

// Follows the names both ways. Every item that does not derive to a blank name has to lead to a
// symbol or a variant that exists, and every variant of the strip's layer has to be offered by
// some item.
TEST_P(DishPackageContract, EveryStripItemDerivesToWhatItPutsOnTheDish) {
  const auto& symbols = loader->package()->symbols;
  for (const auto& category : theme().categories) {
    auto items = strip(category.strip);
    if (!items) continue;  // reported by the root test
    EXPECT_GT(items->numChildren(), 0) << theme().key << ": " << category.strip << " is empty";
    std::set<std::string> offered;
    for (const auto& item : items->children()) {
      if (theme().isStacking()) {
        const std::string symbol = app::stackingItemName(theme(), item->name());
        // A blank name is a legitimate result for an item that puts nothing on the dish, so there
        // is nothing to look up.
        if (app::isBlankName(symbol)) continue;
        EXPECT_TRUE(symbol.starts_with(theme().stackingPrefix))
            << theme().key << ": item " << item->name() << " gives " << symbol;
        // Looks in this package's own symbols and not in the registry, since the dish has to bring
        // along what its items drop.
        EXPECT_EQ(symbols.count(symbol), 1u) << theme().key << ": item " << item->name() << " drops symbol "
                                             << symbol << ", which the package does not export";
        continue;
      }
      const app::LayerDefinition* layer = theme().layerForStrip(category.strip);
      ASSERT_TRUE(layer);
      const std::string variant = app::variantName(theme(), item->name());
      if (app::isBlankName(variant)) continue;
      const auto variants = layer->variants();
      // Checked against this strip's layer alone, so an item that gives a variant of another layer
      // fails as well.
      EXPECT_NE(std::find(variants.begin(), variants.end(), variant), variants.end())
          << theme().key << ": item " << item->name() << " of " << category.strip << " gives " << variant
          << ", not a variant of the " << layer->name << " layer";
      offered.insert(variant);
    }
    // A variant no item names could never be chosen.
    if (const app::LayerDefinition* layer = theme().layerForStrip(category.strip)) {
      for (const std::string& variant : layer->variants())
        EXPECT_TRUE(offered.count(variant))
            << theme().key << ": no item of " << category.strip << " offers " << variant;
    }
  }
}

TEST_P(DishPackageContract, ExportsTheCategoryButtonAndStackingSymbols) {
  // Created through the registry, which also shows that loading the package registered its
  // symbols.
  auto button = registry.create<pf::Container>("bottomBtn");
  ASSERT_TRUE(button) << theme().key << ": no container symbol bottomBtn";
  EXPECT_TRUE(button->childByName<pf::TextField>("nameTF"))
      << theme().key << ": bottomBtn has no text field nameTF";
  if (!theme().isStacking()) return;
  for (const auto& [name, node] : loader->package()->symbols) {
    if (name == "bottomBtn") continue;
    EXPECT_TRUE(name.starts_with(theme().stackingPrefix)) << theme().key << ": symbol " << name;
    // Deriving the name of a symbol must give the same name back. One with a capital letter would
    // change on the way and never be found under the derived name.
    EXPECT_EQ(name, app::stackingItemName(theme(), name)) << theme().key << ": symbol names are lower-case";
    auto instance = registry.create(name);
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->bounds(instance.get()).isEmpty())
        << theme().key << ": symbol " << name << " draws nothing";
  }
}

TEST_P(DishPackageContract, UnloadingTakesThePackageAway) {
  // A weak pointer watches the package without keeping it alive; it expires once the last owner
  // has let go.
  std::weak_ptr<const pf::PackageDescription> watch = loader->package();
  // The fixture's own references go first, so that a package still alive after unloading is not
  // being held by this test.
  root.reset();
  zoomall.reset();
  loader->unloadAndStop();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(registry.has("bottomBtn"));
}

// Runs the whole suite once for every theme in the catalogue, so a new dish is covered without a
// change here.
INSTANTIATE_TEST_SUITE_P(Themes, DishPackageContract, testing::ValuesIn(app::themeCatalogue()),
                         [](const testing::TestParamInfo<app::ThemeDefinition>& param) {
                           // The key becomes part of the test's name, so it has to be unique and
                           // made of letters, digits and underscores, as GoogleTest demands.
                           return param.param.key;
                         });

// ---- The app's document

class AppDocumentContract : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_GENERATED_ASSETS();
    document = pf::loadAppDocument(kAssets, registry);
    ASSERT_TRUE(document.isLoaded()) << document.error;
  }

  // A container holding fresh parts of the scene, as the document places them.
  pf::Ref<pf::Container> scene(const std::string& name) {
    // A name that no scene has gives an empty container, and the checks on its parts then fail.
    // The holder owns the parts, so a test has to keep it for as long as it uses raw pointers into
    // the tree.
    auto holder = std::make_shared<pf::Container>();
    for (const auto& s : document.scenes) {
      if (s.name != name) continue;
      for (auto& part : s.makeParts()) holder->addChild(part);
    }
    return holder;
  }

  void expectParts(const pf::Container& top, const std::vector<std::string>& paths) {
    // EXPECT instead of ASSERT, so one run names all the missing parts.
    for (const auto& path : paths) EXPECT_TRUE(findPath(top, path)) << "no " << path;
  }
  void expectTextFields(const pf::Container& top, const std::vector<std::string>& paths) {
    // Casting a null pointer gives null again, so a missing part and a part of another type both
    // fail here.
    for (const auto& path : paths)
      EXPECT_TRUE(std::dynamic_pointer_cast<pf::TextField>(findPath(top, path))) << "no text field " << path;
  }

  pf::SymbolRegistry registry;
  pf::AppDocument document;
};

TEST_F(AppDocumentContract, HasTheTwoScenes) {
  std::vector<std::string> names;
  for (const auto& s : document.scenes) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Scene 1", "Scene 2"}));
}

TEST_F(AppDocumentContract, HomeSceneHoldsTitleStripPanelCoverAndDialog) {
  auto home = scene("Scene 1");
  expectParts(*home,
              {"mainBgImg", "logoTxt", "mainScrollContent", "containerMoreApp", "containerMoreAppCover",
               "containerMoreApp1", "containerMoreApp.background", "containerMoreApp.backdrop",
               "containerMoreApp.moreAppTag", "containerMoreApp.appName1.start",
               "containerMoreApp.appName2.start", "containerMoreApp1.BckdownAlertBox",
               "containerMoreApp1.btndialogno", "containerMoreApp1.btndialogyes"});
  std::vector<std::string> fields = {"logoTxt.dressup",
                                     "logoTxt.girls",
                                     "containerMoreApp.moreAppTag.txt",
                                     "containerMoreApp1.BckdownAlertBox.downloadtxt",
                                     "containerMoreApp1.btndialogno.No",
                                     "containerMoreApp1.btndialogyes.Yes"};
  for (int i = 0; i < 6; ++i) fields.push_back("containerMoreApp.img" + std::to_string(i) + ".txt");
  // "logoTxt" occurs at the top level and in both blocks. Naming the block first limits the search
  // to it, so the title's fields cannot stand in for a block's.
  for (const char* block : {"appName1", "appName2"}) {
    fields.push_back(std::string("containerMoreApp.") + block + ".logoTxt.dressup");
    fields.push_back(std::string("containerMoreApp.") + block + ".logoTxt.girls");
  }
  expectTextFields(*home, fields);
}

TEST_F(AppDocumentContract, HomeStripHoldsExactlyTheTenThumbnailsInCatalogueOrder) {
  auto home = scene("Scene 1");
  auto strip = std::dynamic_pointer_cast<pf::Container>(findPath(*home, "mainScrollContent"));
  ASSERT_TRUE(strip);
  std::vector<std::string> names, keys;
  for (const auto& c : strip->children()) {
    names.push_back(c->name());
    EXPECT_TRUE(c->as<pf::Clip>()) << c->name() << " is a clip";
    EXPECT_FALSE(c->bounds(c.get()).isEmpty()) << c->name() << " shows its dish";
  }
  for (const auto& t : app::themeCatalogue()) keys.push_back(t.key);
  // Comparing the whole lists checks number, names and order together; a thumbnail too many or two
  // swapped ones fail.
  EXPECT_EQ(names, keys);
}

TEST_F(AppDocumentContract, PanelCoverAndDialogStartOutOfSight) {
  auto home = scene("Scene 1");
  const pf::Rect largestStage{0, 0, 1920, 2048};
  for (const char* part : {"containerMoreApp", "containerMoreAppCover", "containerMoreApp1"}) {
    auto p = findPath(*home, part);
    ASSERT_TRUE(p) << part;
    const pf::Rect b = p->bounds(home.get());
    // An overlap counts when it has both width and height, so a part that merely touches the
    // stage's edge is out of sight.
    const bool isOnStage = b.intersected(largestStage).width > 0 && b.intersected(largestStage).height > 0;
    // Either way of hiding will do: a part may be invisible where it stands, or visible but placed
    // off the largest stage.
    EXPECT_TRUE(!p->isVisible() || !isOnStage) << part << " shows at (" << b.x << ", " << b.y << ")";
  }
}

TEST_F(AppDocumentContract, DishSceneHoldsButtonsSpinnerCaptionAndOverlay) {
  auto dish = scene("Scene 2");
  expectParts(*dish, {"homeButton", "saveBtn", "captureButton", "backButton", "nextButton", "loadingImg",
                      "loadingImg.sq4q", "loadingtextmc", "savingView"});
  expectTextFields(*dish, {"loadingtextmc.loadingtext"});
  EXPECT_GT(dish->numChildren(), 9) << "the buttons lie over a background";
}

TEST_F(AppDocumentContract, DishSceneHasTheTwelvePartClipWithLongAnimations) {
  auto dish = scene("Scene 2");
  auto a1 = findPath(*dish, "a1");
  // Both have to be there before the parent is used below: a1 itself, and a parent to look for the
  // other eleven in.
  ASSERT_TRUE(a1 && a1->parent());
  pf::Container* holder = a1->parent();
  EXPECT_TRUE(dynamic_cast<pf::Clip*>(holder)) << "a1 to a12 are parts of a clip";
  EXPECT_EQ(holder->numChildren(), 12);
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "a" + std::to_string(i);
    auto part = holder->childByName<pf::Clip>(name);
    ASSERT_TRUE(part) << name << " is a clip beside a1";
    // The parts may be longer than 65 frames but not shorter.
    EXPECT_GE(part->totalFrames(), 65) << name;
  }
}

TEST_F(AppDocumentContract, ExportsTheClearButtons) {
  auto clearAll = registry.create<pf::Container>("clearAllBtn");
  auto clearLast = registry.create<pf::Container>("clearLastBtn");
  ASSERT_TRUE(clearAll && clearLast);
  EXPECT_TRUE(std::dynamic_pointer_cast<pf::TextField>(findPath(*clearAll, "clearAllTF")));
  EXPECT_TRUE(std::dynamic_pointer_cast<pf::TextField>(findPath(*clearLast, "clearLastTF")));
}

// ---- Cross-promotion icons

TEST(CrossPromotionIcons, SevenPicturesThatDecode) {
  SKIP_WITHOUT_GENERATED_ASSETS();
  std::vector<std::string> icons;
  // With an error code a missing folder gives an empty walk instead of an exception, and the count
  // below then reports it.
  std::error_code error;
  // Kept relative to the assets folder, as in "moreApp/name.png", because the loader is given that
  // folder as its source.
  for (const auto& entry : std::filesystem::directory_iterator(kAssetsDir / "moreApp", error))
    if (entry.path().extension() == ".png") icons.push_back("moreApp/" + entry.path().filename().string());
  EXPECT_EQ(icons.size(), 7u) << "icons under " << (kAssetsDir / "moreApp");
  LoopFixture loop;
  pf::PictureLoaderOptions options;
  options.runtime = &loop.runtime;
  options.assets = kAssets;
  // Declared after the loop, so the loaders are gone before the runtime they point to.
  std::vector<std::shared_ptr<pf::PictureLoader>> loaders;
  for (const auto& icon : icons) {
    loaders.push_back(std::make_shared<pf::PictureLoader>(options));
    loaders.back()->load(icon);
  }
  // All pictures are requested first and delivered together; until then none of the states below
  // would be final.
  loop.settle();
  for (size_t i = 0; i < icons.size(); ++i) {
    // The loaders were added in the order of the icons, so the same index pairs a loader with its
    // file name.
    EXPECT_EQ(loaders[i]->state(), pf::PictureLoader::State::Loaded)
        << icons[i] << ": " << loaders[i]->errorMessage();
  }
}

}  // namespace
