#pragma once
// The app's own document (document.pkg.json): its scenes and its symbols, which must exist before
// the first frame. Its read can start on a worker at process start, so that it overlaps the host's
// own start-up and the display thread waits only for what is left of it.
#include <future>
#include <string>
#include <vector>

#include "platform/assets/package.h"
#include "platform/files/asset_source.h"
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

// Reads document.pkg.json of the installed files, registering nothing: any thread.
AppDocument readAppDocument(const Assets& assets);
// readAppDocument on a thread of its own, from now on; when no thread can be had, the read
// happens when the result is asked for.
std::future<AppDocument> readAppDocumentAhead(const Assets& assets);
// Registers the document's symbols in `registry` for the rest of the run: the display thread,
// before the first frame.
void registerAppDocument(const AppDocument& document, SymbolRegistry& registry);
// readAppDocument, then registerAppDocument.
AppDocument loadAppDocument(const Assets& assets, SymbolRegistry& registry);

}  // namespace pf
