// The dish texts are read in the background; a dish that asks before they arrive waits for them.
#include "localisation/dish_text_source.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/files/asset_source.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace {

// The source tree's assets folder holds the shipped resource where an installation does.
const pf::Assets kShipped = pf::assetFolder(std::filesystem::path(COOKING_SOURCE_DIR) / "assets");

// The stage and the clock come before the runtime because members are built in the order of
// declaration, and the runtime is built from both.
struct Frames {
  pf::Stage stage{100, 100};
  pf::VirtualClock clock;
  pf::Runtime runtime{stage, clock};
  // Waiting lets the read finish, and the frame then hands its result over; the tests need both
  // steps in this order.
  void runUntilWorkArrives() {
    runtime.waitForBackgroundWork();
    runtime.runFrame();
  }
};

}  // namespace

TEST(DishTextSource, AWaiterRunsOnceTheTextsArriveAndLaterOnesAtOnce) {
  Frames f;
  app::DishTextSource source(f.runtime, kShipped);
  int early = 0, late = 0, cancelled = 0;
  pf::Connection earlyWait = source.whenReady(&early, [&] { ++early; });
  pf::Connection cancelledWait = source.whenReady(&cancelled, [&] { ++cancelled; });
  cancelledWait.disconnect();
  EXPECT_EQ(source.book(), nullptr);
  EXPECT_EQ(early, 0);
  f.runUntilWorkArrives();
  ASSERT_NE(source.book(), nullptr);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(source.book()->textsFor("burgerThumb", "de").categoryLabels.at(1), "Pastetchen");
  pf::Connection lateWait = source.whenReady(&late, [&] { ++late; });
  EXPECT_EQ(late, 1);
  EXPECT_FALSE(lateWait.isConnected()) << "nothing left to wait for";
  f.runUntilWorkArrives();
  EXPECT_EQ(early, 1);
}

TEST(DishTextSource, AReadArrivingAfterTheSourceIsGoneTouchesNothing) {
  Frames f;
  int calls = 0;
  pf::Connection held;  // outlives the source
  {
    app::DishTextSource source(f.runtime, kShipped);
    held = source.whenReady(&calls, [&] { ++calls; });
  }
  f.runUntilWorkArrives();
  EXPECT_EQ(calls, 0);
}
