// The stacking builder of the burger and the sandwich through the app: items fall onto the plate,
// base first and ten at most, and the clear buttons take off the last one or all of them.
#include "app_support/dish_session.h"
#include "platform/display/text_field.h"
#include "platform/headless/tree_dump.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;
using testing_app::kSlideSeconds;

namespace {

constexpr const char* kBase = "topScrollcontentBase";
constexpr const char* kPatty = "topScrollcontentPatty";

struct Stack {
  DishSession& dish;
  const app::StackBuilder& builder() { return dish.composer().stackBuilder(); }
  size_t count() { return builder().items().size(); }
  // The items' y in zoomall's coordinates, read from a dump of the display tree.
  std::vector<double> levelsFromDump(AppSession& app) {
    auto doc = nlohmann::json::parse(pf::dumpDisplayTree(app.stage(), {}));
    std::function<const nlohmann::json*(const nlohmann::json&)> findZoomall =
        [&](const nlohmann::json& node) -> const nlohmann::json* {
      if (node.value("name", "") == "zoomall") return &node;
      if (node.contains("children"))
        for (auto& child : node["children"])
          if (auto* found = findZoomall(child)) return found;
      return nullptr;
    };
    const nlohmann::json* zoomall = findZoomall(doc["root"]);
    std::vector<double> levels;
    const auto& children = (*zoomall)["children"];
    for (size_t i = 2; i < children.size(); ++i) levels.push_back(children[i]["y"].get<double>());
    return levels;
  }
};

// The level at which item k (from 0) of a stack of equally high items settles: each takes the
// second branch of the landing rule (as high as its reference, or less), the first one without
// the 0.002 H step.
double equalItemLevel(double objY, double h, double H, int k) {
  return objY - 0.3 * h * (k + 1) - 0.002 * H * k;
}

}  // namespace

TEST(Stacking, TheClearButtonsStandUnderTheBunting) {
  for (const char* theme : {"burgerThumb", "sandwichThumb", "pizzaThumb"}) {
    AppSession app(headlessDevice("de"), freshFolder(std::string("clear-buttons-") + theme));
    DishSession dish(app);
    dish.open(theme);
    const bool isStacking = app::isStackingTheme(theme);
    EXPECT_EQ(app.isShown("clearAllBtn1"), isStacking) << theme;
    EXPECT_EQ(app.isShown("clearLastBtn1"), isStacking) << theme;
    if (!isStacking) continue;
    auto& all = *dish.composer().clearAllBtn1();
    auto& last = *dish.composer().clearLastBtn1();
    EXPECT_DOUBLE_EQ(all.x(), 0.73 * dish.W());
    EXPECT_DOUBLE_EQ(all.y(), 0.115 * dish.H());
    EXPECT_DOUBLE_EQ(last.x(), 0.15 * dish.W());
    EXPECT_DOUBLE_EQ(last.y(), 0.115 * dish.H());
    EXPECT_NEAR(all.height(), 0.055 * dish.H(), 1e-6);
    EXPECT_NEAR(last.height(), 0.055 * dish.H(), 1e-6);
    auto label = [](pf::DisplayObject& b, const char* name) {
      return dynamic_cast<pf::Container&>(b).childByName<pf::TextField>(name)->text();
    };
    EXPECT_EQ(label(all, "clearAllTF"), "Reinigen Sie Alles");
    EXPECT_EQ(label(last, "clearLastTF"), "Reinigen Sie zuletzt");
    // A finger reaches both: neither lies under the finish or the home button.
    pf::Rect a = pf::visibleAreaOnStage(all), l = pf::visibleAreaOnStage(last);
    EXPECT_EQ(app.stage().hitTest(a.center())->parent(), &all);
    EXPECT_EQ(app.stage().hitTest(l.center())->parent(), &last);
    // From the back: the package's parts, the bar, the clear buttons, then the strip containers.
    dish.pick("base");
    auto& display = *dish.composer().packageDisplay();
    EXPECT_LT(display.childIndex(dish.composer().containerBottom()), display.childIndex(&all));
    EXPECT_LT(display.childIndex(&all), display.childIndex(dish.composer().container()));
  }
}

