#pragma once
// Where the app's installed files (artwork, fonts, texts) are, found from where the program itself
// is rather than from a path compiled in: an installed program PREFIX/bin/cooking has them in
// PREFIX/share/cooking; a program run from its build folder has them beside it, in assets/.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pf {

// The folders looked in, in order, for a program in `executableDir`.
std::vector<std::filesystem::path> installedFilesCandidates(const std::filesystem::path& executableDir);

// The first candidate that holds the app's document; nullopt when none does.
std::optional<std::filesystem::path> findInstalledFiles(const std::filesystem::path& executableDir);

// The folder of the running program (from /proc/self/exe, else from `argv0`); empty when neither
// names it.
std::filesystem::path executableDir(const char* argv0);

// "cannot find the app's files: none of A, B holds document.pkg.json" for a failed search.
std::string installedFilesError(const std::filesystem::path& executableDir);

}  // namespace pf
