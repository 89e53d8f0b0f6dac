#pragma once
// Where the services keep their files under --data-dir, so that both hosts agree across runs.
#include <filesystem>

namespace pf {

// One JSON file per key-value store.
inline std::filesystem::path storesFolder(const std::filesystem::path& dataDir) {
  return dataDir / "stores";
}
// The saved pictures of desktop runs (headless runs save under --out/gallery instead).
inline std::filesystem::path galleryFolder(const std::filesystem::path& dataDir) {
  return dataDir / "gallery";
}
// What the device remembers of its permissions; not an app store, so the app cannot reach it.
inline std::filesystem::path permissionFile(const std::filesystem::path& dataDir) {
  return dataDir / "device" / "permissions.json";
}

}  // namespace pf
