#pragma once
// How the build's generators write their files: whole or not at all, so that a failed or killed
// run never leaves a half-written file where the build and the app look.
#include <filesystem>
#include <string_view>

namespace tools {

// Writes `bytes` to `path` through a temporary file beside it, making the folder; false, with one
// line on stderr naming `tool`, when it cannot (and no temporary file is left).
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string_view tool);

}  // namespace tools