TEST(Stacking, TheFirstItemMustBeABase) {
  AppSession app(headlessDevice(), freshFolder("base-first"));
  DishSession dish(app);
  dish.open("burgerThumb");
  Stack stack{dish};
  dish.pick("patty");
  dish.tapItem(kPatty, "topScrollcontentPatty_beef");
  EXPECT_EQ(dish.alertMessage(), "Select base bread first");
  EXPECT_EQ(stack.count(), 0u);
  EXPECT_EQ(dish.zoomall().numChildren(), 2);
  dish.closeAlert();
  dish.pick("base");
  dish.tapItem(kBase, "topScrollcontentBase_classic");
  EXPECT_EQ(dish.alertMessage(), "");
  EXPECT_EQ(stack.count(), 1u);
  EXPECT_EQ(stack.builder().itemNames(), std::vector<std::string>{"burg_base_classic"});
  // Any later item may follow, a base too.
  dish.pick("patty");
  dish.tapItem(kPatty, "topScrollcontentPatty_beef");
  dish.pick("base");
  dish.tapItem(kBase, "topScrollcontentBase_pink");
  EXPECT_EQ(stack.builder().itemNames(),
            (std::vector<std::string>{"burg_base_classic", "burg_patty_beef", "burg_base_pink"}));
  EXPECT_EQ(dish.alertMessage(), "");
}

TEST(Stacking, TenItemsAtMostWhateverTheCategory) {
  AppSession app(headlessDevice(), freshFolder("ten-items"));
  DishSession dish(app);
  dish.open("sandwichThumb");
  Stack stack{dish};
  dish.pick("base");
  dish.tapItem(kBase, "topScrollcontentBase_white");
  dish.pick("meat");
  for (int i = 0; i < 8; ++i) dish.tapItem("topScrollcontentMeat", "topScrollcontentMeat_ham");
  dish.pick("bread");
  dish.tapItem("topScrollcontentBread", "topScrollcontentBread_white");
  EXPECT_EQ(stack.count(), 10u);
  EXPECT_EQ(dish.alertMessage(), "");
  EXPECT_EQ(stack.builder().itemCounter(), 11);
  EXPECT_EQ(stack.builder().nextItemIndex(), 12u);
  const std::pair<const char*, const char*> later[] = {{"bread", "topScrollcontentBread_rye"},
                                                       {"base", "topScrollcontentBase_toast"},
                                                       {"cheese", "topScrollcontentCheese_swiss"}};
  for (auto [category, item] : later) {
    dish.pick(category);
    std::string strip = dish.composer().selectedCategoryName();
    dish.tapItem(strip, item);
    EXPECT_EQ(dish.alertMessage(), "You can not add more than 10 items.") << item;
    EXPECT_EQ(stack.count(), 10u) << item;
    dish.closeAlert();
  }
  app.close();
  int shown = 0;
  for (auto& line : app.logLines("alerts.jsonl")) {
    if (line["event"] != "show") continue;
    ++shown;
    EXPECT_EQ(line["title"], "");
    EXPECT_EQ(line["button"], "OK");
  }
  EXPECT_EQ(shown, 3);
}

// The same item three times makes three pictures; quick taps while earlier items still fall each
// land at the level computed at their own tap, and none is lost or doubled.
TEST(Stacking, EveryTapDropsItsOwnPictureToItsOwnLevel) {
  AppSession app(headlessDevice(), freshFolder("quick-taps"));
  DishSession dish(app);
  dish.open("burgerThumb");
  Stack stack{dish};
  dish.pick("base");
  const double start = app.runtime().nowMs();
  for (int i = 0; i < 5; ++i) dish.tapItem(kBase, "topScrollcontentBase_classic");
  EXPECT_LE(app.runtime().nowMs() - start, 300);
  ASSERT_EQ(stack.count(), 5u);
  // The first is still in the air while the fifth starts its fall from above the dish.
  EXPECT_LT(stack.builder().items()[0]->y(), stack.builder().originY() - 10);
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = i + 1; j < 5; ++j) EXPECT_NE(stack.builder().items()[i], stack.builder().items()[j]);
  app.frames(dish.frames(kSlideSeconds));
  const double h = stack.builder().items()[0]->height();
  auto plate = dish.zoomall().childByName("plate");
  ASSERT_LE(h, plate->height());
  std::vector<double> levels = stack.levelsFromDump(app);
  ASSERT_EQ(levels.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(levels[k], equalItemLevel(stack.builder().originY(), h, dish.H(), k), 1e-3) << k;
    auto& item = *stack.builder().items()[k];
    EXPECT_DOUBLE_EQ(item.x(), stack.builder().originX());
    EXPECT_NEAR(item.width(), 0.6 * plate->width(), 1e-9);
    EXPECT_EQ(dish.zoomall().childIndex(&item), 2 + k);
  }
}

