#pragma once
// What the device says about itself: OS, processor family, language, screen.
#include <optional>
#include <string>

#include "platform/device/device_profile.h"

namespace pf {

class DeviceCapabilities {
 public:
  virtual ~DeviceCapabilities() = default;
  // E.g. "Android 13", "iPhone OS 17.1", "Windows 10"; apps look at the first characters.
  virtual std::string osName() const = 0;
  // "ARM" for every ARM processor, 32- or 64-bit; see processorFamily().
  virtual std::string processorFamily() const = 0;
  // The interface language code exactly as the device reports it ("en", "pt-BR", "zh-TW"...).
  virtual std::string languageCode() const = 0;
  // Full screen resolution in pixels.
  virtual ScreenSizePx screenResolution() const = 0;
  // The main screen less the system bars, in screen pixels.
  virtual Rect mainScreenUsableBounds() const = 0;
};

// Command-line overrides of what the profile reports; unset members keep the profile's value.
struct DeviceOverrides {
  std::optional<std::string> processorName;  // --arch; "machine": this machine's own (machine_processor.h)
  std::optional<std::string> languageCode;   // --lang, passed through verbatim
  std::optional<ScreenSizePx> screen;        // --size; the profile's system bars still apply
};

// Both hosts play a device profile, so one implementation serves the window and headless runs.
class ProfileDeviceCapabilities : public DeviceCapabilities {
 public:
  explicit ProfileDeviceCapabilities(const DeviceProfile& profile, const DeviceOverrides& overrides = {});

  std::string osName() const override { return profile_.osName; }
  std::string processorFamily() const override;
  std::string languageCode() const override { return profile_.languageCode; }
  ScreenSizePx screenResolution() const override { return profile_.screen; }
  Rect mainScreenUsableBounds() const override;

  // The profile with the overrides applied.
  const DeviceProfile& profile() const { return profile_; }

 private:
  DeviceProfile profile_;
};

}  // namespace pf
