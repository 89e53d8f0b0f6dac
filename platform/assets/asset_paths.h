#pragma once
// The safe way to name a file among the app's installed files.
#include <string>
#include <string_view>

namespace pf {

struct AssetPath {
  std::string label;  // the name the installed files are asked for, e.g. "DATA/pancake Final.pkg.json"
  std::string error;  // non-empty when the relative path was refused
  bool isValid() const { return error.empty(); }
};

// Names `relative` (e.g. "DATA/pancake Final", spaces allowed) plus `extension` among the installed
// files. Refuses empty and absolute paths, any ".." part and whatever else no installed file can be
// named (assetNameProblem), so nothing outside the installed files is read.
AssetPath resolveAssetPath(std::string_view relative, std::string_view extension = {});

// The file-name extension of artwork packages.
inline constexpr std::string_view kPackageExtension = ".pkg.json";

}  // namespace pf
