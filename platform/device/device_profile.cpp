#include "platform/device/device_profile.h"

namespace pf {

namespace {
// Bars at a typical density: the Android navigation bar is 48 dp (126 px on a 1080-wide phone at
// 2.625 px a dp, 96 px on the tablets and the small phone at 2, 168 px at 3.5, on the right edge in
// landscape); the iOS status area is 47 pt at 3x.
std::vector<DeviceProfile> makeProfiles() {
  return {
      {"android-phone", "Android 13", "aarch64", "en", {1080, 1920}, {0, 126, 0, 0}, true},
      {"android-tablet", "Android 13", "aarch64", "en", {1536, 2048}, {0, 96, 0, 0}, true},
      // The shapes most phones sold lately have: 20:9 at full HD, a small one at HD+ (a 32-bit
      // system on a 64-bit processor, as budget phones report) and one at QHD+.
      {"android-phone-20-9", "Android 14", "aarch64", "en", {1080, 2400}, {0, 126, 0, 0}, true},
      {"android-phone-small", "Android 12", "armv8l", "en", {720, 1600}, {0, 96, 0, 0}, true},
      {"android-phone-qhd", "Android 14", "aarch64", "en", {1440, 3200}, {0, 168, 0, 0}, true},
      // A foldable's inner screen, nearly square, and a 16:10 tablet.
      {"android-foldable", "Android 13", "aarch64", "en", {1768, 2208}, {0, 126, 0, 0}, true},
      {"android-tablet-16-10", "Android 13", "aarch64", "en", {1600, 2560}, {0, 96, 0, 0}, true},
      {"android-landscape", "Android 13", "aarch64", "en", {1920, 1080}, {0, 0, 0, 126}, true},
      {"android-no-fullscreen", "Android 13", "armv7l", "en", {1080, 1920}, {0, 126, 0, 0}, false},
      {"ios-phone", "iPhone OS 17.1", "arm64", "en", {1170, 2532}, {141, 0, 0, 0}, false, true},
      {"desktop-test", "Windows 10", "x86_64", "en", {1080, 1920}, {0, 0, 0, 0}, false},
  };
}
}  // namespace

const std::vector<DeviceProfile>& deviceProfiles() {
  static const std::vector<DeviceProfile> profiles = makeProfiles();
  return profiles;
}

const DeviceProfile& defaultDeviceProfile() {
  return deviceProfiles().front();
}

const DeviceProfile* findDeviceProfile(std::string_view name) {
  for (const auto& p : deviceProfiles())
    if (p.name == name) return &p;
  return nullptr;
}

std::string deviceProfileNames() {
  std::string out;
  for (const auto& p : deviceProfiles()) {
    if (!out.empty()) out += ", ";
    out += p.name;
  }
  return out;
}

Rect usableBounds(ScreenSizePx screen, const SystemBarsPx& bars) {
  double w = screen.widthPx - bars.left - bars.right;
  double h = screen.heightPx - bars.top - bars.bottom;
  return {double(bars.left), double(bars.top), w > 0 ? w : 0, h > 0 ? h : 0};
}

}  // namespace pf
