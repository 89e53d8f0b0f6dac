#include "platform/motion/kinetic_scroller.h"

#include <gtest/gtest.h>

#include "motion_fixture.h"

using namespace pf;
using namespace pf::testing;

namespace {

constexpr double kRowTopPx = 800;  // the container's y on the stage
constexpr double kRowMidPx = kRowTopPx + 100;
constexpr double kViewportWidthPx = 1080;

class KineticScrollerTest : public MotionTest {
 protected:
  Ref<Container> container = std::make_shared<Container>();
  KineticScroller scroller{runtime};

  KineticScrollerTest() {
    scroller.setScrollsHorizontally(true);
    scroller.setScrollsVertically(false);
    container->setName("holder");
    container->setY(kRowTopPx);
    stage.addChild(container);
  }
  void attach(Strip& strip, Rect viewport = {0, 0, kViewportWidthPx, 300}) {
    container->addChild(strip.row);
    scroller.attach(strip.row, container, viewport);
  }
  double scrollX(const Strip& strip) const { return strip.row->x(); }
  double rightEndX(const Strip& strip) const { return kViewportWidthPx - strip.widthPx(); }
  // Runs frames until the content rests, at most `limitMs`.
  void settle(double limitMs = 5000) {
    double endMs = nowMs() + limitMs;
    while (scroller.isMoving() && nowMs() < endMs) frame();
  }
  // The name of the item under stage x on the row.
  static std::string itemAt(const Strip& strip, double stageX) {
    double local = strip.row->globalToLocal({stageX, kRowMidPx}).x;
    return "item" + std::to_string(static_cast<int>(local / strip.pitchPx));
  }
};

TEST_F(KineticScrollerTest, DragScrollsWithTheFingerAndIsNeverATap) {
  // The short drag stays inside the router's tap slop: only the scroller can stop it being a tap.
  struct Case {
    double stepPx;
    int steps;
    double expectedScrollPx;  // finger travel after the drag began (the first step past 8 px)
  };
  for (Case c : {Case{4, 4, 4}, Case{20, 10, 180}}) {
    SCOPED_TRACE(c.stepPx * c.steps);
    Strip strip(20, 200);
    attach(strip);
    Point finger{500, kRowMidPx};
    down(finger);
    for (int i = 0; i < c.steps; ++i) {
      frame();
      finger.x -= c.stepPx;
      move(finger);
    }
    waitMs(200);  // held still: no fling
    up(finger);
    EXPECT_DOUBLE_EQ(scrollX(strip), -c.expectedScrollPx);
    EXPECT_EQ(strip.totalTaps(), 0);
    frames(3);
    EXPECT_FALSE(scroller.isMoving());
    scroller.detach();
  }
}

TEST_F(KineticScrollerTest, DragFromAGapBetweenItemsScrollsAndATapThereReachesNoItem) {
  Strip strip(20, 200);
  attach(strip);                    // a window 300 high over a row 200 high
  const Point gap{395, kRowMidPx};  // between item1 (200 to 390) and item2
  ASSERT_EQ(stage.hitTest(gap), scroller.window());
  tap(gap);
  frames(2);
  EXPECT_EQ(strip.totalTaps(), 0);
  EXPECT_DOUBLE_EQ(scrollX(strip), 0);

  swipe(gap, {gap.x - 300, gap.y}, 10);
  settle();
  EXPECT_LT(scrollX(strip), -250);
  EXPECT_EQ(strip.totalTaps(), 0);

  // Inside the window but below the row's band, a press is not the row's.
  const Point below{500, kRowTopPx + 250};
  EXPECT_NE(stage.hitTest(below), scroller.window());
  double before = scrollX(strip);
  swipe(below, {below.x - 300, below.y}, 10);
  settle();
  EXPECT_DOUBLE_EQ(scrollX(strip), before);
}

TEST_F(KineticScrollerTest, AnotherFingerCannotTapAnItemWhileTheRowIsDragged) {
  Strip strip(20, 200);
  attach(strip);
  down({500, kRowMidPx}, 0);
  frame();
  move({450, kRowMidPx}, 0);
  ASSERT_TRUE(scroller.isMoving());
  tap({800, kRowMidPx}, 1);
  EXPECT_EQ(strip.totalTaps(), 0);
}

TEST_F(KineticScrollerTest, MovementAlongAnAxisThatIsOffScrollsNothing) {
  Strip strip(20, 200);
  attach(strip);
  swipe({500, kRowMidPx}, {500, kRowMidPx + 150}, 5);
  frames(30);
  EXPECT_EQ(scrollX(strip), 0);
  EXPECT_EQ(strip.row->y(), 0);
  EXPECT_FALSE(scroller.isMoving());
}

TEST_F(KineticScrollerTest, ReleaseGlidesOnAndWithholdsTapsUntilStopped) {
  Strip strip(20, 200);
  attach(strip);
  swipe({900, kRowMidPx}, {600, kRowMidPx}, 5);  // 60 px a frame
  double releasedAtX = scrollX(strip);
  frames(10);
  ASSERT_TRUE(scroller.isMoving());
  EXPECT_LT(scrollX(strip), releasedAtX - 100) << "glides on with the release speed";

  // A tap on the gliding row reaches no item, and the finger stops the row.
  Point finger{540, kRowMidPx};
  tap(finger);
  EXPECT_EQ(strip.totalTaps(), 0);
  EXPECT_FALSE(scroller.isMoving());
  double caughtAtX = scrollX(strip);
  frames(10);
  EXPECT_EQ(scrollX(strip), caughtAtX);

  // Now still, the row passes the next tap to the item under the finger.
  std::string expected = itemAt(strip, finger.x);
  tap(finger);
  EXPECT_EQ(strip.totalTaps(), 1);
  EXPECT_EQ(strip.tapsByName[expected], 1);
}

TEST_F(KineticScrollerTest, GlideSlowsToAStopInsideTheRangeThenTapsGetThrough) {
  Strip strip(20, 200);
  attach(strip);
  swipe({900, kRowMidPx}, {600, kRowMidPx}, 5);
  double previousX = scrollX(strip), previousStepPx = 1e9;
  for (int i = 0; i < 30; ++i) {
    frame();
    double stepPx = previousX - scrollX(strip);
    EXPECT_LE(stepPx, previousStepPx + 1e-9) << "friction only slows it";
    previousX = scrollX(strip), previousStepPx = stepPx;
  }
  settle();
  ASSERT_FALSE(scroller.isMoving());
  EXPECT_LT(scrollX(strip), -300);
  EXPECT_GT(scrollX(strip), rightEndX(strip));

  Point finger{700, kRowMidPx};
  std::string expected = itemAt(strip, finger.x);
  tap(finger);
  EXPECT_EQ(strip.tapsByName[expected], 1);
}

// A glide's tail crawls on for a second or more at under a pixel a frame, which looks still, and so
// does a spring back's last few pixels: a tap there reaches the item under the finger and stops
// the row, while a tap during the visible part of the motion only catches the row, and so does one
// at the turn of a row flung past its end, still far out and about to spring back fast.
TEST_F(KineticScrollerTest, ATapOnARowThatHasSlowedToACrawlReachesItsItem) {
  const double crawl = KineticScrollerOptions{}.tapThroughSpeedPxPerMs * kFrameMs;
  const Point finger{540, kRowMidPx};
  for (bool isPastTheEnd : {false, true}) {
    SCOPED_TRACE(isPastTheEnd ? "flung past the right end" : "gliding");
    // A short row flung hard glides past its right end and springs back.
    Strip strip(isPastTheEnd ? 8 : 20, 200);
    attach(strip);
    swipe({900, kRowMidPx}, {600, kRowMidPx}, 5);
    auto pastTheEndPx = [&] { return std::max(0.0, rightEndX(strip) - scrollX(strip)); };
    // Frames until the row barely moves, at most `mostPastTheEndPx` past its end.
    auto runUntilStill = [&](double mostPastTheEndPx) {
      double previousX = scrollX(strip);
      for (int frameCount = 1;; ++frameCount) {
        frame();
        const double stepPx = std::abs(scrollX(strip) - previousX);
        previousX = scrollX(strip);
        if (stepPx < crawl && pastTheEndPx() <= mostPastTheEndPx) return frameCount;
        if (!scroller.isMoving() || frameCount > 600) return -1;
      }
    };
    if (isPastTheEnd) {
      ASSERT_GT(runUntilStill(1e9), 0);
      ASSERT_GT(pastTheEndPx(), 20) << "at the turn, far past the end";
      tap(finger);
      EXPECT_EQ(strip.totalTaps(), 0) << "the turn only catches the row";
      ASSERT_TRUE(scroller.isMoving()) << "let go, it springs back";
    }
    const int framesToStill = runUntilStill(isPastTheEnd ? 3 : 0);
    EXPECT_GT(framesToStill, 3);
    ASSERT_TRUE(scroller.isMoving()) << "still crawling";
    const std::string expected = itemAt(strip, finger.x);
    tap(finger);
    EXPECT_EQ(strip.totalTaps(), 1);
    EXPECT_EQ(strip.tapsByName[expected], 1);
    settle();
    EXPECT_GE(scrollX(strip), rightEndX(strip) - 1e-9);
    EXPECT_LE(scrollX(strip), 1e-9) << "inside its range";
  }
}

TEST_F(KineticScrollerTest, BouncesBackInsideTheRangeFromPastEitherEnd) {
  struct Case {
    const char* name;
    bool startsAtRightEnd;
    double fromX, toX;
    int steps;
    bool holdsBeforeRelease;  // a drag past the end, or a fling through it
  };
  const Case cases[] = {
      {"dragged past the left end", false, 200, 600, 10, true},
      {"dragged past the right end", true, 900, 500, 10, true},
      {"flung past the left end", false, 200, 500, 3, false},
      {"flung past the right end", true, 900, 600, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strip strip(20, 200);
    attach(strip);
    if (c.startsAtRightEnd) scroller.jumpToRightEnd();
    double endX = c.startsAtRightEnd ? rightEndX(strip) : 0;
    double outward = c.toX > c.fromX ? 1 : -1;  // the side past the end

    down({c.fromX, kRowMidPx});
    double overshootPx = 0;
    for (int i = 1; i <= c.steps; ++i) {
      frame();
      move({c.fromX + (c.toX - c.fromX) * i / c.steps, kRowMidPx});
      overshootPx = std::max(overshootPx, outward * (scrollX(strip) - endX));
    }
    if (c.holdsBeforeRelease) {
      double fingerTravelPx = std::abs(c.toX - c.fromX);
      EXPECT_GT(overshootPx, 0);
      EXPECT_LT(overshootPx, fingerTravelPx) << "past the end the row lags the finger";
      waitMs(200);
    }
    up({c.toX, kRowMidPx});
    while (scroller.isMoving() && nowMs() < 60000) {
      frame();
      overshootPx = std::max(overshootPx, outward * (scrollX(strip) - endX));
    }
    EXPECT_GT(overshootPx, 1);
    EXPECT_LT(overshootPx, kViewportWidthPx / 2);
    EXPECT_FALSE(scroller.isMoving());
    EXPECT_DOUBLE_EQ(scrollX(strip), endX);
    scroller.detach();
  }
}

TEST_F(KineticScrollerTest, JumpsToEitherEndAtOnce) {
  Strip strip(20, 200);
  attach(strip);
  scroller.jumpToRightEnd();
  EXPECT_DOUBLE_EQ(scrollX(strip), rightEndX(strip));
  EXPECT_DOUBLE_EQ(strip.row->bounds(nullptr).right(), kViewportWidthPx) << "right edges meet";
  EXPECT_FALSE(scroller.isMoving());
  scroller.jumpToLeftEnd();
  EXPECT_DOUBLE_EQ(scrollX(strip), 0);
}

TEST(KineticScrollerGlideDuration, OneSecondOrFivePixelsAMillisecond) {
  struct Case {
    double distancePx, durationMs;
  };
  for (Case c : {Case{0, 1000}, Case{5000, 1000}, Case{5005, 1001}, Case{10000, 2000}}) {
    EXPECT_DOUBLE_EQ(KineticScroller::glideToLeftDurationMs(c.distancePx), c.durationMs) << c.distancePx;
  }
}

TEST_F(KineticScrollerTest, GlidesToTheLeftEndSteadilyInTheRuleDuration) {
  struct Case {
    int items;
    double expectedDurationMs;
  };
  // 8 items: 1590 px wide, 510 px to travel; 60 items: 11990 px wide, 10910 px to travel.
  for (Case c : {Case{8, 1000}, Case{60, 10910.0 / 5}}) {
    SCOPED_TRACE(c.items);
    Strip strip(c.items, 200);
    attach(strip);
    scroller.jumpToRightEnd();
    double startX = scrollX(strip);
    double startMs = nowMs();
    scroller.glideToLeftEnd();
    while (scroller.isMoving()) {
      frame();
      double share = std::min(1.0, (nowMs() - startMs) / c.expectedDurationMs);
      ASSERT_NEAR(scrollX(strip), startX * (1 - share), 1e-6) << "steady speed";
    }
    EXPECT_GE(nowMs() - startMs, c.expectedDurationMs - 1e-6);
    EXPECT_LT(nowMs() - startMs, c.expectedDurationMs + kFrameMs);
    EXPECT_EQ(scrollX(strip), 0);
    scroller.detach();
  }
}

TEST_F(KineticScrollerTest, TapsAreWithheldWhileItGlidesToTheLeftEnd) {
  Strip strip(20, 200);
  attach(strip);
  scroller.jumpToRightEnd();
  scroller.glideToLeftEnd();
  frames(10);
  tap({540, kRowMidPx});
  EXPECT_EQ(strip.totalTaps(), 0);
  EXPECT_FALSE(scroller.isMoving()) << "the finger caught it";
}

TEST_F(KineticScrollerTest, ContentShowsThroughAWindowAtItsOwnPosition) {
  Strip strip(20, 200);
  strip.row->setPosition(30, 20);
  attach(strip, {0, 0, 500, 300});
  Container* window = scroller.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parent(), container.get());
  EXPECT_DOUBLE_EQ(window->x(), 30);
  EXPECT_DOUBLE_EQ(window->y(), 20);
  ASSERT_TRUE(window->clipRect());
  EXPECT_DOUBLE_EQ(window->clipRect()->width, 500);
  EXPECT_DOUBLE_EQ(window->clipRect()->height, 300);

  Rect seen = container->visibleBounds(&stage);
  EXPECT_DOUBLE_EQ(seen.x, 30);
  EXPECT_DOUBLE_EQ(seen.width, 500);
  // item0 (stage x 30..220) is inside the window; item3 (630..820) is cut off and takes no hits.
  EXPECT_EQ(stage.hitTest({100, kRowTopPx + 120}), strip.row->childByName("item0").get());
  DisplayObject* outside = stage.hitTest({700, kRowTopPx + 120});
  EXPECT_FALSE(strip.row->contains(outside));
}

TEST_F(KineticScrollerTest, DetachShowsTheContentWholeWhereItWasAndStopsListening) {
  auto below = makeBox("below", {0, 0, 10, 10});
  auto above = makeBox("above", {0, 0, 10, 10});
  container->addChild(below);
  Strip strip(20, 200);
  attach(strip, {0, 0, 500, 300});
  container->addChild(above);
  swipe({400, kRowMidPx}, {100, kRowMidPx}, 5);
  frames(5);
  ASSERT_TRUE(scroller.isMoving());
  double seenX = scroller.window()->x() + scrollX(strip);

  scroller.detach();
  EXPECT_FALSE(scroller.isAttached());
  EXPECT_EQ(container->numChildren(), 3) << "the window is gone";
  EXPECT_EQ(container->childIndex(strip.row.get()), 1);
  EXPECT_DOUBLE_EQ(strip.row->x(), seenX);
  EXPECT_DOUBLE_EQ(strip.row->bounds(container.get()).width, strip.widthPx()) << "shown whole";
  Point farRight{1000, kRowMidPx};
  EXPECT_TRUE(strip.row->contains(stage.hitTest(farRight)));

  frames(10);
  EXPECT_DOUBLE_EQ(strip.row->x(), seenX) << "no more frames";
  swipe({600, kRowMidPx}, {300, kRowMidPx}, 5);
  frames(10);
  EXPECT_DOUBLE_EQ(strip.row->x(), seenX) << "no more input";
  tap(farRight);
  EXPECT_EQ(strip.totalTaps(), 1) << "taps reach the items directly";
}

}  // namespace
