/*
 * Turns parsed command-line options into the device overrides and the starting gallery permission
 * that a host's services begin with.
 */
#include "platform/host/service_choices.h"

namespace pf {

DeviceOverrides deviceOverridesFrom(const HostOptions& options) {
  DeviceOverrides overrides;
  overrides.processorName = options.architecture;
  overrides.languageCode = options.language;
  // Needs both sides: a width without a height leaves the screen override unset.
  if (options.stageWidthPx && options.stageHeightPx)
    overrides.screen = ScreenSizePx{*options.stageWidthPx, *options.stageHeightPx};
  return overrides;
}

std::optional<PermissionStatus> startPermissionFrom(GalleryPermissionMode mode) {
  switch (mode) {
    case GalleryPermissionMode::Granted:
      return PermissionStatus::Granted;
    case GalleryPermissionMode::Denied:
      return PermissionStatus::Denied;
    case GalleryPermissionMode::Prompt:
      break;
  }
  return std::nullopt;
}

}  // namespace pf
