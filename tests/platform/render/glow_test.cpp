// The outer glow: a halo of the filter's colour around the drawn shape, under it.
#include "platform/render/glow.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace pf::test {
namespace {

TEST(BoxBlur, SpreadsEvenlyOverTheBoxAndKeepsTheTotal) {
  CoverageImage line{.width = 9, .height = 1, .alpha = {0, 0, 0, 0, 255, 0, 0, 0, 0}};
  boxBlur(line, 1, 0, 1);
  EXPECT_EQ(line.alpha, (std::vector<uint8_t>{0, 0, 0, 85, 85, 85, 0, 0, 0}));
  boxBlur(line, 1, 0, 1);  // a second pass widens it again
  EXPECT_EQ(line.alpha, (std::vector<uint8_t>{0, 0, 28, 57, 85, 57, 28, 0, 0}));
}

class GlowTest : public RenderTest {
 protected:
  // A red square (80,80)-(120,120) on black, optionally inside a container that carries the glow.
  BitmapData drawSquare(std::vector<GlowFilter> filters, bool onContainer = false) {
    Stage& stage = makeStage(200, 200);
    auto square = makeRectShape({0, 0, 40, 40}, 0xFFFF0000);
    if (onContainer) {
      auto holder = std::make_shared<Container>();
      holder->setPosition(80, 80);
      holder->addChild(square);
      holder->setFilters(std::move(filters));
      stage.addChild(holder);
    } else {
      square->setPosition(80, 80);
      square->setFilters(std::move(filters));
      stage.addChild(square);
    }
    return drawStage();
  }
  static GlowFilter white(double strength = 2, double alpha = 1) {
    return {.color = 0xFFFFFF, .alpha = alpha, .blurX = 8, .blurY = 8, .strength = strength, .quality = 1};
  }
};

TEST_F(GlowTest, HaloSurroundsTheShapeAndFadesOut) {
  for (bool onContainer : {false, true}) {
    SCOPED_TRACE(onContainer ? "on a container" : "on the leaf");
    BitmapData out = drawSquare({white()}, onContainer);
    EXPECT_EQ(out.pixel(100, 100), 0xFFFF0000u);  // the shape covers its own halo
    uint32_t near = out.pixel(78, 100), farther = out.pixel(76, 100);
    EXPECT_GT(green(near), 100);
    EXPECT_EQ(green(near), blue(near));  // the filter's colour
    EXPECT_LT(green(farther), green(near));
    EXPECT_EQ(out.pixel(70, 100), 0xFF000000u);  // beyond the blur's reach
    EXPECT_EQ(out.pixel(100, 60), 0xFF000000u);
  }
}

TEST_F(GlowTest, NoFilterNoHaloAndAlphaScalesIt) {
  EXPECT_EQ(drawSquare({}).pixel(78, 100), 0xFF000000u);
  int full = green(drawSquare({white(1, 1.0)}).pixel(78, 100));
  int half = green(drawSquare({white(1, 0.5)}).pixel(78, 100));
  EXPECT_GT(full, 20);
  EXPECT_NEAR(half, full / 2.0, 2);
}

TEST_F(GlowTest, HaloIsMadeOnceWhileNothingChanges) {
  Stage& stage = makeStage(200, 200);
  auto square = makeRectShape({0, 0, 40, 40}, 0xFFFF0000);
  square->setFilters({white()});
  stage.addChild(square);
  drawStage();
  square->setPosition(30, 30);  // moving does not change the halo
  drawStage();
  EXPECT_EQ(renderer_->drawer().stats().glowsMade, 1);
  square->addRect({{40, 0, 10, 10}, 0xFF00FF00});
  drawStage();
  EXPECT_EQ(renderer_->drawer().stats().glowsMade, 2);
}

}  // namespace
}  // namespace pf::test
