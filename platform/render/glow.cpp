/*
 * Blurs a coverage image with repeated box filters and colours the result as a halo. The reach
 * given by glowReachPx and the blur done by makeGlowHalo rest on the same radius and pass limits,
 * so the margin a caller leaves fits the blur.
 */
#include "platform/render/glow.h"

#include <algorithm>
#include <cmath>

#include "platform/display/geometry.h"

namespace pf {

namespace {

// One pass of a running-sum box filter along a line of `count` samples `stride` apart.
void blurLine(uint8_t* data, int count, int stride, int radius, std::vector<uint32_t>& scratch) {
  scratch.assign(static_cast<size_t>(count), 0);
  // The line is overwritten in place, but samples leaving the box are still needed unblurred, so
  // they are read from a copy.
  for (int i = 0; i < count; ++i) scratch[i] = data[static_cast<size_t>(i) * stride];
  uint32_t box = 2 * radius + 1;
  uint32_t sum = 0;
  for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += scratch[i];
  for (int i = 0; i < count; ++i) {
    data[static_cast<size_t>(i) * stride] = static_cast<uint8_t>((sum + box / 2) / box);
    int enter = i + radius + 1, leave = i - radius;
    if (enter < count) sum += scratch[enter];
    if (leave >= 0) sum -= scratch[leave];
  }
}

}  // namespace

void boxBlur(CoverageImage& image, int radiusX, int radiusY, int passes) {
  std::vector<uint32_t> scratch;
  for (int pass = 0; pass < passes; ++pass) {
    if (radiusX > 0)
      for (int y = 0; y < image.height; ++y)
        blurLine(image.alpha.data() + static_cast<size_t>(y) * image.width, image.width, 1, radiusX, scratch);
    if (radiusY > 0)
      for (int x = 0; x < image.width; ++x)
        blurLine(image.alpha.data() + x, image.height, image.width, radiusY, scratch);
  }
}

int blurRadiusPx(double blurPx) {
  // A blur of 5 gives 2.5, rounded to 3; a blur of 300 is held at 127.
  return clampToInt(std::round(blurPx / 2), 0, 127);
}

int glowReachPx(double blurPx, int quality) {
  // Each pass spreads the shape by one radius: blur 10 at quality 3 reaches 15 pixels.
  return blurRadiusPx(blurPx) * std::clamp(quality, 1, 15);
}

SurfacePtr makeGlowHalo(CoverageImage coverage, const GlowFilter& filter) {
  int passes = std::clamp(filter.quality, 1, 15);
  boxBlur(coverage, blurRadiusPx(filter.blurX), blurRadiusPx(filter.blurY), passes);
  SurfacePtr halo = makeArgbSurface(coverage.width, coverage.height);
  if (!halo) return halo;
  double strength = std::clamp(filter.strength, 0.0, 255.0);
  double alpha = std::clamp(filter.alpha, 0.0, 1.0);
  uint32_t rgb = filter.color & 0xFFFFFF;
  for (int y = 0; y < coverage.height; ++y) {
    uint32_t* row = surfaceRow(halo.get(), y);
    const uint8_t* src = coverage.alpha.data() + static_cast<size_t>(y) * coverage.width;
    for (int x = 0; x < coverage.width; ++x) {
      // Capped before alpha applies, so strength cannot lift the halo above the filter's alpha:
      // 200 at strength 2 and alpha 0.5 gives 127.5, stored as 128.
      double a = std::min(255.0, src[x] * strength) * alpha;
      row[x] = (static_cast<uint32_t>(a + 0.5) << 24) | rgb;
    }
  }
  return halo;
}

}  // namespace pf