// Every burger part is as high as the next (the layout sizes them all alike), so each lowers the
// stack by the same step whatever moment it is tapped: one frame after the last, or once the last
// has landed (a landed part once measured a hair lower than the new one through its position, and
// the comparison took the taller branch).
TEST(Stacking, IdenticalItemsStepEvenlyHoweverFarApartTheyAreTapped) {
  std::vector<std::vector<double>> runs;
  for (double secondsApart : {1.0 / 60, 0.8}) {
    SCOPED_TRACE(secondsApart);
    AppSession app(headlessDevice(), freshFolder("even-steps"));
    DishSession dish(app);
    dish.open("burgerThumb");
    Stack stack{dish};
    dish.pick("base");
    for (int i = 0; i < 10; ++i) {
      dish.tapItem(kBase, "topScrollcontentBase_classic");
      app.frames(std::max(0, dish.frames(secondsApart) - 3));  // a tap takes three frames
    }
    app.frames(dish.frames(kSlideSeconds));
    ASSERT_EQ(stack.count(), 10u);
    const double h = stack.builder().items()[0]->height();
    std::vector<double> levels = stack.levelsFromDump(app);
    for (int k = 0; k < 10; ++k)  // the dump gives positions to four decimals
      EXPECT_NEAR(levels[k], equalItemLevel(stack.builder().originY(), h, dish.H(), k), 5e-5) << k;
    runs.push_back(levels);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// The landing rule's two branches for the first item, measured in zoomall's coordinates from a
// dump after the fall: the shipped plate is taller than the items; a flattened plate is not.
TEST(Stacking, TheFirstItemLandsByItsHeightAgainstThePlate) {
  for (double plateScaleY : {1.0, 0.4}) {
    auto assets = testing_app::assetsWithEditedPackage(
        "flat-plate", "burgerView", [plateScaleY](nlohmann::json& package) {
          testing_app::packagePart(testing_app::packagePart(package, "zoomall"), "plate")["scaleY"] =
              plateScaleY;
        });
    AppSession app(headlessDevice(), freshFolder("first-landing"), assets);
    DishSession dish(app);
    dish.open("burgerThumb");
    Stack stack{dish};
    dish.pick("base");
    dish.tapItem(kBase, "topScrollcontentBase_brioche");
    app.frames(dish.frames(kSlideSeconds));
    const double h = stack.builder().items()[0]->height();
    const double plateH = dish.zoomall().childByName("plate")->height();
    const double objY = stack.builder().originY();
    const double expected = h > plateH ? objY - (0.7 * h - plateH / 2) : objY - 0.3 * h;
    EXPECT_EQ(h > plateH, plateScaleY < 1) << plateScaleY;
    EXPECT_NEAR(stack.levelsFromDump(app)[0], expected, 1e-3) << plateScaleY;
  }
}

TEST(Stacking, ClearLastRaisesTheLevelAndAnEmptyPlateWantsABaseAgain) {
  AppSession app(headlessDevice(), freshFolder("clear-last"));
  DishSession dish(app);
  dish.open("burgerThumb");
  Stack stack{dish};
  dish.pick("base");
  dish.tapItem(kBase, "topScrollcontentBase_classic");
  dish.pick("patty");
  dish.tapItem(kPatty, "topScrollcontentPatty_beef");
  dish.tapItem(kPatty, "topScrollcontentPatty_fish");
  app.frames(dish.frames(kSlideSeconds));
  const double level = stack.builder().landingLevel();
  const double h = stack.builder().items().back()->height();
  app.tap("clearLastBtn1");
  EXPECT_DOUBLE_EQ(stack.builder().landingLevel(), level + 0.3 * h);
  EXPECT_EQ(stack.builder().itemNames(), (std::vector<std::string>{"burg_base_classic", "burg_patty_beef"}));
  EXPECT_EQ(dish.zoomall().numChildren(), 4);
  app.tap("clearLastBtn1");
  app.tap("clearLastBtn1");
  EXPECT_EQ(stack.count(), 0u);
  EXPECT_EQ(stack.builder().itemCounter(), 1);
  // With one item gone and the plate empty, the base-first rule is back.
  dish.tapItem(kPatty, "topScrollcontentPatty_beef");
  EXPECT_EQ(dish.alertMessage(), "Select base bread first");
  dish.closeAlert();
  // Clear last on the empty plate resets the level to the plate's.
  app.tap("clearLastBtn1");
  EXPECT_DOUBLE_EQ(stack.builder().landingLevel(), stack.builder().originY());
  EXPECT_EQ(stack.builder().nextItemIndex(), 2u);
}

// Clear all takes every item off at once, even those still falling, and closes the category.
TEST(Stacking, ClearAllDuringAFallAndAfterIt) {
  AppSession app(headlessDevice(), freshFolder("clear-all"));
  DishSession dish(app);
  dish.open("sandwichThumb");
  Stack stack{dish};
  dish.pick("base");
  dish.tapItem(kBase, "topScrollcontentBase_rye");
  dish.tapItem(kBase, "topScrollcontentBase_toast");
  std::vector<pf::Ref<>> falling = stack.builder().items();
  ASSERT_EQ(falling.size(), 2u);
  app.tap("clearAllBtn1");
  EXPECT_EQ(dish.zoomall().numChildren(), 2);
  std::vector<double> ys;
  for (auto& item : falling) {
    EXPECT_FALSE(item->parent());
    ys.push_back(item->y());
  }
  app.frames(dish.frames(kSlideSeconds));
  for (size_t i = 0; i < falling.size(); ++i) EXPECT_DOUBLE_EQ(falling[i]->y(), ys[i]) << i;
  EXPECT_EQ(stack.count(), 0u);
  EXPECT_TRUE(stack.builder().itemNames().empty());
  EXPECT_DOUBLE_EQ(stack.builder().landingLevel(), stack.builder().originY());
  EXPECT_EQ(stack.builder().nextItemIndex(), 2u);
  EXPECT_EQ(stack.builder().itemCounter(), 1);
  // No highlight, the top bar and every strip hidden; the same category opens afresh.
  for (auto& b : dish.composer().categoryBar().buttons()) EXPECT_TRUE(b->filters().empty());
  EXPECT_FALSE(dish.topBar().isVisible());
  for (auto& strip : dish.composer().topScrollcontentArray()) EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(dish.composer().prevCategoryBtnName(), "");
  dish.pick("base");
  EXPECT_TRUE(app.isShown(kBase));
  dish.tapItem(kBase, "topScrollcontentBase_white");
  app.frames(dish.frames(kSlideSeconds));
  EXPECT_NEAR(stack.builder().items()[0]->y(),
              stack.builder().originY() - 0.3 * stack.builder().items()[0]->height(), 1e-9);
}

// Zoom and pan do not change where items land: stacking works in zoomall's coordinates.
TEST(Stacking, ItemsStackedWhileZoomedLandInTheDishsCoordinates) {
  std::vector<std::vector<double>> runs;
  for (bool isZoomed : {false, true}) {
    AppSession app(headlessDevice(), freshFolder("stack-zoomed"));
    DishSession dish(app);
    dish.open("burgerThumb");
    Stack stack{dish};
    if (isZoomed) {
      dish.pinch(dish.dishPoint(), 2.3);
      app.drag(dish.dishPoint(), {dish.dishPoint().x + 90, dish.dishPoint().y + 140}, 0.3);
      ASSERT_GT(dish.zoomall().scaleX(), dish.composer().scalex());
    }
    dish.pick("base");
    dish.tapItem(kBase, "topScrollcontentBase_classic");
    dish.pick("cheese");
    dish.tapItem("topScrollcontentCheese", "topScrollcontentCheese_swiss");
    dish.pick("bread");
    dish.tapItem("topScrollcontentBurgerbread", "topScrollcontentBurgerbread_sesame");
    app.frames(dish.frames(kSlideSeconds));
    runs.push_back(stack.levelsFromDump(app));
    EXPECT_NEAR(stack.builder().items()[0]->width(), 0.6 * dish.zoomall().childByName("plate")->width(),
                1e-9);
  }
  ASSERT_EQ(runs[0].size(), 3u);
  EXPECT_EQ(runs[0], runs[1]);
}

// A "blank" item places nothing and says nothing, unless the plate is empty and the open category
// is not the base.
TEST(Stacking, BlankPlacesNothing) {
  auto assets =
      testing_app::assetsWithEditedPackage("stack-blank", "burgerView", [](nlohmann::json& package) {
        testing_app::packagePart(testing_app::packagePart(package, kBase),
                                 "topScrollcontentBase_pink")["name"] = "blank";
        testing_app::packagePart(testing_app::packagePart(package, "topScrollcontentSauce"),
                                 "topScrollcontentSauce_mayo")["name"] = "BLANK";
      });
  AppSession app(headlessDevice(), freshFolder("stack-blank"), assets);
  DishSession dish(app);
  dish.open("burgerThumb");
  Stack stack{dish};
  dish.pick("sauces");
  dish.tapItem("topScrollcontentSauce", "BLANK");
  EXPECT_EQ(dish.alertMessage(), "Select base bread first");
  dish.closeAlert();
  dish.pick("base");
  dish.tapItem(kBase, "blank");
  EXPECT_EQ(dish.alertMessage(), "");
  EXPECT_EQ(stack.count(), 0u);
  dish.tapItem(kBase, "topScrollcontentBase_classic");
  dish.pick("sauces");
  dish.tapItem("topScrollcontentSauce", "BLANK");
  EXPECT_EQ(dish.alertMessage(), "");
  EXPECT_EQ(stack.count(), 1u);
  EXPECT_EQ(stack.builder().itemCounter(), 2);
}

// The alerts in the dish's language, through the native alert with an empty title and "OK".
TEST(Stacking, AlertsInTheDishsLanguage) {
  struct Case {
    const char* theme;
    const char* lang;
    const char* baseFirst;
    const char* stackFull;
  };
  const Case cases[] = {
      {"sandwichThumb", "fr", "First select basic bread", "Vous ne pouvez pas ajouter plus de 10 éléments."},
      {"burgerThumb", "fr", "D'abord sélectionner base pain",
       "Vous ne pouvez pas ajouter plus de 10 éléments."},
      {"sandwichThumb", "ja", "選択ベースのパン第一", "あなたは10以上の項目を追加することはできません。"},
      {"burgerThumb", "ja", "選択ベースのパン第一", "あなたは10以上の項目を追加することはできません。"},
  };
  for (const Case& c : cases) {
    AppSession app(headlessDevice(c.lang), freshFolder(std::string("alerts-") + c.theme + c.lang));
    DishSession dish(app);
    dish.open(c.theme);
    dish.pick("cheese");
    std::string cheese = dish.composer().selectedCategoryName();
    auto* item = app.find(cheese)->as<pf::Container>()->childAt(0).get();
    dish.tapItem(cheese, item->name());
    dish.closeAlert();
    dish.pick("base");
    for (int i = 0; i < 11; ++i)
      dish.tapItem(kBase, app.find(kBase)->as<pf::Container>()->childAt(0)->name());
    dish.closeAlert();
    app.close();
    std::vector<std::string> messages;
    for (auto& line : app.logLines("alerts.jsonl")) {
      if (line["event"] != "show") continue;
      EXPECT_EQ(line["title"], "");
      EXPECT_EQ(line["button"], "OK");
      messages.push_back(line["message"]);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{c.baseFirst, c.stackFull})) << c.theme << " " << c.lang;
  }
}
