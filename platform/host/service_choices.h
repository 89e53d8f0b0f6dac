#pragma once
// What the command line says the services of either host start from, so that the window and the
// headless runs read the options the same way.
#include <optional>

#include "platform/device/device_capabilities.h"
#include "platform/host/host_options.h"
#include "platform/services/gallery_permission.h"

namespace pf {

// The device the options play: the profile's values replaced by --arch, --lang and --size.
DeviceOverrides deviceOverridesFrom(const HostOptions& options);
// The device remembers its answer between runs, so the gallery question is asked once; only an
// explicit granted or denied replaces it ("prompt" leaves what the device remembers).
std::optional<PermissionStatus> startPermissionFrom(GalleryPermissionMode mode);

}  // namespace pf
