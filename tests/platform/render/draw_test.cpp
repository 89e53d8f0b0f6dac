// Where leaves land on the target under transforms, clipping and alpha.
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace pf::test {
namespace {

// Builds a small stage with makeStage, adds display objects, renders with drawStage and checks
// single pixels of the returned bitmap. The background defaults to black, so 0xFF000000 means
// nothing visible was drawn there. Each makeStage call replaces the fixture's stage, surface and
// renderer, so a Stage reference from an earlier call must not be used again.
class DrawTest : public RenderTest {};

// A 10 x 10 opaque bitmap placed by a transform covers exactly the pixels the transform says.
struct TransformCase {
  const char* name;
  // Rotation is in degrees and turns x towards y: at (50,50), 90 maps local (x,y) to (50-y, 50+x),
  // so the square covers x 40 to 50, y 50 to 60.
  double x, y, scaleX, scaleY, rotation;
  // Stage coordinates, truncated to a pixel when read. In the last case local (5,5) lands at x =
  // 50 + 8.66 + 5 = 63.66, y = 50 + 5 - 8.66 = 46.34.
  Point inside[2];
  Point outside[2];
};

TEST_F(DrawTest, BitmapLeafLandsWhereItsTransformPutsIt) {
  const TransformCase cases[] = {
      {"moved", 20, 30, 1, 1, 0, {{20.5, 30.5}, {29.5, 39.5}}, {{19.5, 30.5}, {30.5, 39.5}}},
      {"scaled", 10, 10, 3, 2, 0, {{10.5, 10.5}, {39.5, 29.5}}, {{40.5, 15}, {20, 30.5}}},
      {"turned 90", 50, 50, 1, 1, 90, {{40.5, 50.5}, {49.5, 59.5}}, {{50.5, 55}, {45, 49.5}}},
      {"mirrored", 50, 50, -1, 1, 0, {{40.5, 50.5}, {49.5, 59.5}}, {{50.5, 55}, {39.5, 55}}},
      {"turned 30 and mirrored", 50, 50, 2, -2, 30, {{63.66, 46.34}, {65.86, 54.54}}, {{40, 60}, {45, 45}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stage& stage = makeStage(100, 100);
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, 0xFFFF0000));
    // Samples lie as close as half a pixel to an edge and are compared exactly, so blended edge
    // colours would fail.
    bitmap->setSmoothing(false);
    bitmap->setPosition(c.x, c.y);
    bitmap->setScaleX(c.scaleX);
    bitmap->setScaleY(c.scaleY);
    bitmap->setRotation(c.rotation);
    stage.addChild(bitmap);
    BitmapData out = drawStage();
    for (Point p : c.inside) EXPECT_EQ(out.pixel(int(p.x), int(p.y)), 0xFFFF0000u) << p.x << "," << p.y;
    for (Point p : c.outside) EXPECT_EQ(out.pixel(int(p.x), int(p.y)), 0xFF000000u) << p.x << "," << p.y;
  }
}

TEST_F(DrawTest, RotationInsideAStretchedParentIsDrawnSkewed) {
  Stage& stage = makeStage(100, 100);
  auto stretched = std::make_shared<Container>();
  stretched->setPosition(30, 30);
  stretched->setScaleX(2);
  auto turned = makeRectShape({0, 0, 20, 10}, 0xFF00FF00);
  turned->setRotation(30);
  stretched->addChild(turned);
  stage.addChild(stretched);
  BitmapData out = drawStage();
  Matrix m = turned->globalMatrix();
  // Dot product of the two transformed axes, zero while they are perpendicular. Here (a,b) is
  // (1.732, 0.5) and (c,d) is (-1, 0.866), giving about -1.3.
  ASSERT_GT(std::abs(m.a * m.c + m.b * m.d), 0.1);  // truly skewed
  for (Point local : {Point{3, 3}, Point{17, 7}, Point{10, 5}}) {
    Point p = m.apply(local);
    EXPECT_EQ(green(out.pixel(int(p.x), int(p.y))), 255) << local.x << "," << local.y;
  }
  for (Point local : {Point{10, 14}, Point{-4, 5}}) {
    Point p = m.apply(local);
    EXPECT_EQ(out.pixel(int(p.x), int(p.y)), 0xFF000000u) << local.x << "," << local.y;
  }
}

// The loading spinner turns 10 degrees a frame: a drawing at any angle is drawn, whole.
TEST_F(DrawTest, ADrawingTurnedByAnyAngleIsDrawn) {
  for (double degrees : {45.0, 10.0, 135.0, -80.0}) {
    SCOPED_TRACE(degrees);
    Stage& stage = makeStage(200, 200);
    // Centred on its own origin, so turning keeps the middle at (100,100); the half diagonal,
    // about 57, fits the stage.
    auto square = makeRectShape({-40, -40, 80, 80}, 0xFFFF0000);
    square->setPosition(100, 100);
    square->setRotation(degrees);
    stage.addChild(square);
    BitmapData picture = drawStage();
    EXPECT_EQ(picture.pixel(100, 100), 0xFFFF0000u);
    int redPixels = 0;
    for (uint32_t p : picture.pixels()) redPixels += red(p) > 127 ? 1 : 0;
    // The area of the square, give or take its anti-aliased edge.
    EXPECT_NEAR(redPixels, 80 * 80, 80 * 4 * 2);
  }
}

// Clip rects are in their container's own coordinates: the outer one covers 10 to 60 on the stage,
// the inner one 30 to 80, leaving 30 to 60. Pixel 59 is the last one drawn.
TEST_F(DrawTest, ClipRectCutsItsContentAndNestedClipsIntersect) {
  Stage& stage = makeStage(100, 100);
  auto outer = std::make_shared<Container>();
  outer->setPosition(10, 10);
  outer->setClipRect(Rect{0, 0, 50, 50});
  auto inner = std::make_shared<Container>();
  inner->setClipRect(Rect{20, 20, 60, 60});
  inner->addChild(makeRectShape({0, 0, 80, 80}, 0xFF0000FF));
  outer->addChild(inner);
  stage.addChild(outer);
  BitmapData out = drawStage();
  EXPECT_EQ(out.pixel(35, 35), 0xFF0000FFu);  // inside both
  EXPECT_EQ(out.pixel(25, 25), 0xFF000000u);  // outside the inner clip
  EXPECT_EQ(out.pixel(65, 65), 0xFF000000u);  // outside the outer clip
  EXPECT_EQ(out.pixel(59, 59), 0xFF0000FFu);
}

TEST_F(DrawTest, AlphaMultipliesDownTheTreeAndHiddenObjectsDrawNothing) {
  Stage& stage = makeStage(40, 20);
  auto half = std::make_shared<Container>();
  half->setAlpha(0.5);
  auto leaf = makeRectShape({0, 0, 10, 10}, 0xFFFFFFFF);
  leaf->setAlpha(0.5);
  half->addChild(leaf);
  auto hidden = makeRectShape({20, 0, 10, 10}, 0xFFFFFFFF);
  hidden->setVisible(false);
  stage.addChild(half);
  stage.addChild(hidden);
  BitmapData out = drawStage();
  // 0.5 * 0.5 of white over black is 255 * 0.25, about 64; the tolerance allows for rounding.
  EXPECT_NEAR(red(out.pixel(5, 5)), 64, 2);
  EXPECT_EQ(out.pixel(25, 5), 0xFF000000u);
}

TEST_F(DrawTest, RedrawIsNeededOnlyAfterAChange) {
  Stage& stage = makeStage(20, 20);
  auto leaf = makeRectShape({0, 0, 10, 10}, 0xFFFFFFFF);
  stage.addChild(leaf);
  EXPECT_TRUE(renderer_->needsRedraw(stage));
  drawStage();
  EXPECT_FALSE(renderer_->needsRedraw(stage));
  leaf->setX(3);
  EXPECT_TRUE(renderer_->needsRedraw(stage));
  // Settles the leaf's move first, so that the last check can only be answered by the background
  // change.
  drawStage();
  stage.backgroundColor = 0x123456;
  EXPECT_TRUE(renderer_->needsRedraw(stage));
}

TEST_F(DrawTest, OverlayLayersDrawAboveLaterContent) {
  Stage& stage = makeStage(20, 20);
  // Added before the stage's own child, so adding order alone would put red on top; green at (5,5)
  // shows that the overlay level decides.
  stage.overlay(Stage::OverlayLevel::System).addChild(makeRectShape({0, 0, 10, 10}, 0xFF00FF00));
  stage.addChild(makeRectShape({0, 0, 20, 20}, 0xFFFF0000));
  BitmapData out = drawStage();
  EXPECT_EQ(out.pixel(5, 5), 0xFF00FF00u);
  EXPECT_EQ(out.pixel(15, 15), 0xFFFF0000u);
}

}  // namespace
}  // namespace pf::test
