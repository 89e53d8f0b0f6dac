// Zoom and pan of the dish through the app: pinches, drags and double taps on the dish, which
// always covers the screen, between its fitted scale and 3.
#include "composer/zoom_pan.h"

#include <functional>

#include "app_support/dish_session.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;

namespace {

// No edge of the screen shows past the dish (to 0.1 px).
void expectCovers(DishSession& dish, const std::string& what) {
  pf::DisplayObject& z = dish.zoomall();
  EXPECT_LE(z.x(), 0.1) << what;
  EXPECT_LE(z.y(), 0.1) << what;
  EXPECT_GE(z.x() + z.width(), dish.W() - 0.1) << what;
  EXPECT_GE(z.y() + z.height(), dish.H() - 0.1) << what;
}

void expectSameRect(const pf::Rect& a, const pf::Rect& b, const std::string& what) {
  EXPECT_DOUBLE_EQ(a.x, b.x) << what;
  EXPECT_DOUBLE_EQ(a.y, b.y) << what;
  EXPECT_DOUBLE_EQ(a.width, b.width) << what;
  EXPECT_DOUBLE_EQ(a.height, b.height) << what;
}

}  // namespace

TEST(Zoom, PinchStaysBetweenTheFittedScaleAndThree) {
  AppSession app(headlessDevice(), freshFolder("zoom-limits"));
  DishSession dish(app);
  dish.open("cakeThumb");
  const double scalex = dish.composer().scalex();
  ASSERT_DOUBLE_EQ(dish.zoomall().scaleX(), scalex);
  ASSERT_LT(scalex, 3);
  dish.pinch(dish.dishPoint(), 4);
  EXPECT_DOUBLE_EQ(dish.zoomall().scaleX(), 3);
  EXPECT_DOUBLE_EQ(dish.zoomall().scaleY(), 3);
  expectCovers(dish, "at 3");
  dish.pinch(dish.dishPoint(), 1.3);
  EXPECT_DOUBLE_EQ(dish.zoomall().scaleX(), 3);
  dish.pinch(dish.dishPoint(), 0.05);
  EXPECT_DOUBLE_EQ(dish.zoomall().scaleX(), scalex);
  expectCovers(dish, "back at the fitted scale");
}

// The point of the dish under the fingers' centre stays under it (to a pixel: the fingers' centre
// wobbles as one finger moves before the other); where that would open a gap at an edge, the dish
// is pushed back to cover the screen.
TEST(Zoom, PinchScalesAboutTheFingersAndLeavesNoGap) {
  struct Case {
    const char* what;
    double zoomFirst;  // a pinch in the middle before the one measured, or 1 for none
    double fx, fy;     // the fingers' centre as fractions of W and H
    double factor;
    bool isPushedBack;
  };
  const Case cases[] = {{"in, middle", 1, 0.5, 0.45, 1.6, false},
                        {"in, top-left corner", 1, 0.1, 0.08, 1.6, false},
                        {"out, top-left corner", 2.5, 0.1, 0.08, 0.6, true},
                        {"out, bottom-right corner", 2.5, 0.9, 0.78, 0.6, true},
                        {"out, left edge", 2.5, 0.12, 0.5, 0.5, true}};
  for (const Case& c : cases) {
    AppSession app(headlessDevice(), freshFolder("zoom-centre"));
    DishSession dish(app);
    dish.open("pizzaThumb");
    if (c.zoomFirst != 1) dish.pinch(dish.dishPoint(), c.zoomFirst);
    pf::Point centre{c.fx * dish.W(), c.fy * dish.H()};
    pf::Point underFingers = dish.zoomall().globalToLocal(centre);
    const double scale = dish.zoomall().scaleX();
    dish.pinch(centre, c.factor);
    EXPECT_NE(dish.zoomall().scaleX(), scale) << c.what;
    expectCovers(dish, c.what);
    pf::Point now = dish.zoomall().localToGlobal(underFingers);
    double drift = std::hypot(now.x - centre.x, now.y - centre.y);
    if (c.isPushedBack)
      EXPECT_GT(drift, 10) << c.what;
    else
      EXPECT_LT(drift, 1) << c.what;
  }
}

