#pragma once
// Whether links out of the app wait for a grown-up's answer.
#include <optional>

namespace pf {
class DeviceCapabilities;
}

namespace app {

// `forRun` (the program's --grown-ups-gate) decides when it is given. Otherwise the gate is on on
// iOS devices, whose store requires it of children's apps, and elsewhere as the build says
// (COOKING_GROWN_UPS_GATE, off by default).
bool isGrownUpsGateOn(const pf::DeviceCapabilities& device, bool isOnInBuild, std::optional<bool> forRun);

}  // namespace app
