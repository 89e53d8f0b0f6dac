/*
 * Value arithmetic for placing, measuring and hit testing display objects; every function returns
 * a new value and changes no operand. A transform is built from position, scale and rotation,
 * composed or inverted, then applied to points or rectangles.
 */
#include "platform/display/geometry.h"

#include <numbers>

namespace pf {

Rect Rect::united(const Rect& o) const {
  // Testing emptiness first keeps a default rectangle at the origin from stretching the union to
  // (0, 0).
  if (o.isEmpty()) return *this;
  if (isEmpty()) return o;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(right(), o.right()), btm = std::max(bottom(), o.bottom());
  return {l, t, r - l, btm - t};
}

Rect Rect::intersected(const Rect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(right(), o.right()), btm = std::min(bottom(), o.bottom());
  // Rectangles that only touch count as disjoint: spans 0..10 and 10..15 give l = r = 10, so the
  // result is empty.
  if (r <= l || btm <= t) return {};
  return {l, t, r - l, btm - t};
}

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
  double rad = rotationDeg * std::numbers::pi / 180.0;
  double cs = std::cos(rad), sn = std::sin(rad);
  // Snap the common right angles so that axis-aligned content stays exactly axis-aligned.
  if (std::abs(cs) < 1e-15) cs = 0;
  if (std::abs(sn) < 1e-15) sn = 0;
  // Rotation 90 with scales 2 and 3 gives {0, 2, -3, 0, x, y}, so local (1, 0) lands 2 pixels
  // below the origin.
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Matrix Matrix::operator*(const Matrix& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted() const {
  double det = a * d - b * c;
  // A zero scale has no inverse; the returned matrix sends every point to (-tx, -ty) instead of
  // dividing by zero.
  if (std::abs(det) < 1e-300) return {0, 0, 0, 0, -tx, -ty};
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::apply(const Rect& r) const {
  // Rotation can make any corner the extreme one: a 10 by 4 rectangle at the origin turned 90
  // degrees becomes {-4, 0, 4, 10}.
  Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                apply(Point{r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rt = std::max(rt, q.x);
    bt = std::max(bt, q.y);
  }
  return {l, t, rt - l, bt - t};
}

}  // namespace pf
