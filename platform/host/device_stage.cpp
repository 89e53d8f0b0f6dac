#include "platform/host/device_stage.h"

#include <algorithm>
#include <cmath>

namespace pf {

DeviceStage deviceStageFor(const DeviceProfile& profile, std::optional<ScreenSizePx> screen) {
  ScreenSizePx held = screen.value_or(profile.screen);
  ScreenSizePx usable = held;
  if (!profile.hasFullScreenExtension && !profile.hasBarsOverApp) {
    Rect bounds = usableBounds(held, profile.systemBars);
    // Bars wider than a tiny --size screen still leave the app a pixel.
    usable = {std::max(1, int(std::lround(bounds.width))), std::max(1, int(std::lround(bounds.height)))};
  }
  if (usable.widthPx > usable.heightPx) return {{usable.heightPx, usable.widthPx}, true};
  return {usable, false};
}

}  // namespace pf
