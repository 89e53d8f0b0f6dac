/*
 * Checks two ways of entering full screen, one with no window behind it and one that asks a host
 * callback to switch a real window. In both, a request reports whether it took effect, and
 * isImmersive follows the outcome and not the wish.
 */
#include "platform/device/full_screen.h"

#include <gtest/gtest.h>

#include "platform/device/window_full_screen.h"

using namespace pf;

namespace {

TEST(HeadlessFullScreen, FollowsRequestsOnlyWhereSupported) {
  for (bool isSupported : {true, false}) {
    HeadlessFullScreen fullScreen(isSupported);
    EXPECT_EQ(fullScreen.isSupported(), isSupported);
    EXPECT_EQ(fullScreen.setImmersive(true), isSupported);
    EXPECT_EQ(fullScreen.isImmersive(), isSupported);
    EXPECT_EQ(fullScreen.requestCount(), isSupported ? 1 : 0);
  }
}

TEST(WindowFullScreen, SwitchesTheWindowThroughTheHostsSwitch) {
  WindowFullScreen fullScreen(true);
  EXPECT_FALSE(fullScreen.setImmersive(true)) << "no window yet";
  bool isWindowFull = false;
  // Captured by reference, so flipping it later changes the answer of the switch already
  // installed.
  bool doesSwitchWork = false;
  fullScreen.setWindowSwitch([&](bool on) {
    if (doesSwitchWork) isWindowFull = on;
    return doesSwitchWork;
  });
  EXPECT_FALSE(fullScreen.setImmersive(true)) << "the window refused";
  EXPECT_FALSE(fullScreen.isImmersive());
  doesSwitchWork = true;
  EXPECT_TRUE(fullScreen.setImmersive(true));
  EXPECT_TRUE(isWindowFull);
  EXPECT_TRUE(fullScreen.isImmersive());
  fullScreen.noteWindowFullScreen(false);  // F11 in the window
  EXPECT_FALSE(fullScreen.isImmersive());
}

TEST(WindowFullScreen, IgnoresRequestsWithoutTheExtension) {
  WindowFullScreen fullScreen(false);
  int switches = 0;
  // The comma expression counts the call and then returns true, so the refusal below cannot come
  // from the switch.
  fullScreen.setWindowSwitch([&](bool) { return ++switches, true; });
  EXPECT_FALSE(fullScreen.setImmersive(true));
  EXPECT_EQ(switches, 0);
}

}  // namespace
