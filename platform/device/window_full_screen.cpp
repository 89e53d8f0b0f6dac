/*
 * Forwards immersive requests to the installed switch and records the state once it succeeds.
 */
#include "platform/device/window_full_screen.h"

namespace pf {

bool WindowFullScreen::setImmersive(bool isOn) {
  if (!isSupported_ || !windowSwitch_) return false;
  if (!windowSwitch_(isOn)) return false;
  isImmersive_ = isOn;
  return true;
}

}  // namespace pf
