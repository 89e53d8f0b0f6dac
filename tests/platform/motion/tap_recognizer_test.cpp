/*
 * Checks which presses count as taps, with a single-tap and a double-tap recogniser listening to
 * the same dish and a counter for each. No frame is run: the tests move the clock by hand between
 * input events and read the counters straight after a lift, so recognition has to follow from the
 * events and their times alone.
 */
#include "platform/motion/tap_recognizer.h"

#include <gtest/gtest.h>

#include "motion_fixture.h"

using namespace pf;
using namespace pf::testing;

namespace {

class TapRecognizerTest : public MotionTest {
 protected:
  Ref<Container> dish = makeBox("dish", {0, 0, 1000, 1000});
  Ref<Container> bar = makeBox("bar", {0, 1500, 1000, 200});
  TapRecognizer singleTap{runtime, dish, {.tapsRequired = 1}};
  TapRecognizer doubleTap{runtime, dish, {.tapsRequired = 2}};
  int singles = 0, doubles = 0;
  Connections recording;

  TapRecognizerTest() {
    stage.addChild(dish);
    stage.addChild(bar);
    dish->addChild(makeBox("topping", {100, 100, 200, 200}));
    recording += singleTap.onRecognized.subscribe(this, [this](const TapGesture&) { ++singles; });
    recording += doubleTap.onRecognized.subscribe(this, [this](const TapGesture&) { ++doubles; });
  }
  // A press held `holdMs`, then released.
  void tapFor(Point p, double holdMs) {
    down(p);
    passMs(holdMs);
    up(p);
  }
};

TEST_F(TapRecognizerTest, SecondTapMustStartWithinTheGapAfterTheFirstEnds) {
  struct Case {
    double gapMs;
    int expectedDoubles, expectedSingles;
  };
  for (Case c : {Case{390, 1, 2}, Case{400, 1, 2}, Case{410, 0, 2}}) {
    SCOPED_TRACE(c.gapMs);
    singles = doubles = 0;
    tapFor({500, 500}, 80);
    // The gap runs from the first lift to the second press; 400 ms still pairs the taps and 410
    // does not.
    passMs(c.gapMs);
    tapFor({505, 503}, 80);
    EXPECT_EQ(doubles, c.expectedDoubles);
    EXPECT_EQ(singles, c.expectedSingles) << "every tap of a double tap is also a single tap";
    // Longer than the accepted gap, so the last tap cannot pair with the first one of the next
    // case.
    passMs(1000);
  }
}

TEST_F(TapRecognizerTest, ALateSecondTapStartsANewSequence) {
  tapFor({500, 500}, 80);
  passMs(410);
  tapFor({500, 500}, 80);
  // This gap follows the second tap, which was too late for the first but opens a sequence of its
  // own, so the second and third make the one double tap.
  passMs(390);
  tapFor({500, 500}, 80);
  EXPECT_EQ(doubles, 1);
}

TEST_F(TapRecognizerTest, WhatIsNotATap) {
  struct Case {
    const char* name;
    double holdMs;
    Point secondTapAt;  // the first lands at (500, 500)
    double fingerTravelPx;
    int expectedDoubles;
  };
  const Case cases[] = {
      {"taps of 1.5 s", 1500, {500, 500}, 0, 1},
      {"taps longer than 1.5 s", 1501, {500, 500}, 0, 0},
      {"second tap near the first", 80, {530, 520}, 0, 1},
      {"second tap far from the first", 80, {600, 500}, 0, 0},
      {"finger moving a few pixels", 80, {500, 500}, 6, 1},
      {"finger moving away", 80, {500, 500}, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doubles = 0;
    for (Point p : {Point{500, 500}, c.secondTapAt}) {
      down(p);
      // The hold is split so that the move falls in mid-press. Travel within a press and distance
      // between taps have separate limits: 30 px of travel spoils a tap, while a second tap about
      // 36 px from the first still pairs.
      passMs(c.holdMs / 2);
      move({p.x + c.fingerTravelPx, p.y});
      passMs(c.holdMs / 2);
      up({p.x + c.fingerTravelPx, p.y});
      passMs(100);
    }
    EXPECT_EQ(doubles, c.expectedDoubles);
    passMs(1000);
  }
}

TEST_F(TapRecognizerTest, SeesTouchesOnItsObjectAndChildrenOnly) {
  tapFor({150, 150}, 50);  // on the child
  EXPECT_EQ(singles, 1);
  tapFor({500, 1600}, 50);  // on the bar
  EXPECT_EQ(singles, 1);
}

TEST_F(TapRecognizerTest, SwitchedOffItIgnoresTapsAndForgetsTheSequence) {
  singleTap.setEnabled(false);
  tapFor({500, 500}, 50);
  EXPECT_EQ(singles, 0);
  EXPECT_EQ(doubles, 0);
  singleTap.setEnabled(true);
  passMs(100);
  tapFor({500, 500}, 50);
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(doubles, 1) << "the double-tap recogniser is independent";

  doubleTap.setEnabled(false);
  passMs(100);
  tapFor({500, 500}, 50);
  doubleTap.setEnabled(true);
  // The next press comes 250 ms after the last tap that doubleTap saw, within its gap, so the
  // count stays at 1 only if switching off also dropped earlier taps.
  passMs(100);
  tapFor({500, 500}, 50);
  EXPECT_EQ(doubles, 1) << "a tap made while off does not count";
}

TEST_F(TapRecognizerTest, ASecondFingerSpoilsTheTap) {
  down({500, 500}, 0);
  down({700, 700}, 1);
  // Neither this lift nor the first finger's may count, though both are short and still.
  up({700, 700}, 1);
  up({500, 500}, 0);
  EXPECT_EQ(singles, 0);
}

}  // namespace
