#pragma once
// Plain 2-D geometry in stage pixels: points, rectangles and affine matrices.
#include <algorithm>
#include <cmath>

namespace pf {

// `v` (already rounded as the caller wants) as an int within [least, most]; NaN gives `least`.
// Casting a double beyond int's range is undefined, so sizes from outside are clamped first.
inline int clampToInt(double v, int least, int most) {
  if (!(v >= least)) return least;
  if (v > most) return most;
  return static_cast<int>(v);
}

struct Point {
  double x = 0;
  double y = 0;
};

// An axis-aligned rectangle; width or height 0 means empty.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool isEmpty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Point center() const { return {x + width / 2, y + height / 2}; }
  // The smallest rectangle holding both; an empty side is ignored.
  Rect united(const Rect& o) const;
  Rect intersected(const Rect& o) const;
};

// Affine matrix mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // The transform of a display object: scale, then rotate (degrees, clockwise on screen), then move.
  static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg);
  // this applied after `inner`: (this * inner)(p) == this(inner(p)).
  Matrix operator*(const Matrix& inner) const;
  Matrix inverted() const;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const;
  bool isAxisAligned() const { return std::abs(b) < 1e-12 && std::abs(c) < 1e-12; }
};

}  // namespace pf
