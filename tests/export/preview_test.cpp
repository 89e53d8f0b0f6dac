// The finish button's preview and its way back, through the app as a child uses it.
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "export_session.h"

using namespace testing_export;

namespace {

// What shows on the dish screen of each state, besides the dish.
struct ControlsShown {
  bool home, finish, capture, back, next, topBar, clearButtons;
};

void expectShown(AppSession& app, const ControlsShown& want, const std::string& when) {
  EXPECT_EQ(app.isShown("homeButton"), want.home) << when;
  EXPECT_EQ(app.isShown("saveBtn"), want.finish) << when;
  EXPECT_EQ(app.isShown("captureButton"), want.capture) << when;
  EXPECT_EQ(app.isShown("backButton"), want.back) << when;
  EXPECT_EQ(app.isShown("nextButton"), want.next) << when;
  EXPECT_EQ(app.isShown("topBar"), want.topBar) << when;
  EXPECT_EQ(app.isShown("clearAllBtn1"), want.clearButtons) << when;
  EXPECT_EQ(app.isShown("clearLastBtn1"), want.clearButtons) << when;
  auto* composer = app.shell().composer();
  ASSERT_TRUE(composer);
  for (auto& strip : composer->topScrollcontentArray())
    EXPECT_FALSE(strip->isVisibleOnStage()) << strip->name() << " " << when;
}

}  // namespace

TEST(Preview, HidesAndShowsExactlyTheNamedControlsOnALayeredAndAStackingDish) {
  for (const char* theme : {"cakeThumb", "burgerThumb"}) {
    AppSession app(phone(), freshFolder(std::string("preview-") + theme));
    app.openDish(theme);
    const bool isStacking = app::isStackingTheme(theme);
    auto* composer = app.shell().composer();
    ASSERT_TRUE(composer);
    const bool hasClearButtons =
        isStacking && composer->clearAllBtn1() && composer->clearAllBtn1()->isOnStage();
    expectShown(app, {true, true, false, false, false, false, hasClearButtons},
                std::string(theme) + " editing");

    app.tap("saveBtn");
    expectShown(app, {false, false, true, true, true, false, false}, std::string(theme) + " preview");
    EXPECT_TRUE(pictureExport(app)->isPreviewing());

    app.tap("backButton");
    expectShown(app, {true, true, false, false, false, false, hasClearButtons}, std::string(theme) + " back");
    EXPECT_FALSE(pictureExport(app)->isPreviewing());
  }
}

TEST(Preview, TheDishKeepsItsZoomAndPanThroughThePreview) {
  AppSession app(phone(), freshFolder("preview-zoom"));
  app.openDish("donutThumb");
  auto* zoomall = app.find("zoomall");
  ASSERT_TRUE(zoomall);
  zoomall->setScale(zoomall->scaleX() * 1.5);
  zoomall->setPosition(zoomall->x() - 100, zoomall->y() - 60);
  const pf::Matrix before = zoomall->matrix();
  app.tap("saveBtn");
  app.tap("backButton");
  const pf::Matrix after = zoomall->matrix();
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
  EXPECT_EQ(app.shell().target(), "burgerThumb");
  app.waitForDish();
  EXPECT_EQ(app.shell().composer()->curTheme()->key, "burgerThumb");
  EXPECT_TRUE(app.isShown("saveBtn"));
  EXPECT_TRUE(app.isShown("homeButton"));
  for (const char* hidden : {"captureButton", "backButton", "nextButton"}) EXPECT_FALSE(app.isShown(hidden));
  EXPECT_FALSE(pictureExport(app)->isPreviewing());
}
