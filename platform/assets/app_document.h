#pragma once
// The app's own document (document.pkg.json): its scenes and its symbols, which must exist before
// the first frame, so it is read synchronously at start-up (the only blocking read of artwork).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/package.h"
#include "platform/runtime/document.h"

namespace pf {

class SymbolRegistry;

inline constexpr std::string_view kAppDocumentFile = "document.pkg.json";

struct AppDocument {
  // One definition per scene, in file order; each makes fresh instances of the scene's parts.
  std::vector<SceneDefinition> scenes;
  PackageRef package;  // nullptr when the document could not be read
  std::string error;   // the one-line message then
  bool isLoaded() const { return package != nullptr; }
};

// Reads `<assetsDir>/document.pkg.json` and registers its symbols in `registry` for the rest of the
// run. Call on the display thread before the first frame.
AppDocument loadAppDocument(const std::filesystem::path& assetsDir, SymbolRegistry& registry);

}  // namespace pf
