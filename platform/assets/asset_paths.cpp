/*
 * Composes the label first, then runs the checks in order; the first fault fills `error` and ends
 * them. The label is set even for a refused path, so messages can name it.
 */
#include "platform/assets/asset_paths.h"

#include <filesystem>

#include "platform/files/asset_source.h"

namespace pf {

AssetPath resolveAssetPath(std::string_view relative, std::string_view extension) {
  AssetPath out;
  out.label = std::string(relative) + std::string(extension);
  if (relative.empty()) {
    out.label = "(no path)";
    out.error = "empty asset path";
    return out;
  }
  if (relative.find('\0') != std::string_view::npos) {
    out.error = "asset path holds a NUL character";
    return out;
  }
  const std::filesystem::path rel(out.label);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
    out.error = "asset path \"" + out.label + "\" is absolute; give it relative to the installed files";
    return out;
  }
  // Parts are compared whole: "DATA/../x" is refused, while a name such as "a..b" passes this
  // check.
  for (const auto& part : rel) {
    if (part == "..") {
      out.error = "asset path \"" + out.label + "\" leaves the installed files (\"..\")";
      return out;
    }
  }
  if (std::string problem = assetNameProblem(out.label); !problem.empty())
    out.error = "asset path " + problem;
  return out;
}

}  // namespace pf
