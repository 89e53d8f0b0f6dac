#pragma once
// The stage a device gives the app, and how it lies on the device's screen. The app is
// portrait-only (as its package manifest declares), so a screen held sideways still gives it a
// portrait stage, shown turned a quarter on the screen.
#include <optional>

#include "platform/device/device_profile.h"

namespace pf {

struct DeviceStage {
  ScreenSizePx stage;     // what the app gets, in pixels: portrait, the part of the screen it may use
  bool isTurned = false;  // the screen is held sideways: the stage's top edge lies at its left edge

  // The stage's area as it lies on the screen held as it is: landscape when turned.
  ScreenSizePx shownArea() const { return isTurned ? ScreenSizePx{stage.heightPx, stage.widthPx} : stage; }
};

// The app may use the whole screen when the device can hide its system bars (immersive full
// screen) or draws them over the app; otherwise the screen less the bars. `screen` replaces the
// profile's screen size (--size); the profile's bars still apply.
DeviceStage deviceStageFor(const DeviceProfile& profile, std::optional<ScreenSizePx> screen = std::nullopt);

}  // namespace pf
