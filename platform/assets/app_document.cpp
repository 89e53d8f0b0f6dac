#include "platform/assets/app_document.h"

#include <cstdio>

#include "platform/assets/node_builder.h"
#include "platform/assets/package_reader.h"
#include "platform/assets/symbol_registry.h"

namespace pf {

AppDocument loadAppDocument(const std::filesystem::path& assetsDir, SymbolRegistry& registry) {
  AppDocument out;
  const std::string label(kAppDocumentFile);
  PackageReadOptions options;
  options.verifiedIn = assetsDir;
  options.isParseTreeFreedAside = true;
  PackageReadResult read = readPackageFile(assetsDir / label, label, options);
  if (!read.isOk()) {
    out.error = std::move(read.error);
    std::fprintf(stderr, "assets: cannot load the app's document: %s\n", out.error.c_str());
    return out;
  }
  out.package = std::move(read.package);
  for (const SceneTemplate& scene : out.package->scenes) {
    // The lambda keeps the package (and so the scene's templates) alive.
    out.scenes.push_back({scene.name, [package = out.package, parts = &scene.parts] {
                            std::vector<Ref<>> made;
                            made.reserve(parts->size());
                            for (const NodeTemplate& part : *parts) made.push_back(buildDisplayObject(part));
                            return made;
                          }});
  }
  registry.add(out.package);
  return out;
}

}  // namespace pf
