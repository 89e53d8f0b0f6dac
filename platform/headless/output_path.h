#pragma once
// Where a session's screenshot or dump goes: a file under the output folder, never outside it.
#include <filesystem>
#include <string_view>

#include "platform/services/service_status.h"

namespace pf {

// Resolves `relative` (already checked by isContainedRelativePath) under `outDir` by the real paths
// of its folders, creating the missing ones. Refused: a folder on the way that is a link leading
// outside `outDir` or not a folder, and a target that is a folder or a link leading outside.
// On success `file` is the path to write, through real folders only.
ServiceStatus resolveOutputFile(const std::filesystem::path& outDir, std::string_view relative,
                                std::filesystem::path& file);

}  // namespace pf
