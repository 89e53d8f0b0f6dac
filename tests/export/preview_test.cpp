// The finish button's preview and its way back, through the app as a child uses it.
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "export_session.h"

using namespace testing_export;

namespace {

// What shows on the dish screen of each state, besides the dish.
struct ControlsShown {
  bool home, finish, capture, back, next, categoryBar, clearButtons;
};

void expectShown(AppSession& app, const ControlsShown& want, const std::string& when) {
  EXPECT_EQ(app.isShown("homeButton"), want.home) << when;
  EXPECT_EQ(app.isShown("saveBtn"), want.finish) << when;
  EXPECT_EQ(app.isShown("captureButton"), want.capture) << when;
  EXPECT_EQ(app.isShown("backButton"), want.back) << when;
  EXPECT_EQ(app.isShown("nextButton"), want.next) << when;
  EXPECT_EQ(app.isShown("containerBottom"), want.categoryBar) << when;
  EXPECT_EQ(app.isShown("clearAllBtn1"), want.clearButtons) << when;
  EXPECT_EQ(app.isShown("clearLastBtn1"), want.clearButtons) << when;
}

void expectNoStripOrTopBar(AppSession& app, const std::string& when) {
  EXPECT_FALSE(app.isShown("topBar")) << when;
  for (auto& strip : app.shell().composer()->topScrollcontentArray())
    EXPECT_FALSE(strip->isVisibleOnStage()) << strip->name() << " " << when;
}

}  // namespace

// With a category open and the bar scrolled along, the preview hides the composer's bars, strip and
// clear buttons; back shows the bar at its left end with no glow and no category open, and the
// category open before opens its strip again.
TEST(Preview, HidesAndShowsExactlyTheNamedControlsOnALayeredAndAStackingDish) {
  struct Case {
    const char* theme;
    const char* category;  // picked before the preview, far enough along the bar to scroll it
    const char* strip;
  };
  for (Case c : {Case{"cakeThumb", "toys", "topScrollcontentToys"},
                 Case{"burgerThumb", "bread", "topScrollcontentBurgerbread"}}) {
    const std::string theme = c.theme;
    AppSession app(phone(), freshFolder("preview-" + theme));
    DishSession dish(app);
    dish.open(c.theme);
    const bool isStacking = app::isStackingTheme(c.theme);
    expectShown(app,
                {.home = true,
                 .finish = true,
                 .capture = false,
                 .back = false,
                 .next = false,
                 .categoryBar = true,
                 .clearButtons = isStacking},
                theme + " editing");
    dish.pick(c.category);
    ASSERT_TRUE(app.isShown(c.strip)) << theme;
    pf::DisplayObject* content = dish.composer().content();
    ASSERT_LT(content->x(), 0) << theme << ": the bar was scrolled to reach the category";
    const bool wasTopbar = dish.composer().isTopbar();
    const std::string selected = dish.composer().selectedCategoryName();

    app.tap("saveBtn");
    expectShown(app,
                {.home = false,
                 .finish = false,
                 .capture = true,
                 .back = true,
                 .next = true,
                 .categoryBar = false,
                 .clearButtons = false},
                theme + " preview");
    expectNoStripOrTopBar(app, theme + " preview");
    EXPECT_TRUE(pictureExport(app)->isPreviewing());
    EXPECT_EQ(dish.composer().isTopbar(), wasTopbar) << "the preview leaves the open-strip flag";
    EXPECT_EQ(dish.composer().selectedCategoryName(), selected);

    app.tap("backButton");
    expectShown(app,
                {.home = true,
                 .finish = true,
                 .capture = false,
                 .back = false,
                 .next = false,
                 .categoryBar = true,
                 .clearButtons = isStacking},
                theme + " back");
    expectNoStripOrTopBar(app, theme + " back");
    EXPECT_FALSE(pictureExport(app)->isPreviewing());
    EXPECT_DOUBLE_EQ(content->x(), 0) << theme << ": the bar is at its left end at once";
    EXPECT_EQ(dish.composer().prevCategoryBtnName(), "");
    ASSERT_TRUE(dish.composer().borderAdded());
    EXPECT_TRUE(dish.composer().borderAdded()->filters().empty()) << theme << ": the glow goes";

    // The category that was open opens afresh.
    dish.pick(c.category);
    EXPECT_TRUE(app.isShown(c.strip)) << theme;
    EXPECT_TRUE(app.isShown("topBar")) << theme;
    EXPECT_EQ(dish.button(c.category)->filters().size(), 1u) << theme;
  }
}

