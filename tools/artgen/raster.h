// A tiny anti-aliased raster canvas for the PNG icons: filled and outlined shapes measured by
// signed distance (circles, ellipses, rounded rectangles, polygons, thick lines), solid or with a
// vertical gradient, composited with straight alpha.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/artgen/svg.h"

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Straight-alpha RGBA bytes, row by row.
  std::vector<uint8_t> rgba() const;

  // A shape: signed distance in pixels (negative inside).
  using Distance = double (*)(const void* shape, double x, double y);

  void fillCircle(double cx, double cy, double r, const Colour& colour, double outline = 0,
                  const Colour& line = {});
  void fillEllipse(double cx, double cy, double rx, double ry, const Colour& colour, double outline = 0,
                   const Colour& line = {});
  void fillRoundRect(double x, double y, double w, double h, double radius, const Colour& top,
                     const Colour& bottom, double outline = 0, const Colour& line = {});
  void fillPolygon(const std::vector<std::pair<double, double>>& points, const Colour& colour,
                   double outline = 0, const Colour& line = {});
  void strokeLine(double x1, double y1, double x2, double y2, double width, const Colour& colour);

 private:
  template <typename Sdf>
  void paint(const Sdf& sdf, double minX, double minY, double maxX, double maxY, const Colour& top,
             const Colour& bottom, double gradientTop, double gradientBottom, double outline,
             const Colour& line);
  void blend(int x, int y, const Colour& colour, double coverage);

  int width_, height_;
  std::vector<double> pixels_;  // premultiplied RGBA, 0..1
};

}  // namespace artgen
