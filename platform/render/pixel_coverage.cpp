/*
 * Scans each row from both ends for its visible span and checks whether the whole surface is
 * opaque.
 */
#include "platform/render/pixel_coverage.h"

#include "platform/render/sdl_handles.h"

namespace pf {

PixelCoverage measureCoverage(SDL_Surface* argb) {
  PixelCoverage coverage;
  coverage.rows.resize(size_t(argb->h));
  // Keeps only alpha bits: one texel of 0x80FF0000 turns it into 0x80000000, and later rows skip
  // the check.
  uint32_t all = 0xFF000000u;
  for (int y = 0; y < argb->h; ++y) {
    const uint32_t* row = surfaceRow(argb, y);
    int begin = 0, end = argb->w;
    while (begin < end && (row[begin] >> 24) == 0) ++begin;
    while (end > begin && (row[end - 1] >> 24) == 0) --end;
    coverage.rows[size_t(y)] = {begin, end};
    if (all == 0xFF000000u)
      for (int x = 0; x < argb->w; ++x) all &= row[x];
  }
  coverage.isOpaque = all == 0xFF000000u;
  return coverage;
}

}  // namespace pf
