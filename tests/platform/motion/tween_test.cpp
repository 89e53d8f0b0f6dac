/*
 * Checks the easing curves on their own, then tweens that advance when the runtime runs a frame.
 * Where exact times matter, the tests move the clock and run one frame by hand; elsewhere they use
 * whole frames. Values are read back from the tweened object or from a variable the tween's
 * callback writes, and completions are counted through a subscription.
 */
#include "platform/motion/tween.h"

#include <gtest/gtest.h>

#include "motion_fixture.h"

using namespace pf;
using namespace pf::testing;

namespace {

class TweenTest : public MotionTest {};

TEST(Easing, CurvesAtKnownPoints) {
  struct Case {
    Easing easing;
    double progress, eased;
  };
  const Case cases[] = {
      {Easing::Linear, 0, 0},
      {Easing::Linear, 0.25, 0.25},
      {Easing::Linear, 1, 1},
      {Easing::SineInOut, 0, 0},
      {Easing::SineInOut, 0.25, 0.1464466},
      {Easing::SineInOut, 0.5, 0.5},
      {Easing::SineInOut, 0.75, 0.8535534},
      {Easing::SineInOut, 1, 1},
      {Easing::SineInOut, 2, 1},
  };
  // Progress past the end must hold at the target, as the case with progress 2 shows.
  for (const Case& c : cases) EXPECT_NEAR(ease(c.easing, c.progress), c.eased, 1e-6) << c.progress;
}

TEST_F(TweenTest, MovesAPropertyToItsTargetOnTheClockAndCompletesOnce) {
  auto bar = std::make_shared<Container>();
  bar->setY(1920);
  stage.addChild(bar);
  auto slide =
      Tween::to(runtime, bar, &DisplayObject::y, &DisplayObject::setY, 1536, {600, Easing::SineInOut});
  int completions = 0;
  Connection completing = slide->onComplete.subscribe(this, [&] { ++completions; });

  // Steps of 300, 299 and 1 ms put frames at exactly 300, 599 and 600 ms, which whole frames of
  // 1000/60 ms could not do. Halfway, y is 1920 - 384 x 0.5 = 1728.
  passMs(300);
  runtime.runFrame();
  EXPECT_DOUBLE_EQ(bar->y(), 1920 + (1536 - 1920) * 0.5) << "sine in-out is halfway at half time";
  passMs(299);
  runtime.runFrame();
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(slide->isRunning());
  passMs(1);
  runtime.runFrame();
  EXPECT_EQ(bar->y(), 1536);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(slide->isRunning());
  frames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ManyRunAtOnceWithoutAnyoneHoldingThem) {
  std::vector<double> values(5, 0);
  int completions = 0;
  Connections completing;
  for (int i = 0; i < 5; ++i) {
    // The local reference goes at the end of each pass, so a running tween must be kept alive by
    // something other than its caller.
    auto t = Tween::fromTo(runtime, 0, 100, [&values, i](double v) { values[i] = v; },
                           {100.0 * (i + 1), Easing::Linear});
    completing += t->onComplete.subscribe(&values, [&] { ++completions; });
  }
  // The durations are 100 to 500 ms, so at 100 ms the first tween is done, the second is halfway
  // and the fourth is at a quarter.
  passMs(100);
  runtime.runFrame();
  EXPECT_DOUBLE_EQ(values[0], 100);
  EXPECT_DOUBLE_EQ(values[1], 50);
  EXPECT_DOUBLE_EQ(values[3], 25);
  waitMs(500);
  EXPECT_EQ(values, std::vector<double>(5, 100));
  EXPECT_EQ(completions, 5);
}

TEST_F(TweenTest, StoppedOrOrphanedTweensEndWithoutCompleting) {
  auto kept = std::make_shared<Container>();
  auto doomed = std::make_shared<Container>();
  auto stopped = Tween::to(runtime, kept, &DisplayObject::x, &DisplayObject::setX, 100, {200});
  auto orphaned = Tween::to(runtime, doomed, &DisplayObject::alpha, &DisplayObject::setAlpha, 0, {200});
  int completions = 0;
  Connections completing;
  completing += stopped->onComplete.subscribe(this, [&] { ++completions; });
  completing += orphaned->onComplete.subscribe(this, [&] { ++completions; });
  frame();
  stopped->stop();
  double stoppedAtX = kept->x();
  doomed.reset();  // destroyed while tweened
  // Twice the tween duration, so either tween would have completed by now had it kept running.
  waitMs(400);
  EXPECT_EQ(kept->x(), stoppedAtX);
  EXPECT_FALSE(orphaned->isRunning());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ZeroDurationWritesTheTargetOnTheNextFrame) {
  double value = 3;
  auto t = Tween::fromTo(runtime, 3, 7, [&](double v) { value = v; }, {0});
  bool isComplete = false;
  // Subscribing after the tween is made is early enough even with no duration, because the write
  // and the completion wait for the next frame.
  Connection completing = t->onComplete.subscribe(this, [&] { isComplete = true; });
  EXPECT_EQ(value, 3);
  frame();
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(isComplete);
}

}  // namespace
