#pragma once
// Where the app's installed files (artwork, fonts, texts, sounds) are, found from where the program
// itself is rather than from a path compiled in: an installed program PREFIX/bin/cooking has them
// in the folder PREFIX/share/cooking, or, installed as one archive (as a phone's package holds
// them), in PREFIX/share/cooking/assets.zip; a program run from its build folder has them beside
// it, in assets/. --assets-archive names an archive instead.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/asset_source.h"

namespace pf {

// The archive's name in an installation's folder.
inline constexpr const char* kInstalledArchiveName = "assets.zip";

struct InstalledFilesPlace {
  std::filesystem::path path;  // a folder, or an archive when isArchive
  bool isArchive = false;
  bool operator==(const InstalledFilesPlace&) const = default;
};

// The places looked in, in order, for a program in `executableDir`.
std::vector<InstalledFilesPlace> installedFilesCandidates(const std::filesystem::path& executableDir);

// The first candidate that is there: a folder that holds the app's document, or the archive;
// nullopt when none is.
std::optional<InstalledFilesPlace> findInstalledFiles(const std::filesystem::path& executableDir);

struct InstalledFilesOpen {
  Assets assets;        // nullptr when there are none to use
  std::string problem;  // one line then
  bool isOk() const { return assets != nullptr; }
};

// The installed files of a program in `executableDir`, or those of `archive` when it is given.
InstalledFilesOpen openInstalledFiles(const std::filesystem::path& executableDir,
                                      const std::string& archive = {});

// The folder of the running program (from /proc/self/exe, else from `argv0`); empty when neither
// names it.
std::filesystem::path executableDir(const char* argv0);

// "cannot find the app's files: none of A, B, C holds document.pkg.json" for a failed search.
std::string installedFilesError(const std::filesystem::path& executableDir);

}  // namespace pf
