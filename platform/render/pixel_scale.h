#pragma once
// How many target pixels one local unit covers, and when a raster made at one scale should be made
// again for another.
#include <algorithm>
#include <cmath>

#include "platform/display/geometry.h"

namespace pf {

struct PixelScale {
  double x = 1;
  double y = 1;
};

// Target pixels per local unit along each local axis (rotation does not change it).
inline PixelScale pixelScaleOf(const Matrix& toTarget) {
  return {std::hypot(toTarget.a, toTarget.b), std::hypot(toTarget.c, toTarget.d)};
}

// The larger of the two axes' ratios, as a logarithm: 0 for equal scales.
inline double scaleDistance(PixelScale a, PixelScale b) {
  auto axis = [](double p, double q) { return (p > 0 && q > 0) ? std::abs(std::log(p / q)) : 1e9; };
  return std::max(axis(a.x, b.x), axis(a.y, b.y));
}

// A raster shown more than 25% larger or smaller than it was made, by an object that was at rest, is
// made again at once; any other difference waits until the object has held its scale for a few
// draws (the end of a pinch).
inline constexpr double kRescaleDistance = 0.2231435513142097;  // log(1.25)
inline constexpr int kSettleDraws = 8;

// The linear part of a matrix (scale, rotation, skew): what a raster is made for; the move is left out.
inline Matrix linearPart(const Matrix& m) {
  return {m.a, m.b, m.c, m.d, 0, 0};
}

// Whether two matrices have the same linear part, up to rounding.
inline bool hasSameLinearPart(const Matrix& p, const Matrix& q) {
  double size = std::max({1.0, std::abs(p.a), std::abs(p.b), std::abs(p.c), std::abs(p.d)});
  double tolerance = 1e-6 * size;
  return std::abs(p.a - q.a) <= tolerance && std::abs(p.b - q.b) <= tolerance &&
         std::abs(p.c - q.c) <= tolerance && std::abs(p.d - q.d) <= tolerance;
}

// Counts how many draws in a row an object has been shown with the same scale and rotation.
struct TransformSettling {
  Matrix last{0, 0, 0, 0, 0, 0};
  int stableDraws = 0;
  bool wasResting = false;  // it had settled before the draw observed last

  void observe(const Matrix& m) {
    wasResting = isSettled();
    if (hasSameLinearPart(m, last)) {
      ++stableDraws;
    } else {
      last = linearPart(m);
      stableDraws = 0;
    }
  }
  void observe(PixelScale s) { observe(Matrix{s.x, 0, 0, s.y, 0, 0}); }
  PixelScale lastScale() const { return pixelScaleOf(last); }
  bool isSettled() const { return stableDraws >= kSettleDraws; }
};

// Rasters larger than this on a side are made at a lower scale and drawn stretched.
inline constexpr int kMaxRasterSidePx = 4096;

// The raster size for `local` at `scale`, at least 1 and at most kMaxRasterSidePx on each side;
// `scale` is lowered (keeping its proportions) when the cap applies.
inline void rasterSizeFor(const Rect& local, PixelScale& scale, int& widthPx, int& heightPx) {
  double w = local.width * scale.x, h = local.height * scale.y;
  double over = std::max(w, h) / kMaxRasterSidePx;
  if (over > 1) {
    scale.x /= over;
    scale.y /= over;
    w /= over;
    h /= over;
  }
  widthPx = std::clamp(static_cast<int>(std::ceil(w - 1e-6)), 1, kMaxRasterSidePx);
  heightPx = std::clamp(static_cast<int>(std::ceil(h - 1e-6)), 1, kMaxRasterSidePx);
}

}  // namespace pf
