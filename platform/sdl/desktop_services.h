#pragma once
// The platform services of the desktop program, made from the command line: the device profile
// played, the stores, the gallery and the logs under the data folder, the app-drawn alert, the
// system browser, the advert stand-in and the analytics log.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/device_profile.h"
#include "platform/headless/host_options.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"

namespace pf {

class NativeApplication;
class WindowFullScreen;

struct DesktopServicesDef {
  const HostOptions& options;
  const DeviceProfile& profile;
  std::string languageCode;       // --lang, or the desktop's own
  std::filesystem::path dataDir;  // stores/, gallery/, device/, analytics.jsonl, ads.jsonl, urls.jsonl
  std::string assetsDir;
  Runtime& runtime;  // and its stage
};

// Owns the services; they must outlive the app (the host destroys the app first).
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  PlatformServices& bundle() { return bundle_; }
  // The window host drives these: key presses and activation, and the full-screen switch.
  virtual NativeApplication& application() = 0;
  virtual WindowFullScreen& fullScreen() = 0;

 protected:
  PlatformServices bundle_;
};

std::unique_ptr<DesktopServices> makeDesktopServices(const DesktopServicesDef& def);

}  // namespace pf
