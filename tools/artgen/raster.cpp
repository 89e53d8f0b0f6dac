/*
 * Draws shapes by asking, for each pixel centre near a shape, how far it lies from the edge. Each
 * fill method supplies a distance function (negative inside) and its bounds to paint, which turns
 * distance into coverage and passes it to blend. Blend lays the colour over the shared
 * premultiplied buffer, so later calls cover earlier ones. The rgba method converts that buffer to
 * straight-alpha bytes without changing it.
 */
#include "tools/artgen/raster.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Projects the point onto the segment and clamps to its ends. For (5, 3) and a segment from (0, 0)
// to (10, 0), t is 50 / 100 = 0.5 and the distance 3. The 1e-9 floor keeps a zero-length segment
// from dividing by zero; it then measures to point a.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t =
      std::clamp(((px - ax) * dx + (py - ay) * dy) / std::max(1e-9, dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height) * 4, 0.0) {}

std::vector<uint8_t> Canvas::rgba() const {
  std::vector<uint8_t> out(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    const double a = pixels_[i + 3];
    // Dividing by alpha undoes the premultiplication; fully transparent pixels become black
    // instead of dividing by zero.
    for (int k = 0; k < 3; ++k)
      out[i + k] =
          static_cast<uint8_t>(std::lround(a > 0 ? std::clamp(pixels_[i + k] / a, 0.0, 1.0) * 255 : 0));
    out[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
  }
  return out;
}

void Canvas::blend(int x, int y, const Colour& colour, double coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  const double a = std::clamp(coverage, 0.0, 1.0) * colour.a;
  double* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = colour.r / 255.0 * a + p[0] * (1 - a);
  p[1] = colour.g / 255.0 * a + p[1] * (1 - a);
  p[2] = colour.b / 255.0 * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

template <typename Sdf>
void Canvas::paint(const Sdf& sdf, double minX, double minY, double maxX, double maxY, const Colour& top,
                   const Colour& bottom, double gradientTop, double gradientBottom, double outline,
                   const Colour& line) {
  // Half the outline lies outside the edge and antialiasing reaches half a pixel further, so this
  // margin keeps both within the loop.
  const double grow = outline + 2;
  const int x0 = std::max(0, static_cast<int>(std::floor(minX - grow)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY - grow)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX + grow)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY + grow)));
  for (int y = y0; y <= y1; ++y) {
    // The floor of 1 avoids dividing by zero for a flat gradient. Single-colour shapes pass the
    // same colour twice, so their 0 to 1 range has no effect.
    const double t =
        std::clamp((y + 0.5 - gradientTop) / std::max(1.0, gradientBottom - gradientTop), 0.0, 1.0);
    const Colour fill = top.mix(bottom, t);
    for (int x = x0; x <= x1; ++x) {
      const double d = sdf(x + 0.5, y + 0.5);
      // Coverage ramps over one pixel: full at d = -0.5, half on the edge, none from 0.5 outwards.
      blend(x, y, fill, 0.5 - d);
      // The outline is centred on the edge and goes over the fill. With width 4 it is solid up to
      // 1.5 pixels either side and gone at 2.5.
      if (outline > 0) blend(x, y, line, 0.5 - (std::abs(d) - outline / 2));
    }
  }
}

void Canvas::fillCircle(double cx, double cy, double r, const Colour& colour, double outline,
                        const Colour& line) {
  paint([=](double x, double y) { return std::hypot(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r,
        colour, colour, 0, 1, outline, line);
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, const Colour& colour, double outline,
                         const Colour& line) {
  // Approximate distance: scaled radial distance times the smaller radius.
  paint([=](double x, double y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry); },
        cx - rx, cy - ry, cx + rx, cy + ry, colour, colour, 0, 1, outline, line);
}

void Canvas::fillRoundRect(double x, double y, double w, double h, double radius, const Colour& top,
                           const Colour& bottom, double outline, const Colour& line) {
  // hx and hy are the half sizes of the inner rectangle left after taking the radius off each
  // side; the shape is everything within radius of it.
  const double cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
  paint(
      [=](double px, double py) {
        const double qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
        // The first term measures outside the inner rectangle, rounding the corners; the second is
        // negative inside it and zero elsewhere.
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
      },
      x, y, x + w, y + h, top, bottom, y, y + h, outline, line);
}

void Canvas::fillPolygon(const std::vector<std::pair<double, double>>& pts, const Colour& colour,
                         double outline, const Colour& line) {
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const auto& p : pts) {
    minX = std::min(minX, p.first);
    maxX = std::max(maxX, p.first);
    minY = std::min(minY, p.second);
    maxY = std::max(maxY, p.second);
  }
  paint(
      [&](double x, double y) {
        double d = 1e9;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const auto& a = pts[i];
          const auto& b = pts[j];
          d = std::min(d, segmentDistance(x, y, a.first, a.second, b.first, b.second));
          // Even-odd test: each edge crossed by a ray towards larger x flips the state. The first
          // condition rejects horizontal edges, so the division never sees zero.
          if ((a.second > y) != (b.second > y) &&
              x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
            inside = !inside;
        }
        return inside ? -d : d;
      },
      minX, minY, maxX, maxY, colour, colour, 0, 1, outline, line);
}

void Canvas::strokeLine(double x1, double y1, double x2, double y2, double width, const Colour& colour) {
  // Distance to a segment less half the width gives a line with round ends.
  paint([=](double x, double y) { return segmentDistance(x, y, x1, y1, x2, y2) - width / 2; },
        std::min(x1, x2) - width, std::min(y1, y2) - width, std::max(x1, x2) + width,
        std::max(y1, y2) + width, colour, colour, 0, 1, 0, colour);
}

}  // namespace artgen
