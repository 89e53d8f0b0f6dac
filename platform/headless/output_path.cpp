/*
 * Turns a relative output name into a path to write by walking its folders one by one from the
 * real output folder. Existing folders are resolved through their links and must still lie under
 * the root, while missing ones are made on the way, so a later refusal can leave new folders
 * behind. The last name is checked separately, because the file need not exist yet.
 */
#include "platform/headless/output_path.h"

#include <system_error>
#include <vector>

namespace pf {

namespace fs = std::filesystem;

namespace {

// Compares whole path parts, not text: /a/out2 is not within /a/out, though the strings share a
// beginning. The root counts as within itself.
bool isWithin(const fs::path& real, const fs::path& root) {
  auto r = root.begin();
  auto p = real.begin();
  for (; r != root.end(); ++r, ++p)
    if (p == real.end() || *p != *r) return false;
  return true;
}

// Where a link at `link` finally leads (following links that lead to links), by real path; empty
// when that cannot be told.
fs::path linkDestination(fs::path link) {
  std::error_code ec;
  // The limit ends a chain of links that runs in a circle.
  for (int hops = 0; hops < 40; ++hops) {
    fs::path next = fs::read_symlink(link, ec);
    if (ec) return {};
    // A relative link is read from the folder that holds the link.
    if (next.is_relative()) next = link.parent_path() / next;
    if (!fs::is_symlink(fs::symlink_status(next, ec))) {
      // Accepts a path whose last parts do not exist, so a dangling link can still be placed.
      fs::path real = fs::weakly_canonical(next, ec);
      return ec ? fs::path() : real;
    }
    link = next;
  }
  return {};
}

ServiceStatus refused(std::string_view relative, const std::string& why) {
  return ServiceStatus::failure("'" + std::string(relative) + "' " + why);
}

}  // namespace

ServiceStatus resolveOutputFile(const fs::path& outDir, std::string_view relative, fs::path& file) {
  std::error_code ec;
  const fs::path root = fs::canonical(outDir, ec);
  if (ec)
    return ServiceStatus::failure("cannot find the output folder " + outDir.string() + ": " + ec.message());
  const fs::path wanted = fs::path(std::string(relative)).lexically_normal();
  if (!wanted.has_filename() || wanted.filename() == "." || wanted.filename() == "..")
    return refused(relative, "names a folder, not a file");
  std::vector<fs::path> folders(wanted.begin(), wanted.end());
  folders.pop_back();

  fs::path at = root;
  for (const fs::path& name : folders) {
    const fs::path next = at / name;
    if (fs::symlink_status(next, ec).type() == fs::file_type::not_found) {
      // The call also returns false, without an error, when the folder exists by now; only an
      // error stops the walk.
      if (!fs::create_directory(next, ec) && ec)
        return ServiceStatus::failure("cannot make the folder " + next.string() + ": " + ec.message());
      at = next;
      continue;
    }
    const fs::path real = fs::canonical(next, ec);
    if (ec) return ServiceStatus::failure("cannot resolve " + next.string() + ": " + ec.message());
    if (!isWithin(real, root)) return refused(relative, "leads outside the output folder through a link");
    if (!fs::is_directory(real, ec))
      return refused(relative, "goes through " + next.string() + ", which is not a folder");
    // Going on from the real path keeps links out of the result's folders.
    at = real;
  }

  const fs::path target = at / wanted.filename();
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    // Writing replaces the link itself, but a link that leads out is refused all the same, even
    // one that leads nowhere yet.
    const fs::path real = linkDestination(target);
    if (real.empty() || !isWithin(real, root))
      return refused(relative, "is a link leading outside the output folder");
  }
  if (fs::is_directory(target, ec)) return refused(relative, "is a folder");
  file = target;
  return ServiceStatus::ok();
}

}  // namespace pf
