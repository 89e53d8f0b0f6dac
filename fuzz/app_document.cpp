// The app's document (the same reader, the scenes instead of a root): read without the raster
// check, then every scene's parts built and measured as a scene move does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/assets/node_builder.h"
#include "platform/assets/package_reader.h"
#include "platform/display/container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pf::PackageReadResult read =
      pf::readPackage(bytes, "document.pkg.json", pf::singleThreadReadOptions(false));
  if (!read.isOk()) return 0;
  for (const pf::SceneTemplate& scene : read.package->scenes) {
    auto holder = std::make_shared<pf::Container>();
    for (const pf::NodeTemplate& part : scene.parts) holder->addChild(pf::buildDisplayObject(part));
    (void)holder->bounds(nullptr);
    (void)holder->visibleBounds(holder.get());
    pf::retireDisplayTree(*holder);
  }
  return 0;
}
