/*
 * Builds small trees of boxes and containers and checks the geometry they report against numbers
 * worked out by hand or from the object's own matrix. A box gets position, rotation or scale, then
 * joins a parent, and its extent is read back in a chosen space: its own, its parent's or the
 * stage's. Width and height are tested in both directions, read as an extent and set by changing a
 * scale. The last test leaves geometry and follows the order and ownership of children.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/shape.h"
#include "platform/display/stage.h"

using namespace pf;

namespace {
// The rectangle starts at the local origin, so a rotation turns the box about its top left corner;
// the expected numbers below rely on that.
Ref<Shape> box(double w, double h) {
  auto s = std::make_shared<Shape>();
  s->addRect({{0, 0, w, h}, 0xFF336699});
  return s;
}
void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-6);
  EXPECT_NEAR(r.y, y, 1e-6);
  EXPECT_NEAR(r.width, w, 1e-6);
  EXPECT_NEAR(r.height, h, 1e-6);
}
}  // namespace

TEST(Transform, ScaleInsideRotationMapsPointsAndBounds) {
  Stage stage(1080, 1920);
  auto outer = std::make_shared<Container>();
  outer->setPosition(100, 50);
  outer->setRotation(90);  // clockwise: +x of the child points down on screen
  auto inner = box(10, 20);
  inner->setScaleX(2);
  outer->addChild(inner);
  stage.addChild(outer);

  // Scale applies before rotation: (10, 0) becomes (20, 0), turns to (0, 20), and the outer
  // position moves it to (100, 70).
  Point p = inner->localToGlobal({10, 0});  // 20 px along the rotated x axis
  EXPECT_NEAR(p.x, 100, 1e-9);
  EXPECT_NEAR(p.y, 70, 1e-9);
  Point back = inner->globalToLocal(p);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);

  // The scaled 20 by 20 box turns to x -20..0 and y 0..20, then shifts by (100, 50), hence 80, 50.
  // Against `outer` only the scale counts, and against itself nothing does.
  expectRect(inner->bounds(&stage), 80, 50, 20, 20);
  expectRect(inner->bounds(outer.get()), 0, 0, 20, 20);
  expectRect(inner->bounds(inner.get()), 0, 0, 10, 20);
  EXPECT_NEAR(outer->width(), 20, 1e-9);  // rotated: the child's height lies along x
  EXPECT_NEAR(outer->height(), 20, 1e-9);
}

TEST(Transform, WidthSetOnRotatedChildGivesThatWidth) {
  auto parent = std::make_shared<Container>();
  auto child = box(100, 50);
  child->setRotation(30);
  parent->addChild(child);
  // Width mixes both sides: 300 = 100 * s * cos 30 + 50 * sin 30, so s is about 3.175. Scaling by
  // 300 over the old width of 111.6 would reach only about 258.
  child->setWidth(300);
  EXPECT_NEAR(child->width(), 300, 1e-6);
  EXPECT_NEAR(child->scaleY(), 1, 1e-12);  // only the x scale moves

  child->setHeight(200);
  EXPECT_NEAR(child->height(), 200, 1e-6);
}

// The extent of the four corners as the object's own matrix places them, worked out here.
Rect cornersInParent(const DisplayObject& obj, double w, double h) {
  Matrix m = obj.matrix();
  double xs[4], ys[4];
  const Point corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply(corners[i]);
    xs[i] = p.x, ys[i] = p.y;
  }
  double l = *std::min_element(xs, xs + 4), r = *std::max_element(xs, xs + 4);
  double t = *std::min_element(ys, ys + 4), b = *std::max_element(ys, ys + 4);
  return {l, t, r - l, b - t};
}

// Every angle, not only the right ones: bounds hold all four corners (a box turned 45 degrees is
// widest across its corners, which two diagonal corners alone would miss).
class RotatedBounds : public testing::TestWithParam<double> {};

TEST_P(RotatedBounds, HoldAllFourCorners) {
  auto parent = std::make_shared<Container>();
  auto child = box(100, 60);
  child->setPosition(30, 40);
  child->setRotation(GetParam());
  parent->addChild(child);
  const Rect expected = cornersInParent(*child, 100, 60);
  // A zero extent would let the comparisons below pass without testing a real box.
  ASSERT_GT(expected.width, 0);
  ASSERT_GT(expected.height, 0);
  const Rect b = child->bounds(parent.get());
  expectRect(b, expected.x, expected.y, expected.width, expected.height);
  EXPECT_NEAR(child->width(), expected.width, 1e-6);
  EXPECT_NEAR(child->height(), expected.height, 1e-6);
  expectRect(parent->bounds(parent.get()), expected.x, expected.y, expected.width, expected.height);
}

TEST_P(RotatedBounds, SetWidthAndSetHeightGiveThatExtentAcrossTheCorners) {
  auto parent = std::make_shared<Container>();
  // Two boxes, because a new x scale also changes the height of a rotated box; each setter starts
  // from scale 1.
  auto wide = box(100, 60), tall = box(100, 60);
  wide->setRotation(GetParam());
  tall->setRotation(GetParam());
  parent->addChild(wide);
  parent->addChild(tall);
  wide->setWidth(250);
  EXPECT_NEAR(cornersInParent(*wide, 100, 60).width, 250, 1e-6);
  tall->setHeight(300);
  EXPECT_NEAR(cornersInParent(*tall, 100, 60).height, 300, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotatedBounds, testing::Values(45.0, 10.0, -30.0, 135.0, 170.0, -100.0));

// No scale can widen nothing to 100, so the scale must stay at 1 and not come from a division by
// zero.
TEST(Transform, WidthOfEmptyObjectIsZeroAndSettingItIsANoOp) {
  auto empty = std::make_shared<Container>();
  empty->setWidth(100);
  EXPECT_EQ(empty->width(), 0);
  EXPECT_EQ(empty->scaleX(), 1);
}

TEST(Transform, HiddenChildrenCountInBoundsButNotInVisibleBounds) {
  auto c = std::make_shared<Container>();
  auto a = box(10, 10);
  auto b = box(10, 10);
  b->setPosition(90, 0);
  b->setVisible(false);
  c->addChild(a);
  c->addChild(b);
  // The hidden box spans x 90..100 and so stretches the width to 100.
  EXPECT_NEAR(c->width(), 100, 1e-9);
  expectRect(c->visibleBounds(c.get()), 0, 0, 10, 10);
}

TEST(Transform, ClipRectCutsBounds) {
  auto c = std::make_shared<Container>();
  c->addChild(box(500, 100));
  c->setClipRect(Rect{0, 0, 200, 100});
  EXPECT_NEAR(c->width(), 200, 1e-9);
}

TEST(Container, ChildOrderRestackAndReparent) {
  auto a = std::make_shared<Container>(), b = std::make_shared<Container>();
  auto x = box(1, 1), y = box(1, 1), z = box(1, 1);
  x->setName("x"), y->setName("y"), z->setName("z");
  a->addChild(x), a->addChild(y), a->addChild(z);
  // The order goes x, y, z, then z, x, y, and back to x, y, z once z is added again: the count
  // stays 3, so z ends at index 2.
  a->setChildIndex(z.get(), 0);
  EXPECT_EQ(a->childAt(0)->name(), "z");
  a->addChild(z);  // re-adding moves it on top
  EXPECT_EQ(a->childAt(2)->name(), "z");
  b->addChild(y);  // moves, leaves a
  EXPECT_EQ(a->numChildren(), 2);
  EXPECT_EQ(y->parent(), b.get());
  EXPECT_EQ(a->childByName("y"), nullptr);
  EXPECT_EQ(b->childByName("y"), y);
}
