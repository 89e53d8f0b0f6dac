// Writing the generator's files: whole or not at all, so that a failed or killed run never leaves a
// half-written file where the build and the app look.
#pragma once

#include <string>
#include <string_view>

namespace artgen {

// Writes `bytes` to `path` through a temporary file beside it, creating the folder; false with a
// message on stderr on failure.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace artgen
