#pragma once
// The gallery permission as the device keeps it: not yet asked, granted or denied.
#include <optional>
#include <string_view>

namespace pf {

enum class PermissionStatus { Unknown, Granted, Denied };

// "unknown" (not yet asked), "granted", "denied".
const char* permissionStatusName(PermissionStatus status);
// The --gallery-permission values: "granted", "denied", or "prompt" (not yet asked); nullopt else.
std::optional<PermissionStatus> permissionStatusFromOption(std::string_view option);

}  // namespace pf
