#pragma once
// Where the desktop keeps the app's data between runs when --data-dir is not given.
#include <filesystem>
#include <string>

namespace pf {

// The per-user folder for the app by the XDG base directory rule: $XDG_DATA_HOME/cooking when that
// variable holds an absolute path (a relative or empty one is ignored), else
// ~/.local/share/cooking; created if missing (for the user alone). Empty, with `error` set,
// when there is no such folder (no home folder) or it cannot be made.
std::filesystem::path defaultDesktopDataDir(std::string& error);

}  // namespace pf
