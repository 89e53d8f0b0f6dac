#pragma once
// Folders the app writes into, named inside a folder the user chose (the output folder, the data
// folder): the folder is reached by the real paths of its parts, made when missing, and a link on
// the way may not lead out of the chosen folder. Blocking: run it off the display thread, or at
// start-up.
#include <filesystem>
#include <string>

namespace pf {

struct FolderInside {
  enum class Fault {
    None,
    CannotMake,     // a missing part could not be made
    CannotResolve,  // the chosen folder, or a part, has no real path
    LeadsOutside,   // a link on the way leads out of the chosen folder
    NotAFolder,     // a part is a file (or leads to one)
  };
  Fault fault = Fault::None;
  std::filesystem::path real;  // the folder by its real path, when fault is None
  std::filesystem::path at;    // the part where it went wrong
  std::string reason;          // the system's words, for CannotMake and CannotResolve
  bool isOk() const { return fault == Fault::None; }
};

// Resolves `relative` (folders only; "" is `root` itself) under `root`, which must exist.
FolderInside resolveFolderInside(const std::filesystem::path& root, const std::filesystem::path& relative);

// Whether the real path `real` is `root` or lies inside it.
bool isWithinFolder(const std::filesystem::path& real, const std::filesystem::path& root);

}  // namespace pf
