/*
 * Answers device questions from a private copy of a profile, into which the constructor writes the
 * overrides once, so later calls see one consistent device.
 */
#include "platform/device/device_capabilities.h"

#include "platform/device/machine_processor.h"
#include "platform/device/processor_family.h"

namespace pf {

ProfileDeviceCapabilities::ProfileDeviceCapabilities(const DeviceProfile& profile,
                                                     const DeviceOverrides& overrides)
    : profile_(profile) {
  if (overrides.processorName)
    profile_.processorName =
        *overrides.processorName == kMachineProcessor ? machineProcessorName() : *overrides.processorName;
  if (overrides.languageCode) profile_.languageCode = *overrides.languageCode;
  if (overrides.screen) profile_.screen = *overrides.screen;
}

std::string ProfileDeviceCapabilities::processorFamily() const {
  // The pf:: is needed because the member of the same name hides the free function that does the
  // mapping.
  return pf::processorFamily(profile_.processorName);
}

Rect ProfileDeviceCapabilities::mainScreenUsableBounds() const {
  return usableBounds(profile_.screen, profile_.systemBars);
}

}  // namespace pf
