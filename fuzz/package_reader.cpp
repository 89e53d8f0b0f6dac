// The artwork package reader on any bytes, with the raster check, and what the loader then does
// with a package it accepted: build its display objects and measure them.
#include "platform/assets/package_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/assets/node_builder.h"
#include "platform/display/container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pf::PackageReadResult read =
      pf::readPackage(bytes, "DATA/fuzz.pkg.json", pf::singleThreadReadOptions(true));
  if (!read.isOk() || !read.package->root) return 0;
  pf::Ref<> root = pf::buildDisplayObject(*read.package->root);
  (void)root->bounds(root.get());
  (void)root->width();
  for (const auto& [name, symbol] : read.package->symbols)
    (void)pf::buildDisplayObject(symbol)->bounds(nullptr);
  pf::retireDisplayTree(*root);
  return 0;
}
