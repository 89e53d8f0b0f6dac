#include "platform/host/installed_files.h"

namespace pf {

namespace fs = std::filesystem;

namespace {
// Every installation has the app's document at the top of its files.
constexpr const char* kMarkerFile = "document.pkg.json";
}  // namespace

std::vector<fs::path> installedFilesCandidates(const fs::path& executableDir) {
  return {(executableDir / ".." / "share" / "cooking").lexically_normal(),
          (executableDir / "assets").lexically_normal()};
}

std::optional<fs::path> findInstalledFiles(const fs::path& executableDir) {
  for (const fs::path& candidate : installedFilesCandidates(executableDir)) {
    // Whatever stands at the document's name marks the installation; reading it then says what is
    // wrong with it (a FIFO, a folder), rather than that no files were found.
    std::error_code ec;
    if (fs::symlink_status(candidate / kMarkerFile, ec).type() != fs::file_type::not_found) return candidate;
  }
  return std::nullopt;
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
  std::string names;
  for (const fs::path& candidate : installedFilesCandidates(executableDir))
    names += (names.empty() ? "" : ", ") + candidate.string();
  return "cannot find the app's files: none of " + names + " holds " + kMarkerFile;
}

}  // namespace pf
