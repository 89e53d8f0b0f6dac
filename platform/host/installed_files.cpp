#include "platform/host/installed_files.h"

#include "platform/files/asset_archive.h"

namespace pf {

namespace fs = std::filesystem;

namespace {
// Every installation has the app's document at the top of its files.
constexpr const char* kMarkerFile = "document.pkg.json";
}  // namespace

std::vector<InstalledFilesPlace> installedFilesCandidates(const fs::path& executableDir) {
  const fs::path installed = (executableDir / ".." / "share" / "cooking").lexically_normal();
  return {{installed, false},
          {installed / kInstalledArchiveName, true},
          {(executableDir / "assets").lexically_normal(), false}};
}

std::optional<InstalledFilesPlace> findInstalledFiles(const fs::path& executableDir) {
  for (const InstalledFilesPlace& candidate : installedFilesCandidates(executableDir)) {
    // Whatever stands at the document's (or the archive's) name marks the installation; reading it
    // then says what is wrong with it (a FIFO, a folder), rather than that no files were found.
    std::error_code ec;
    const fs::path marker = candidate.isArchive ? candidate.path : candidate.path / kMarkerFile;
    if (fs::symlink_status(marker, ec).type() != fs::file_type::not_found) return candidate;
  }
  return std::nullopt;
}

InstalledFilesOpen openInstalledFiles(const fs::path& executableDir, const std::string& archive) {
  InstalledFilesOpen out;
  std::optional<InstalledFilesPlace> place =
      archive.empty() ? findInstalledFiles(executableDir) : InstalledFilesPlace{archive, true};
  if (!place) {
    out.problem = installedFilesError(executableDir);
    return out;
  }
  if (!place->isArchive) {
    out.assets = assetFolder(place->path);
    return out;
  }
  AssetArchiveOpen opened = openAssetArchive(place->path);
  out.assets = std::move(opened.assets);
  if (!out.assets) out.problem = "cannot use the app's files: " + opened.problem;
  return out;
}

fs::path executableDir(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    self.clear();
    // A program started by a path (not looked up on PATH) still names its folder.
    if (argv0 && std::string(argv0).find('/') != std::string::npos) self = fs::absolute(argv0, ec);
  }
  return self.empty() ? fs::path() : self.parent_path();
}

std::string installedFilesError(const fs::path& executableDir) {
  std::string folders, archives;
  for (const InstalledFilesPlace& candidate : installedFilesCandidates(executableDir)) {
    std::string& list = candidate.isArchive ? archives : folders;
    list += (list.empty() ? "" : ", ") + candidate.path.string();
  }
  return "cannot find the app's files: none of " + folders + " holds " + kMarkerFile + ", and there is no " +
         archives;
}

}  // namespace pf
