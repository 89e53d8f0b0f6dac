#pragma once
// The gallery permission belongs to the device, not to one run, so it is kept in a file and
// "asked once" holds across runs.
#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/services/gallery_permission.h"
#include "platform/services/service_status.h"

namespace pf {

// Unknown when the file is absent; a damaged file is reported on stderr and read as Unknown.
PermissionStatus readPermissionFile(const std::filesystem::path& file);
// Atomically, through `files`; creates the folder.
ServiceStatus writePermissionFile(const std::filesystem::path& file, PermissionStatus status,
                                  FileSystem& files = systemFileSystem());

}  // namespace pf