TEST(Pan, NothingMovesAtTheFittedScaleAndTheZoomedDishFollowsWithinBounds) {
  AppSession app(headlessDevice(), freshFolder("pan"));
  DishSession dish(app);
  dish.open("donutThumb");
  pf::DisplayObject& z = dish.zoomall();
  const double fittedX = z.x(), fittedY = z.y();
  pf::Point p = dish.dishPoint();
  app.drag(p, {p.x + 150, p.y + 100}, 0.3);
  EXPECT_DOUBLE_EQ(z.x(), fittedX);
  EXPECT_DOUBLE_EQ(z.y(), fittedY);

  dish.pinch(p, 2);
  const double x = z.x(), y = z.y();
  ASSERT_LT(x, -100);
  ASSERT_LT(y, -100);
  // A small drag is followed exactly, without a jump.
  app.drag(p, {p.x + 60, p.y + 40}, 0.3);
  EXPECT_NEAR(z.x(), x + 60, 1e-6);
  EXPECT_NEAR(z.y(), y + 40, 1e-6);
  // A long one stops at the edges.
  app.drag(p, {p.x + 2000, p.y + 3000}, 0.3);
  EXPECT_DOUBLE_EQ(z.x(), 0);
  EXPECT_DOUBLE_EQ(z.y(), 0);
  app.drag(p, {p.x - 4000, p.y - 5000}, 0.3);
  EXPECT_NEAR(z.x(), dish.W() - z.width(), 1e-6);
  EXPECT_NEAR(z.y(), dish.H() - z.height(), 1e-6);
  expectCovers(dish, "dragged far");
}

TEST(Pan, ADoubleTapWhileZoomedFitsAgainWithItsTopAtZero) {
  AppSession app(headlessDevice(), freshFolder("double-tap-fit"));
  DishSession dish(app);
  dish.open("icecreamThumb");
  pf::DisplayObject& z = dish.zoomall();
  const double scalex = dish.composer().scalex();
  dish.pinch(dish.dishPoint(), 2.2);
  app.drag(dish.dishPoint(), {dish.dishPoint().x + 80, dish.dishPoint().y - 120}, 0.3);
  ASSERT_GT(z.scaleX(), scalex);
  pf::Point p = dish.dishPoint();
  app.tapAt(p);
  app.frames(4);
  app.tapAt(p);
  EXPECT_NEAR(z.scaleX(), scalex, 1e-12);
  EXPECT_DOUBLE_EQ(z.y(), 0);
  EXPECT_NEAR(z.x(), (dish.W() - z.width()) / 2, 1e-9);
  // Fitted again, the dish does not pan.
  app.drag(p, {p.x + 100, p.y + 100}, 0.3);
  EXPECT_DOUBLE_EQ(z.y(), 0);
}

TEST(Pan, APinchDuringADragStopsTheDrag) {
  AppSession app(headlessDevice(), freshFolder("pinch-stops-drag"));
  DishSession dish(app);
  dish.open("cake1Thumb");
  pf::DisplayObject& z = dish.zoomall();
  pf::Point p = dish.dishPoint();
  dish.pinch(p, 2);
  dish.down(0, p);
  dish.move(0, {p.x + 30, p.y});
  ASSERT_TRUE(dish.composer().zoomPan().isDragging());
  // A second finger joins and the two spread: a pinch.
  dish.down(1, {p.x - 100, p.y + 200});
  dish.move(1, {p.x - 160, p.y + 260});
  EXPECT_FALSE(dish.composer().zoomPan().isDragging());
  dish.up(1, {p.x - 160, p.y + 260});
  const double x = z.x();
  dish.move(0, {p.x + 90, p.y});
  EXPECT_DOUBLE_EQ(z.x(), x);
  dish.up(0, {p.x + 90, p.y});
}

// On a screen so large that the fitted scale is above 3, pinches and drags change nothing.
TEST(Zoom, AFittedScaleAboveThreeCannotZoom) {
  pf::HostOptions o = headlessDevice("en", "desktop-test");
  o.stageWidthPx = 2400;
  o.stageHeightPx = 3600;
  AppSession app(o, freshFolder("zoom-huge"));
  DishSession dish(app);
  dish.open("pizzaThumb");
  pf::DisplayObject& z = dish.zoomall();
  const double scalex = dish.composer().scalex();
  ASSERT_GT(scalex, 3);
  const double x = z.x(), y = z.y();
  for (double factor : {2.0, 0.5}) {
    dish.pinch(dish.dishPoint(), factor);
    EXPECT_DOUBLE_EQ(z.scaleX(), scalex) << factor;
    EXPECT_DOUBLE_EQ(z.x(), x) << factor;
    EXPECT_DOUBLE_EQ(z.y(), y) << factor;
  }
  app.drag(dish.dishPoint(), {dish.dishPoint().x + 200, dish.dishPoint().y}, 0.3);
  EXPECT_DOUBLE_EQ(z.x(), x);
}

