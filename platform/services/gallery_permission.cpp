/*
 * Turns the permission into text and back. The spellings differ: Unknown is named "unknown" but
 * chosen with "prompt", so the option "unknown" gives nullopt, as does an empty one.
 */
#include "platform/services/gallery_permission.h"

namespace pf {

const char* permissionStatusName(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::Unknown:
      return "unknown";
    case PermissionStatus::Granted:
      return "granted";
    case PermissionStatus::Denied:
      return "denied";
  }
  return "unknown";
}

std::optional<PermissionStatus> permissionStatusFromOption(std::string_view option) {
  if (option == "granted") return PermissionStatus::Granted;
  if (option == "denied") return PermissionStatus::Denied;
  if (option == "prompt") return PermissionStatus::Unknown;
  return std::nullopt;
}

}  // namespace pf
