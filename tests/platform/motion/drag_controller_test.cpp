/*
 * Drives a drag with simulated fingers on an object whose parent is at half scale, so finger
 * travel in stage pixels has to be doubled to get the object's travel. A press on the dish starts
 * the drag through the fixture's handler, moves then shift the dish within its allowed rectangle,
 * and a release or stop() ends it.
 */
#include "platform/motion/drag_controller.h"

#include <gtest/gtest.h>

#include "motion_fixture.h"

using namespace pf;
using namespace pf::testing;

namespace {

class DragControllerTest : public MotionTest {
 protected:
  Ref<Container> layer = std::make_shared<Container>();  // the dragged object's parent, scaled
  Ref<Container> dish = makeBox("dish", {-100, -200, 2000, 3000});
  DragController drag{runtime};
  Connection pressing;

  DragControllerTest() {
    layer->setScale(0.5);
    layer->addChild(dish);
    stage.addChild(layer);
    pressing = dish->onPointerDown.subscribe(this, [this](PointerEvent& ev) {
      drag.start(dish, ev, Rect{-1000, -2000, 1000, 2000});  // x in [-1000, 0], y in [-2000, 0]
    });
  }
};

TEST_F(DragControllerTest, FollowsTheFingerWithoutJumpingWithinTheAllowedPositions) {
  struct Case {
    const char* name;
    Point fingerTravel;  // stage pixels; the parent is at half scale
    Point expectedPosition;
  };
  // Inside: -50 px is -100 in the parent, so x goes from -100 to -200. Past the left: -600 px
  // would give -1300, which is held at -1000.
  const Case cases[] = {
      {"inside", {-50, -40}, {-200, -280}},
      {"past the left and top", {-600, -1000}, {-1000, -2000}},
      {"past the right and bottom", {200, 300}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left the dish where its drag ended.
    dish->setPosition(-100, -200);
    Point grab{300, 300};
    down(grab);
    ASSERT_TRUE(drag.isDragging());
    EXPECT_DOUBLE_EQ(dish->x(), -100) << "no jump at the start";
    move({grab.x + 1, grab.y});
    EXPECT_DOUBLE_EQ(dish->x(), -98);
    // Travel counts from the grab point, so the 1 px move before adds nothing.
    move({grab.x + c.fingerTravel.x, grab.y + c.fingerTravel.y});
    EXPECT_DOUBLE_EQ(dish->x(), c.expectedPosition.x);
    EXPECT_DOUBLE_EQ(dish->y(), c.expectedPosition.y);
    up({grab.x + c.fingerTravel.x, grab.y + c.fingerTravel.y});
    EXPECT_FALSE(drag.isDragging());
  }
}

TEST_F(DragControllerTest, StopsWhenToldAndIgnoresOtherFingers) {
  down({300, 300}, 0);
  move({310, 300}, 0);
  EXPECT_DOUBLE_EQ(dish->x(), -80);
  down({700, 700}, 1);  // a second press restarts the drag with finger 1: fine, then stop it
  drag.stop();
  // Both fingers move, since neither may still drive the dish.
  move({350, 300}, 0);
  move({750, 700}, 1);
  EXPECT_DOUBLE_EQ(dish->x(), -80);
  EXPECT_FALSE(drag.isDragging());
}

}  // namespace
