/*
 * Checks which object a point on the stage belongs to, and then how a press and release there
 * become a tap. The hit test goes by stacking order, visibility, mouse settings and what a shape
 * really draws, and it gives the stage itself when nothing else is hit. A tap starts at the object
 * found this way and passes up through its ancestors.
 */
#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "platform/display/stage.h"

using namespace pf;

namespace {
Ref<Shape> rect(double x, double y, double w, double h, uint32_t argb = 0xFF000000) {
  auto s = std::make_shared<Shape>();
  s->addRect({{x, y, w, h}, argb});
  return s;
}
// Its rectangle is an unnamed child, yet the tests expect the container as the target: a hit on
// the shape counts for the container around it.
Ref<Container> button(const std::string& name, double x, double y) {
  auto c = std::make_shared<Container>();
  c->setName(name);
  c->setPosition(x, y);
  c->addChild(rect(0, 0, 100, 100));
  return c;
}
}  // namespace

TEST(HitTest, TopmostVisibleEnabledObjectWins) {
  Stage stage(400, 400);
  auto below = button("below", 0, 0);
  // Covers 50 to 150 both ways, while the other button covers 0 to 100. The point (75, 75) is
  // therefore in both and (25, 25) only in the lower one.
  auto above = button("above", 50, 50);
  stage.addChild(below);
  stage.addChild(above);

  EXPECT_EQ(stage.hitTest({75, 75}), above.get());
  EXPECT_EQ(stage.hitTest({25, 25}), below.get());
  above->setVisible(false);
  EXPECT_EQ(stage.hitTest({75, 75}), below.get());
  above->setVisible(true);
  above->childAt(0)->setMouseEnabled(false);  // input-off leaf: transparent
  EXPECT_EQ(stage.hitTest({75, 75}), below.get());
  EXPECT_EQ(stage.hitTest({300, 300}), &stage);
}

TEST(HitTest, TransparentPartsOfAShapeAreNotHit) {
  Stage stage(400, 400);
  auto ring = std::make_shared<Container>();
  auto s = std::make_shared<Shape>();
  // Zero alpha: the rectangle widens the shape's bounds to 100 by 100 but gives no pixel to hit,
  // so (50, 50) falls through to the stage.
  s->addRect({{0, 0, 100, 100}, 0x00000000});  // unfilled: only takes space
  s->addRect({{0, 0, 100, 10}, 0xFF000000});   // a drawn bar across the top
  ring->addChild(s);
  stage.addChild(ring);
  EXPECT_EQ(stage.hitTest({50, 5}), ring.get());
  EXPECT_EQ(stage.hitTest({50, 50}), &stage);
}

TEST(HitTest, MouseChildrenOffMakesTheContainerTheTarget) {
  Stage stage(400, 400);
  auto strip = std::make_shared<Container>();
  auto thumb = button("thumb", 0, 0);
  strip->addChild(thumb);
  stage.addChild(strip);
  EXPECT_EQ(stage.hitTest({10, 10}), thumb.get());
  // The strip draws nothing itself; it is still hit through the area of its thumb, but now takes
  // the event in the thumb's place.
  strip->setMouseChildren(false);
  EXPECT_EQ(stage.hitTest({10, 10}), strip.get());
}

TEST(Input, TapBubblesFromTargetToAncestorsAndDragIsNoTap) {
  Stage stage(400, 400);
  auto parent = std::make_shared<Container>();
  auto child = button("child", 0, 0);
  parent->addChild(child);
  stage.addChild(parent);
  std::vector<std::string> order;
  // Declared after the stage and the log, so the handlers are disconnected before what they use is
  // destroyed.
  Connections handlers;
  handlers +=
      child->onTap.subscribe(&order, [&](PointerEvent& e) { order.push_back("child:" + e.target->name()); });
  handlers += parent->onTap.subscribe(&order, [&](PointerEvent&) { order.push_back("parent"); });
  handlers += stage.onTap.subscribe(&order, [&](PointerEvent&) { order.push_back("stage"); });

  stage.input().pointerDown(0, {10, 10}, 0);
  // The pointer moved 2 pixels each way since the press, little enough to remain a tap.
  stage.input().pointerUp(0, {12, 12}, 50);
  EXPECT_EQ(order, (std::vector<std::string>{"child:child", "parent", "stage"}));

  order.clear();
  stage.input().pointerDown(0, {10, 10}, 100);
  // The move goes 50 pixels from the press. The release is only 10 away, so the farthest point has
  // to be remembered, not just the last one.
  stage.input().pointerMove(0, {60, 10}, 120);
  stage.input().pointerUp(0, {20, 10}, 150);  // came back, but it was a drag
  EXPECT_TRUE(order.empty());
}
