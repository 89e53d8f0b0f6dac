/*
 * Drives two fingers across a stage and checks what a pinch reports from landing to lift. The
 * fixture watches a dish that has a child on it, leaves a bar unwatched, and copies the reports
 * into three vectors by kind, which the tests read once the fingers have moved.
 */
#include "platform/motion/pinch_recognizer.h"

#include <gtest/gtest.h>

#include "motion_fixture.h"

using namespace pf;
using namespace pf::testing;

namespace {

class PinchRecognizerTest : public MotionTest {
 protected:
  Ref<Container> dish = makeBox("dish", {0, 0, 1000, 1000});
  Ref<Container> bar = makeBox("bar", {0, 1500, 1000, 200});
  PinchRecognizer pinch{runtime, dish};
  std::vector<PinchReport> began, changed, ended;
  Connections recording;

  PinchRecognizerTest() {
    stage.addChild(dish);
    stage.addChild(bar);
    dish->addChild(makeBox("topping", {100, 100, 300, 300}));
    recording += pinch.onBegan.subscribe(this, [this](const PinchReport& r) { began.push_back(r); });
    recording += pinch.onChanged.subscribe(this, [this](const PinchReport& r) { changed.push_back(r); });
    recording += pinch.onEnded.subscribe(this, [this](const PinchReport& r) { ended.push_back(r); });
  }
  // Each factor is relative to the report before it, so the product comes to end spread over
  // landing spread. The opening report already carries the change since the landing, so it has to
  // be included.
  double productOfFactors() const {
    double product = 1;
    for (auto& r : began) product *= r.scaleFactor;
    for (auto& r : changed) product *= r.scaleFactor;
    return product;
  }
};

TEST_F(PinchRecognizerTest, FactorsMultiplyToTheTotalSpread) {
  struct Case {
    const char* name;
    double endHalfSpreadPx;  // fingers start 100 px either side of (500, 500)
  };
  for (Case c : {Case{"spreading", 300}, Case{"closing", 25}, Case{"out and back", 100}}) {
    SCOPED_TRACE(c.name);
    began.clear(), changed.clear(), ended.clear();
    down({400, 500}, 0);
    down({600, 500}, 1);
    // Out to 250 either side first, then to the end spread, one finger after the other.
    std::vector<double> halfSpreads;
    for (int i = 1; i <= 10; ++i) halfSpreads.push_back(100 + 15.0 * i);
    // For "closing" the half spread climbs from 115 to 250, then falls from 227.5 to 25, and the
    // factors must multiply to 25 / 100 = 0.25.
    for (int i = 1; i <= 10; ++i) halfSpreads.push_back(250 + (c.endHalfSpreadPx - 250) * i / 10);
    for (double half : halfSpreads) {
      frame();
      move({500 - half, 500}, 0);
      move({500 + half, 500}, 1);
    }
    up({500 + c.endHalfSpreadPx, 500}, 1);
    up({500 - c.endHalfSpreadPx, 500}, 0);

    ASSERT_EQ(began.size(), 1u);
    EXPECT_GT(changed.size(), 10u);
    EXPECT_NEAR(productOfFactors(), c.endHalfSpreadPx / 100, 1e-9);
    EXPECT_NEAR(changed.back().stagePoint.x, 500, 1e-9) << "centred once both fingers have moved";
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(pinch.isPinching());
  }
}

TEST_F(PinchRecognizerTest, ReportsTheMidpointInStageCoordinates) {
  dish->setPosition(50, 20);
  dish->setScale(0.5);
  // The dish now covers (50, 20) to (550, 520) on the stage, so both fingers land on it. In its
  // own coordinates the final midpoint would be (420, 600), not (260, 320).
  down({200, 200}, 0);
  down({300, 400}, 1);
  move({320, 440}, 1);
  ASSERT_EQ(began.size(), 1u);
  EXPECT_DOUBLE_EQ(began[0].stagePoint.x, 260);
  EXPECT_DOUBLE_EQ(began[0].stagePoint.y, 320);
}

TEST_F(PinchRecognizerTest, RestingFingersAreNoPinchUntilTheSpreadChanges) {
  down({400, 500}, 0);
  down({600, 500}, 1);
  move({404, 500}, 0);
  // The spread is now about 192 px against 200 at the landing, too small a change to begin a
  // pinch.
  move({596, 503}, 1);
  EXPECT_TRUE(began.empty());
  move({380, 500}, 0);
  EXPECT_EQ(began.size(), 1u);
  EXPECT_NEAR(began[0].scaleFactor, std::hypot(216, 3) / 200, 1e-12) << "measured from the landing";
}

TEST_F(PinchRecognizerTest, FingersLandingElsewhereAreNotSeen) {
  down({500, 500}, 0);   // on the dish
  down({500, 1600}, 1);  // on the bar
  // The fingers draw 200 px further apart in all, but one of them landed on the bar.
  move({500, 1700}, 1);
  move({500, 400}, 0);
  EXPECT_TRUE(began.empty());
}

}  // namespace
