/*
 * Settles whether the gate is on; a value for the run beats device and build.
 */
#include "gate/gate_setting.h"

#include "layout/screen_metrics.h"

namespace app {

bool isGrownUpsGateOn(const pf::DeviceCapabilities& device, bool isOnInBuild, std::optional<bool> forRun) {
  if (forRun) return *forRun;
  return isIosDevice(device) || isOnInBuild;
}

}  // namespace app
