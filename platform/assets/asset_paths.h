#pragma once
// The safe way to name a file among the app's installed files.
#include <filesystem>
#include <string>
#include <string_view>

namespace pf {

struct AssetPath {
  std::filesystem::path file;  // absolute (or assets-dir based) path to open
  std::string label;           // the relative name, for messages, e.g. "DATA/pancake Final.pkg.json"
  std::string error;           // non-empty when the relative path was refused
  bool isValid() const { return error.empty(); }
};

// Resolves `relative` (e.g. "DATA/pancake Final", spaces allowed) plus `extension` under `assetsDir`.
// Refuses empty and absolute paths and any ".." part, so nothing outside the installed files is read.
AssetPath resolveAssetPath(const std::filesystem::path& assetsDir, std::string_view relative,
                           std::string_view extension = {});

// The file-name extension of artwork packages.
inline constexpr std::string_view kPackageExtension = ".pkg.json";

}  // namespace pf
