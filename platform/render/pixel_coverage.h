#pragma once
// Which texels of a raster show at all, measured once where the raster is made (off the display
// thread): a blended copy can then leave out the wholly transparent ends of each row, which change
// no pixel of the target.
#include <SDL.h>

#include <vector>

namespace pf {

// The texels of one row that are not wholly transparent lie in [begin, end); begin == end: none.
struct RowSpan {
  int begin = 0;
  int end = 0;
};

struct PixelCoverage {
  bool isOpaque = false;      // every texel has alpha 255 (copied without blending)
  std::vector<RowSpan> rows;  // one per row of the surface
};

// `argb`: a 32-bit ARGB surface.
PixelCoverage measureCoverage(SDL_Surface* argb);

}  // namespace pf