// The bars, strips and buttons stay where they are while the dish zooms and pans.
TEST(Zoom, OnlyTheDishMoves) {
  AppSession app(headlessDevice(), freshFolder("zoom-only-dish"));
  DishSession dish(app);
  dish.open("burgerThumb");
  dish.pick("base");
  auto* bar = dish.composer().containerBottom();
  auto* strip = app.find("topScrollcontentBase");
  pf::Rect barBefore = bar->visibleBounds(nullptr), stripBefore = strip->visibleBounds(nullptr);
  pf::Rect clearBefore = dish.composer().clearAllBtn1()->visibleBounds(nullptr);
  dish.pinch(dish.dishPoint(), 2.5);
  app.drag(dish.dishPoint(), {dish.dishPoint().x + 100, dish.dishPoint().y + 100}, 0.3);
  expectSameRect(bar->visibleBounds(nullptr), barBefore, "bar");
  expectSameRect(strip->visibleBounds(nullptr), stripBefore, "strip");
  expectSameRect(dish.composer().clearAllBtn1()->visibleBounds(nullptr), clearBefore, "clear all");
  // The category bar still picks, and the strip still places.
  dish.pick("patty");
  EXPECT_EQ(dish.composer().prevCategoryBtnName(), "patty");
}

// A double tap while an ingredient still falls in from above the dish fits the dish to its fitted
// scale, not to a height that counts the falling picture: the dish is never left smaller.
TEST(Zoom, ADoubleTapWhileAnIngredientFallsFitsToTheFittedScale) {
  AppSession app(headlessDevice(), freshFolder("double-tap-falling"));
  DishSession dish(app);
  dish.open("burgerThumb");
  pf::DisplayObject& z = dish.zoomall();
  const double scalex = dish.composer().scalex();
  dish.pick("base");
  dish.tapItem("topScrollcontentBase", "topScrollcontentBase_classic");
  ASSERT_LT(z.bounds(nullptr).y, -1) << "the ingredient is still above the dish";
  pf::Point p = dish.dishPoint();
  app.tapAt(p);
  app.frames(4);
  app.tapAt(p);
  EXPECT_NEAR(z.scaleX(), scalex, 1e-12);
  app.frames(60);  // the ingredient lands
  EXPECT_NEAR(z.scaleX(), scalex, 1e-12);
  expectCovers(dish, "after the fall");
}

namespace {

// Where the dish's own picture (what zoomall held when it opened, stacked items aside) lies on
// the stage.
pf::Rect ownExtentOnStage(DishSession& dish, const std::vector<std::string>& ownParts) {
  pf::Rect extent;
  for (const std::string& name : ownParts)
    extent = extent.united(dish.zoomall().childByName(name)->bounds(nullptr));
  return extent;
}

std::vector<std::string> partsAtOpening(DishSession& dish) {
  std::vector<std::string> names;
  for (auto& child : dish.zoomall().children()) names.push_back(child->name());
  return names;
}

}  // namespace

// A gesture made while an ingredient still falls in from above the dish measures the dish by its
// own picture, not by the falling one: afterwards the dish still covers the whole screen.
TEST(Zoom, AGestureWhileAnIngredientFallsLeavesTheDishCoveringTheScreen) {
  struct Case {
    const char* what;
    std::function<void(AppSession&, DishSession&)> gesture;
  };
  const Case cases[] = {
      {"a drag towards the top-left, as far as it goes",
       [](AppSession& app, DishSession& dish) {
         pf::Point p = dish.dishPoint();
         app.drag(p, {p.x - 4000, p.y - 5000}, 0.2);
       }},
      {"a pinch back out near the bottom-right corner",
       [](AppSession&, DishSession& dish) {
         dish.pinch({0.9 * dish.W(), 0.7 * dish.H()}, 0.7, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppSession app(headlessDevice(), freshFolder("gesture-while-falling"));
    DishSession dish(app);
    dish.open("burgerThumb");
    const std::vector<std::string> own = partsAtOpening(dish);
    dish.pinch(dish.dishPoint(), 2.5);
    // The dish's bottom-right corner in the screen's, so that any shortfall shows.
    app.drag(dish.dishPoint(), {dish.dishPoint().x - 4000, dish.dishPoint().y - 5000}, 0.2);
    dish.pick("base");
    dish.tapItem("topScrollcontentBase", "topScrollcontentBase_classic");
    ASSERT_LT(dish.zoomall().bounds(nullptr).y, ownExtentOnStage(dish, own).y - 1)
        << "the ingredient is still above the dish";
    c.gesture(app, dish);
    app.frames(dish.frames(testing_app::kSlideSeconds));  // the ingredient lands
    const pf::Rect shown = ownExtentOnStage(dish, own);
    EXPECT_LE(shown.x, 0.1);
    EXPECT_LE(shown.y, 0.1);
    EXPECT_GE(shown.right(), dish.W() - 0.1);
    EXPECT_GE(shown.bottom(), dish.H() - 0.1);
  }
}
