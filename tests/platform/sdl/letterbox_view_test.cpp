// How the window shows the stage: fitted and centred, and turned a quarter when the device is held
// sideways; a point on the window and the stage point drawn there agree both ways.
#include "platform/sdl/letterbox_view.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {

void expectNear(Point actual, Point expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

TEST(LetterboxView, TurnedStageLiesWithItsTopAtTheLeftEdge) {
  // A 360 x 640 portrait stage in a 1280 x 720 landscape window: scale 2, no bars.
  LetterboxView view({360, 640}, {1280, 720}, {1280, 720}, true);
  EXPECT_DOUBLE_EQ(view.scale(), 2);
  Matrix m = view.stageToOutput();
  expectNear(m.apply(Point{0, 0}), {0, 720}, "the stage's top-left corner at the bottom-left");
  expectNear(m.apply(Point{360, 0}), {0, 0}, "its top-right corner at the top-left");
  expectNear(m.apply(Point{360, 640}), {1280, 0}, "its bottom-right corner at the top-right");
  for (Point p : {Point{10, 20}, Point{180, 320}, Point{359, 1}}) {
    Point onWindow = m.apply(p);
    expectNear(view.windowToStage(onWindow), p, "a click lands on the stage point drawn under it");
  }
  Rect area = view.stageAreaPx();
  EXPECT_DOUBLE_EQ(area.width, 1280);
  EXPECT_DOUBLE_EQ(area.height, 720);
}

TEST(LetterboxView, TurnedStageIsCentredBetweenBars) {
  // Turned, the stage lies 640 x 360; in a 1000 x 360 window it has bars of 180 px left and right.
  LetterboxView view({360, 640}, {1000, 360}, {1000, 360}, true);
  EXPECT_DOUBLE_EQ(view.scale(), 1);
  EXPECT_DOUBLE_EQ(view.stageAreaPx().x, 180);
  EXPECT_FALSE(view.isOnStage(view.windowToStage({100, 100})));
  expectNear(view.windowToStage({180, 360}), {0, 0}, "the stage's top-left at the area's bottom-left");
}

TEST(LetterboxView, FirstWindowTakesTheShapeTheStageLiesIn) {
  SizePx desktop{1920, 1080};
  EXPECT_EQ(initialWindowSize({1080, 1920}, desktop), (SizePx{547, 972}));
  EXPECT_EQ(initialWindowSize({1920, 1080}, desktop), (SizePx{1728, 972}));
  EXPECT_EQ(initialWindowSize({360, 640}, desktop), (SizePx{360, 640}));  // never larger than the stage
}

}  // namespace
