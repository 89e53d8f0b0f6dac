#pragma once
// The outer glow's halo, computed from the coverage of what it surrounds.
#include <cstdint>
#include <vector>

#include "platform/display/filters.h"
#include "platform/render/sdl_handles.h"

namespace pf {

// One byte of coverage per pixel, row-major.
struct CoverageImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

// Box blur, horizontally then vertically, `passes` times; boxes are 2r+1 pixels wide and what lies
// outside the image counts as empty.
void boxBlur(CoverageImage& image, int radiusX, int radiusY, int passes);

// The box radius for a blur of `blurPx` pixels (the whole box's width).
int blurRadiusPx(double blurPx);
// How far a glow reaches past the shape it surrounds, in pixels.
int glowReachPx(double blurPx, int quality);

// The halo for `coverage` (which must already have room for the reach on every side): blurred,
// times strength, in the filter's colour and alpha. Straight-alpha ARGB8888.
SurfacePtr makeGlowHalo(CoverageImage coverage, const GlowFilter& filter);

}  // namespace pf
