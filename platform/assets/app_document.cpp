/*
 * Reads the app's document into a package plus one scene definition per scene template, and keeps
 * that read apart from registration, which changes the shared registry. A caller either runs both
 * through loadAppDocument or starts the read early and registers the future's result later. A
 * failed read gives an AppDocument with an error and no package, which registration skips.
 */
#include "platform/assets/app_document.h"

#include <cstdio>
#include <system_error>

#include "platform/assets/node_builder.h"
#include "platform/assets/package_reader.h"
#include "platform/assets/symbol_registry.h"

namespace pf {

AppDocument readAppDocument(const Assets& assets) {
  AppDocument out;
  const std::string label(kAppDocumentFile);
  PackageReadOptions options;
  options.verifiedIn = assets;
  options.isParseTreeFreedAside = true;
  PackageReadResult read = readPackageAsset(*assets, label, options);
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
  return out;
}

std::future<AppDocument> readAppDocumentAhead(const Assets& assets) {
  // std::async throws system_error when launch::async cannot start a thread; only that failure
  // leads to the deferred read.
  try {
    return std::async(std::launch::async, [assets] { return readAppDocument(assets); });
  } catch (const std::system_error&) {
    // Deferred work runs on whichever thread calls get() or wait(); a timed wait reports it as
    // deferred and does not start it.
    return std::async(std::launch::deferred, [assets] { return readAppDocument(assets); });
  }
}

void registerAppDocument(const AppDocument& document, SymbolRegistry& registry) {
  if (document.package) registry.add(document.package);
}

AppDocument loadAppDocument(const Assets& assets, SymbolRegistry& registry) {
  AppDocument out = readAppDocument(assets);
  registerAppDocument(out, registry);
  return out;
}

}  // namespace pf
