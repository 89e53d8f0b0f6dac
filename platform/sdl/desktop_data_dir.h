#pragma once
// Where the desktop keeps the app's data between runs when --data-dir is not given.
#include <filesystem>
#include <string>

namespace pf {

// SDL's per-user folder for the app ($XDG_DATA_HOME/cooking, else ~/.local/share/cooking), created
// if missing. Empty, with `error` set, when there is no such folder (no home directory).
std::filesystem::path defaultDesktopDataDir(std::string& error);

}  // namespace pf
