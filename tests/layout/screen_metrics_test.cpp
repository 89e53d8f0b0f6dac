// The rule that keeps the layout whole on every portrait shape: on a 16:9 phone it changes
// nothing; on a taller phone sizes stay those of a 16:9 screen of the same width; the dish
// screen's top row and anything fitted by the banner bands keep 8 dp clear of the banner.
#include "layout/screen_metrics.h"

#include <gtest/gtest.h>

#include "platform/display/shape.h"

namespace {

using app::BannerBands;
using app::ScreenMetrics;

struct ShapeCase {
  ScreenMetrics screen;
  double sizingHeight;
};

class SizingHeight : public testing::TestWithParam<ShapeCase> {};

TEST_P(SizingHeight, IsHButNoMoreThanA16By9ScreenOfThatWidthHas) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(app::sizingHeight(c.screen), c.sizingHeight);
  // A button sized by it on a tall phone is the size it has on 16:9.
  auto button = pf::makeRectangleContainer(170, 170);
  app::scaleToSizingHeight(*button, 0.08, c.screen);
  EXPECT_DOUBLE_EQ(button->height(), 0.08 * c.sizingHeight);
  EXPECT_DOUBLE_EQ(button->width(), 0.08 * c.sizingHeight);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SizingHeight,
                         testing::Values(ShapeCase{{1080, 1920}, 1920},    // 16:9, exactly
                                         ShapeCase{{1080, 2400}, 1920},    // 20:9
                                         ShapeCase{{720, 1600}, 1280},     // 20:9, small
                                         ShapeCase{{1440, 3200}, 2560},    // 20:9, QHD+
                                         ShapeCase{{1536, 2048}, 2048},    // 3:4: H
                                         ShapeCase{{1768, 2208}, 2208},    // a foldable: H
                                         ShapeCase{{1080, 1794}, 1794}));  // 16:9 less the bars: H

// The top row starts 0.1 H down unless the banner reaches within 8 dp of it; then it starts 8 dp
// below the banner. The 16:9 phone's banner (162 px) leaves it where it is.
TEST(TopRow, StartsClearOfATopBanner) {
  struct Case {
    ScreenMetrics screen;
    BannerBands banner;
    double rowY;
  };
  const Case cases[] = {
      {{1080, 1920}, {162, 0}, 192},                         // 16:9: 30 px clear already
      {{1080, 2400}, {162, 0}, 240},                         // 20:9
      {{1536, 2048}, {230.4, 0}, 230.4 + 8 * 1536 / 360.0},  // the tablet: pushed down
      {{1536, 2048}, {0, 230.4}, 204.8},                     // the banner at the bottom
      {{1536, 2048}, {}, 204.8},                             // no banner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.width);
    EXPECT_DOUBLE_EQ(0.1 * c.screen.height + app::topRowDrop(c.screen, c.banner), c.rowY);
  }
  EXPECT_EQ(app::topRowDrop({1080, 1920}, {162, 0}), 0);
}

// A panel centred on the screen is made smaller only as far as its content must to keep clear of
// the banner at either edge.
TEST(PanelScale, ShrinksOnlyAsFarAsTheBannerNeeds) {
  const ScreenMetrics tablet{1536, 2048};
  const double clearance = 8 * 1536 / 360.0;
  // Content from 716 above to 760 below the middle, as the more-apps panel's.
  EXPECT_DOUBLE_EQ(app::scaleClearOfBanners(1.0, -716, 760, 1024, tablet, {}), 1.0);
  const double underBottom = app::scaleClearOfBanners(1.2, -716, 760, 1024, tablet, {0, 230.4});
  EXPECT_DOUBLE_EQ(1024 + 760 * underBottom, 2048 - 230.4 - clearance);
  const double underTop = app::scaleClearOfBanners(1.2, -716, 760, 1024, tablet, {230.4, 0});
  EXPECT_DOUBLE_EQ(1024 - 716 * underTop, 230.4 + clearance);
  EXPECT_EQ(app::scaleClearOfBanners(1.01, -716, 760, 960, {1080, 1920}, {0, 162}), 1.01);
}

}  // namespace
