/*
 * Records and counts immersive requests, refusing them where full screen is unsupported.
 */
#include "platform/device/full_screen.h"

namespace pf {

bool HeadlessFullScreen::setImmersive(bool isOn) {
  if (!isSupported_) return false;
  ++requestCount_;
  isImmersive_ = isOn;
  return true;
}

}  // namespace pf
