/*
 * Walks a relative path one part at a time below a real root, making missing folders as it goes.
 * An existing part is replaced by its real path and tested with isWithinFolder before the next is
 * looked up. The first fault ends the walk; folders made before it remain.
 */
#include "platform/files/folder_inside.h"

#include <system_error>

namespace pf {

namespace fs = std::filesystem;

// Compares whole parts, so /data/apples is not inside /data/app.
bool isWithinFolder(const fs::path& real, const fs::path& root) {
  auto r = root.begin();
  auto p = real.begin();
  for (; r != root.end(); ++r, ++p)
    if (p == real.end() || *p != *r) return false;
  return true;
}

FolderInside resolveFolderInside(const fs::path& root, const fs::path& relative) {
  FolderInside out;
  auto fail = [&out](FolderInside::Fault fault, const fs::path& at, std::string reason = {}) {
    out.fault = fault;
    out.at = at;
    out.reason = std::move(reason);
    return out;
  };
  std::error_code ec;
  const fs::path realRoot = fs::canonical(root, ec);
  if (ec) return fail(FolderInside::Fault::CannotResolve, root, ec.message());
  fs::path at = realRoot;
  for (const fs::path& name : relative.lexically_normal()) {
    if (name.empty() || name == ".") continue;
    const fs::path next = at / name;
    // Does not follow links: a dangling one goes on to canonical, which fails, instead of being
    // taken for a missing folder.
    if (fs::symlink_status(next, ec).type() == fs::file_type::not_found) {
      if (!fs::create_directory(next, ec) && ec)
        return fail(FolderInside::Fault::CannotMake, next, ec.message());
      at = next;
      continue;
    }
    const fs::path real = fs::canonical(next, ec);
    if (ec) return fail(FolderInside::Fault::CannotResolve, next, ec.message());
    if (!isWithinFolder(real, realRoot)) return fail(FolderInside::Fault::LeadsOutside, next);
    if (!fs::is_directory(real, ec)) return fail(FolderInside::Fault::NotAFolder, next);
    at = real;
  }
  out.real = at;
  return out;
}

}  // namespace pf
