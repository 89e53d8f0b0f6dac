/*
 * Turns a file name from a script into a path that can be written under the output folder. The
 * name is first tidied as text, then its folders are resolved by resolveFolderInside, and last the
 * target itself is examined, since it may be a link or a folder of its own. Each refusal becomes a
 * failure status that quotes the name or the folder concerned.
 */
#include "platform/headless/output_path.h"

#include <system_error>

#include "platform/files/folder_inside.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

// Where a link at `link` finally leads (following links that lead to links), by real path; empty
// when that cannot be told.
fs::path linkDestination(fs::path link) {
  std::error_code ec;
  // The cap ends a ring of links: after 40 hops the result is empty, which the caller refuses.
  for (int hops = 0; hops < 40; ++hops) {
    fs::path next = fs::read_symlink(link, ec);
    if (ec) return {};
    // A relative link counts from the folder that holds it, not from the working directory.
    if (next.is_relative()) next = link.parent_path() / next;
    if (!fs::is_symlink(fs::symlink_status(next, ec))) {
      // The weak form also resolves a destination that does not exist yet.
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
  const fs::path wanted = fs::path(std::string(relative)).lexically_normal();
  // "shots/" has no file name and "shots/.." normalizes to ".", so both stop here.
  if (!wanted.has_filename() || wanted.filename() == "." || wanted.filename() == "..")
    return refused(relative, "names a folder, not a file");
  const FolderInside folder = resolveFolderInside(outDir, wanted.parent_path());
  switch (folder.fault) {
    case FolderInside::Fault::None:
      break;
    case FolderInside::Fault::CannotResolve:
      if (folder.at == outDir)
        return ServiceStatus::failure("cannot find the output folder " + outDir.string() + ": " +
                                      folder.reason);
      return ServiceStatus::failure("cannot resolve " + folder.at.string() + ": " + folder.reason);
    case FolderInside::Fault::CannotMake:
      return ServiceStatus::failure("cannot make the folder " + folder.at.string() + ": " + folder.reason);
    case FolderInside::Fault::LeadsOutside:
      return refused(relative, "leads outside the output folder through a link");
    case FolderInside::Fault::NotAFolder:
      return refused(relative, "goes through " + folder.at.string() + ", which is not a folder");
  }

  std::error_code ec;
  // isWithinFolder is given real paths on both sides; an outDir reached through a link would not
  // compare well with `real`.
  const fs::path root = fs::canonical(outDir, ec);
  const fs::path target = folder.real / wanted.filename();
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    // Writing replaces the link itself, but a link that leads out is refused all the same, even
    // one that leads nowhere yet.
    const fs::path real = linkDestination(target);
    if (real.empty() || !isWithinFolder(real, root))
      return refused(relative, "is a link leading outside the output folder");
  }
  // This check follows links, so a link to a folder inside the output folder is refused as well.
  if (fs::is_directory(target, ec)) return refused(relative, "is a folder");
  file = target;
  return ServiceStatus::ok();
}

}  // namespace pf
