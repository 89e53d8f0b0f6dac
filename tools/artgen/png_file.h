// PNG files for the generator's raster pictures (the cross-promotion icons), encoded by libpng with
// fixed settings: the bytes depend only on the pixels and the libpng and zlib in use, never on the
// compiler or processor that built the generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// Writes straight-alpha RGBA bytes, row by row, as an 8-bit RGBA PNG, atomically; false with a
// message on stderr on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace artgen
