#pragma once
// The platform services of the desktop program, made from the command line: the device profile
// played, the stores, the gallery and the logs under the data folder, the app-drawn alert, the
// system browser, the advert stand-in and the analytics log. The window host fills in the options'
// language (the desktop's own) and data folder (the per-user one) when the command line gives none.
#include <memory>

#include "platform/host/host_services.h"

namespace pf {

class NativeApplication;
class WindowFullScreen;

// Owns the services; they must outlive the app (the host destroys the app first).
class DesktopServices : public HostServices {
 public:
  // The window host drives these: key presses and activation, and the full-screen switch.
  virtual NativeApplication& application() = 0;
  virtual WindowFullScreen& fullScreen() = 0;
};

// Stores, gallery, the device's permission, analytics.jsonl, ads.jsonl and urls.jsonl (links of
// followed test adverts) go under the options' data folder; each run starts the logs afresh. A
// HostServicesFactory.
std::unique_ptr<HostServices> makeDesktopServices(const HostServicesContext& context);

}  // namespace pf