// A finish tap while the bar is still sliding up from a pick: the slide ends on the preview and
// must not bring the strip back over the finished dish.
TEST(Preview, ASlideThatEndsDuringThePreviewLeavesTheStripHidden) {
  AppSession app(phone(), freshFolder("preview-mid-slide"));
  DishSession dish(app);
  dish.open("burgerThumb");
  app.tap("containerBottom.base");
  ASSERT_TRUE(app.isShown("topScrollcontentBase"));
  app.tap("saveBtn");
  app.frames(60);
  expectNoStripOrTopBar(app, "after the slide ended on the preview");
  app.tap("backButton");
  dish.pick("base");
  EXPECT_TRUE(app.isShown("topScrollcontentBase")) << "the strip opens again after the preview";
}

TEST(Preview, TheDishKeepsItsZoomAndPanThroughThePreview) {
  AppSession app(phone(), freshFolder("preview-zoom"));
  DishSession dish(app);
  dish.open("donutThumb");
  dish.pinch(dish.dishPoint(), 1.8);
  pf::Point from = dish.dishPoint();
  app.drag(from, {from.x - 0.15 * dish.W(), from.y}, 0.5);
  app.frames(60);
  const pf::Matrix before = dish.zoomall().matrix();
  ASSERT_GT(before.a, dish.composer().scalex() * 1.3) << "zoomed in";
  app.tap("saveBtn");
  EXPECT_EQ(dish.zoomall().matrix().a, before.a);
  app.tap("backButton");
  const pf::Matrix after = dish.zoomall().matrix();
  EXPECT_EQ(before.a, after.a);
  EXPECT_EQ(before.tx, after.tx);
  EXPECT_EQ(before.ty, after.ty);
}

TEST(Preview, TheFinishButtonDoesNothingBeforeTheDishIsThere) {
  AppSession app(phone(), freshFolder("preview-early"));
  app.tapNow("pizzaThumb");
  ASSERT_FALSE(app.shell().loader()->isLoaded());
  app.tapNow("saveBtn");
  app.frames(1);
  EXPECT_FALSE(pictureExport(app)->isPreviewing());
  EXPECT_TRUE(app.isShown("saveBtn"));
  EXPECT_TRUE(app.isShown("homeButton"));
  EXPECT_FALSE(app.isShown("captureButton"));
  // Once the dish is there, the dish screen is in editing, as on any visit.
  app.waitForDish();
  EXPECT_TRUE(app.isShown("saveBtn"));
  EXPECT_FALSE(app.isShown("captureButton"));
  app.tap("saveBtn");
  EXPECT_TRUE(app.isShown("captureButton"));
}

TEST(Preview, NextFromTheLastDishOpensTheFirstInEditing) {
  AppSession app(phone(), freshFolder("preview-next"));
  app.openDish("iceCream2Thumb");
  app.tap("saveBtn");
  app.tap("nextButton");
  EXPECT_EQ(app.shell().currentScene(), "Scene 2");
  EXPECT_EQ(app.shell().themeKey(), "burgerThumb");
  app.waitForDish();
  EXPECT_EQ(app.shell().composer()->curTheme()->key, "burgerThumb");
  EXPECT_TRUE(app.isShown("saveBtn"));
  EXPECT_TRUE(app.isShown("homeButton"));
  for (const char* hidden : {"captureButton", "backButton", "nextButton"}) EXPECT_FALSE(app.isShown(hidden));
  EXPECT_FALSE(pictureExport(app)->isPreviewing());
}
