// Capture of a subtree into a bitmap: own coordinates, composited over the bitmap, cut at its edges.
#include "platform/render/capture.h"

#include <gtest/gtest.h>

#include "platform/display/bitmap_capture.h"
#include "render_fixture.h"

namespace pf::test {
namespace {

class CaptureTest : public RenderTest {
 protected:
  // zoom (scale 3, moved) > dish (own transform: moved, scale 2) > red square (10,10)-(30,30)
  void SetUp() override {
    RenderTest::SetUp();
    zoom_ = std::make_shared<Container>();
    zoom_->setPosition(100, 40);
    zoom_->setScale(3);
    dish_ = std::make_shared<Container>();
    dish_->setPosition(40, 30);
    dish_->setScale(2);
    dish_->setAlpha(0.25);
    dish_->addChild(makeRectShape({10, 10, 20, 20}, 0xFFFF0000));
    zoom_->addChild(dish_);
  }
  Ref<Container> zoom_, dish_;
};

TEST_F(CaptureTest, DrawsInTheSubtreesOwnCoordinatesOverWhatTheBitmapHolds) {
  BitmapData picture(60, 60, 0xFF0000FF);
  drawInto(picture, *dish_);
  EXPECT_EQ(picture.pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(picture.pixel(29, 29), 0xFFFF0000u);
  EXPECT_EQ(picture.pixel(9, 9), 0xFF0000FFu);    // the earlier fill stays around it
  EXPECT_EQ(picture.pixel(30, 30), 0xFF0000FFu);  // neither the dish's scale nor the zoom applies
  EXPECT_EQ(picture.pixel(45, 45), 0xFF0000FFu);
}

TEST_F(CaptureTest, ExtraMatrixComesAfterTheOwnCoordinatesAndTheEdgesCut) {
  BitmapData picture(40, 40, 0xFFFFFFFF);
  drawInto(picture, *dish_, Matrix{1, 0, 0, 1, 25, -5});
  EXPECT_EQ(picture.pixel(35, 5), 0xFFFF0000u);
  EXPECT_EQ(picture.pixel(39, 24), 0xFFFF0000u);  // cut at the right edge
  EXPECT_EQ(picture.pixel(34, 5), 0xFFFFFFFFu);
  EXPECT_EQ(picture.pixel(35, 25), 0xFFFFFFFFu);
}

TEST_F(CaptureTest, TranslucentContentCompositesInStraightAlpha) {
  auto glass = std::make_shared<Container>();
  glass->addChild(makeRectShape({0, 0, 10, 10}, 0x80FF0000));
  BitmapData overOpaque(10, 10, 0xFF0000FF);
  drawInto(overOpaque, *glass);
  uint32_t p = overOpaque.pixel(5, 5);
  EXPECT_EQ(alphaOf(p), 255);
  EXPECT_NEAR(red(p), 128, 2);
  EXPECT_NEAR(blue(p), 127, 2);

  // Over nothing the colour stays the colour drawn, with its own alpha (not darkened).
  BitmapData overClear(10, 10, 0x00000000);
  drawInto(overClear, *glass);
  p = overClear.pixel(5, 5);
  EXPECT_NEAR(alphaOf(p), 128, 1);
  EXPECT_GE(red(p), 253);
  EXPECT_EQ(green(p), 0);

  // Twice over nothing: 50% then 50% gives 75%, still pure red.
  drawInto(overClear, *glass);
  p = overClear.pixel(5, 5);
  EXPECT_NEAR(alphaOf(p), 191, 2);
  EXPECT_GE(red(p), 252);
}

TEST_F(CaptureTest, SvgLeafIsRasterisedAtTheCapturesScale) {
  auto drawing =
      makeSvg("half", {0, 0, 40, 40}, "<rect x=\"0\" y=\"0\" width=\"20\" height=\"40\" fill=\"#00ff00\"/>");
  auto holder = std::make_shared<Container>();
  auto shape = std::make_shared<Shape>(drawing);
  shape->setScale(2);
  holder->addChild(shape);
  BitmapData picture(100, 100, 0xFF000000);
  drawInto(picture, *holder);
  EXPECT_EQ(picture.pixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(picture.pixel(38, 78), 0xFF00FF00u);
  EXPECT_EQ(picture.pixel(42, 40), 0xFF000000u);
  EXPECT_EQ(picture.pixel(20, 82), 0xFF000000u);
}

// Premultiplied layer pixels over straight-alpha ones, each result worked out by hand and rounded to
// the nearest level (truncating would give one level less in each of these).
TEST(Composite, PremultipliedOverStraightRoundsToTheNearestLevel) {
  struct Case {
    uint32_t layer, base, expected;
  };
  const Case cases[] = {
      // Red at alpha 128 over opaque blue 200: blue 200 x (1 - 128/255) = 99.61 -> 100.
      {0x80800000, 0xFF0000C8, 0xFF800064},
      // Grey 100 at alpha 51 (premultiplied 20) over opaque grey 77: 20 + 77 x 0.8 = 81.6 -> 82.
      {0x33141414, 0xFF4D4D4D, 0xFF525252},
      // Alpha 64 over half-transparent green 90: out alpha 64 + 128 x (191/255) = 159.87 -> 160;
      // green (0 + 90 x 128/255 x 191/255) / (159.87/255) = 53.97 -> 54, red 64 / 0.627 = 102.08 -> 102.
      {0x40400000, 0x80005A00, 0xA0663600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.layer << " over " << c.base);
    BitmapData target(1, 1, c.base);
    compositePremultipliedOver(&c.layer, target);
    EXPECT_EQ(target.pixel(0, 0), c.expected) << std::hex << target.pixel(0, 0);
  }
}

// Three translucent, overlapping drawings: what a dish layer is made of.
Ref<Container> layeredDish() {
  auto dish = std::make_shared<Container>();
  const char* colours[] = {"#ff0000", "#00aa00", "#2244ff"};
  for (int i = 0; i < 3; ++i) {
    auto drawing = makeSvg("part" + std::to_string(i), {0, 0, 60, 60},
                           std::string("<circle cx=\"30\" cy=\"30\" r=\"28\" fill-opacity=\"0.7\" fill=\"") +
                               colours[i] + "\"/>");
    auto part = std::make_shared<Shape>(drawing);
    part->setPosition(10 + 25 * i, 15 + 10 * i);
    part->setScale(1.5);
    dish->addChild(part);
  }
  return dish;
}

TEST_F(CaptureTest, AKeptCaptureDrawsWhatADrawDoesAndMakesItsRastersOnce) {
  auto dish = layeredDish();
  BitmapData once(160, 120, 0x80FF9900);
  drawInto(once, *dish);

  auto capture = BitmapCapture::make(env_.get(), 160, 120);
  auto* kept = dynamic_cast<CaptureRenderer*>(capture.get());
  ASSERT_TRUE(kept) << "the render environment makes the renderer's capture";
  capture->prepare(*dish);  // returns at once; the rasters are made on a worker
  for (int i = 0; i < 3; ++i) {
    BitmapData picture(160, 120, 0x80FF9900);
    capture->draw(picture, *dish);
    EXPECT_EQ(picture.pixels(), once.pixels()) << "draw " << i;
  }
  EXPECT_EQ(kept->rastersMade(), 3) << "one raster per part, kept between draws";

  // A part that changes is drawn as it is now.
  dish->childAt(1)->setVisible(false);
  BitmapData changed(160, 120, 0x80FF9900), expected(160, 120, 0x80FF9900);
  capture->draw(changed, *dish);
  drawInto(expected, *dish);
  EXPECT_EQ(changed.pixels(), expected.pixels());
  EXPECT_NE(changed.pixels(), once.pixels());
}

TEST_F(CaptureTest, AKeptCaptureDrawsABitmapOfAnotherSizeTheSlowWay) {
  auto dish = layeredDish();
  auto capture = BitmapCapture::make(env_.get(), 160, 120);
  BitmapData small(50, 40, 0xFF000000), expected(50, 40, 0xFF000000);
  capture->draw(small, *dish);
  drawInto(expected, *dish);
  EXPECT_EQ(small.pixels(), expected.pixels());
}

}  // namespace
}  // namespace pf::test
