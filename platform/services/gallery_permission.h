#pragma once
// The gallery permission as the device keeps it: not yet asked, granted or denied. It belongs to
// the device, not to one run, so it is kept in a file and "asked once" holds across runs.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/services/service_status.h"

namespace pf {

enum class PermissionStatus { Unknown, Granted, Denied };

// "unknown" (not yet asked), "granted", "denied".
const char* permissionStatusName(PermissionStatus status);
// The --gallery-permission values: "granted", "denied", or "prompt" (not yet asked); nullopt else.
std::optional<PermissionStatus> permissionStatusFromOption(std::string_view option);

// Unknown when the file is absent; a damaged file is reported on stderr and read as Unknown.
PermissionStatus readPermissionFile(const std::filesystem::path& file);
// Atomically, through `files`; creates the folder.
ServiceStatus writePermissionFile(const std::filesystem::path& file, PermissionStatus status,
                                  FileSystem& files = systemFileSystem());

}  // namespace pf
