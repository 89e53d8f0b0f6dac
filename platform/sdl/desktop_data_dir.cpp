/*
 * Picks a base folder from the environment, or failing that from the user's entry in the password
 * database, and makes the app's folder under it, reporting failure as an empty path with `error`
 * set.
 */
#include "platform/sdl/desktop_data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

namespace pf {

namespace {

namespace fs = std::filesystem;

// The XDG rule: a variable that is unset, empty or relative is not a folder to use.
std::optional<fs::path> absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<fs::path> homeFolder() {
  if (auto home = absoluteFromEnvironment("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{}, *found = nullptr;
  // A return of 0 with `found` null means the user has no entry, so both are checked. The entry's
  // strings live in `buffer`, which must last until pw_dir is copied into `home`.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return std::nullopt;
  fs::path home(found->pw_dir);
  if (!home.is_absolute()) return std::nullopt;
  return home;
}

}  // namespace

fs::path defaultDesktopDataDir(std::string& error) {
  std::optional<fs::path> base = absoluteFromEnvironment("XDG_DATA_HOME");
  if (!base) {
    std::optional<fs::path> home = homeFolder();
    if (!home) {
      error = "no folder for the app's data (no home folder); give one with --data-dir DIR";
      return {};
    }
    base = *home / ".local" / "share";
  }
  const fs::path dir = *base / "cooking";
  std::error_code ec;
  // True only when this call made the folder, so one that was already there keeps its permissions.
  const bool isMade = fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot make the folder for the app's data " + dir.string() + " (" + ec.message() +
            "); give one with --data-dir DIR";
    return {};
  }
  // Only the user reads what the app keeps about them.
  if (isMade) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  return dir;
}

}  // namespace pf
