#pragma once
// The platform services a host makes for the app, and what the host front end hands the factory
// that makes them. Each host has its own set (headless, desktop); they own every service and
// outlive the app.
#include <functional>
#include <memory>

#include "platform/device/device_profile.h"
#include "platform/files/asset_source.h"
#include "platform/host/host_options.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"

namespace pf {

class HostServices {
 public:
  virtual ~HostServices() = default;
  // What the app reaches the services through; valid while this object lives.
  PlatformServices& bundle() { return bundle_; }
  // Blocks until every log line recorded so far is in its file. For tests, not the frame loop.
  virtual void flushLogs() {}

 protected:
  PlatformServices bundle_;
};

// Transient: valid during the factory call only.
struct HostServicesContext {
  const HostOptions& options;
  const DeviceProfile& profile;  // the profile the options name
  const Assets& assets;          // the app's installed files
  Runtime& runtime;              // and its stage; outlives the services
};

using HostServicesFactory = std::function<std::unique_ptr<HostServices>(const HostServicesContext&)>;

}  // namespace pf
