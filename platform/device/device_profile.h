#pragma once
// The devices the program can play: what each one reports about itself. Chosen with --device.
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"

namespace pf {

struct ScreenSizePx {
  int widthPx = 0;
  int heightPx = 0;
  bool operator==(const ScreenSizePx&) const = default;
};

// Space the system bars take from the screen's edges while they show.
struct SystemBarsPx {
  int top = 0, bottom = 0, left = 0, right = 0;
};

struct DeviceProfile {
  std::string name;                     // e.g. "android-phone"
  std::string osName;                   // as the device reports it, e.g. "Android 13"
  std::string processorName;            // the machine name the device reports, e.g. "aarch64"
  std::string languageCode;             // the interface language, as reported, e.g. "en"
  ScreenSizePx screen;                  // full screen resolution, portrait or landscape as held
  SystemBarsPx systemBars;              // the main screen's usable bounds are the screen less these
  bool hasFullScreenExtension = false;  // immersive mode can be requested
  bool hasBarsOverApp = false;          // the bars are drawn over the app (iOS), not beside it
};

// Every known profile, the default first.
const std::vector<DeviceProfile>& deviceProfiles();
const DeviceProfile& defaultDeviceProfile();
// The profile with this name, or nullptr.
const DeviceProfile* findDeviceProfile(std::string_view name);
// "android-phone, android-tablet, ..." for messages that list the choices.
std::string deviceProfileNames();

// The screen less the system bars, in screen pixels.
Rect usableBounds(ScreenSizePx screen, const SystemBarsPx& bars);

}  // namespace pf
