/*
 * Draws the reusable sweets, fruit, icing and cake pieces as vector shapes, with y growing
 * downwards. Geometry helpers at the top build outlines, scatter points and clip lines; the motif
 * functions combine them with paints and append to the `Svg` they are given, back to front, so the
 * order of calls decides what covers what. Most sizes are fractions of one size parameter, which
 * lets a motif scale as a whole. Motifs that turn wrap their shapes in a matching `push` and
 * `pop`. Randomness comes from an `Rng` built from the caller's seed, so equal arguments repeat
 * the same picture as long as the order of draws is kept.
 */
#include "tools/artgen/motifs.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

const Colour kWhite = Colour::hex("#ffffff");
const Colour kLeafGreen = Colour::hex("#4caf50");
const Colour kStemBrown = Colour::hex("#6d4c2f");
// With control points at this fraction of the radius, two cubics make the half ellipses of the arc
// helpers below.
constexpr double kKappa = 0.5523;  // cubic approximation of a quarter ellipse

}  // namespace

// The list is built on the first call and then shared by reference. Order counts wherever colours
// are picked by index, as `sprinkleField` does.
const std::vector<Colour>& candyColours() {
  static const std::vector<Colour> colours = {
      Colour::hex("#ff4f8b"), Colour::hex("#ffd23f"), Colour::hex("#3fc1ff"), Colour::hex("#7ed957"),
      Colour::hex("#b36bff"), Colour::hex("#ff8c42"), Colour::hex("#ffffff"), Colour::hex("#ff5a5a")};
  return colours;
}

const std::vector<Flavour>& flavours() {
  static const std::vector<Flavour> list = {
      {"vanilla", Colour::hex("#fff1c9")},     {"chocolate", Colour::hex("#8b5a3c")},
      {"strawberry", Colour::hex("#ff9fc0")},  {"mint", Colour::hex("#a8f0d0")},
      {"blueberry", Colour::hex("#a9b8ff")},   {"lemon", Colour::hex("#fff176")},
      {"pistachio", Colour::hex("#c5e1a5")},   {"bubblegum", Colour::hex("#ff7ad9")},
      {"orange", Colour::hex("#ffb74d")},      {"grape", Colour::hex("#c39bff")},
      {"caramel", Colour::hex("#e0a458")},     {"raspberry", Colour::hex("#ff6b81")},
      {"coconut", Colour::hex("#fffaf5")},     {"matcha", Colour::hex("#9ccc65")},
      {"cotton candy", Colour::hex("#9fe7ff")}};
  return list;
}

// Kept apart from `flavours()`: shared names have other colours here, and the positions differ
// too. Index 3 is lemon in this list but mint in the other, so an index must not be carried from
// one to the other.
const std::vector<Flavour>& spongeFlavours() {
  static const std::vector<Flavour> list = {
      {"vanilla", Colour::hex("#ffe29a")},    {"chocolate", Colour::hex("#9a5b3a")},
      {"strawberry", Colour::hex("#ffadc6")}, {"lemon", Colour::hex("#fff07a")},
      {"mint", Colour::hex("#b5f2d6")},       {"red velvet", Colour::hex("#e0475b")},
      {"blueberry", Colour::hex("#b4bdf7")},  {"orange", Colour::hex("#ffc069")},
      {"matcha", Colour::hex("#b9dd85")},     {"caramel", Colour::hex("#d99a55")},
      {"lavender", Colour::hex("#d7b8ff")},   {"coconut", Colour::hex("#fff6e8")},
      {"coffee", Colour::hex("#b07a52")},     {"raspberry", Colour::hex("#ff7a96")},
      {"sky", Colour::hex("#a8e3ff")}};
  return list;
}

// ---- Geometry

Points ellipsePoints(double cx, double cy, double rx, double ry, int count) {
  // Starts at the right end, (cx + rx, cy), and goes towards larger y. The first point isn't
  // repeated at the end, as a closed polygon needs no duplicate. A count of zero gives an empty
  // list.
  Points points;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * M_PI * i / count;
    points.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  return points;
}

// Scales the ellipse to a unit circle, so points exactly on the edge count as inside. Both radii
// should be positive.
bool insideEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// Trims the segment to the part inside the polygon by narrowing the range t0..t1 edge by edge. The
// end points are changed only on success; on false they keep their old values. Works for either
// winding, but only for a convex polygon.
bool clipToConvex(const Points& polygon, Point& p0, Point& p1) {
  // Cyrus-Beck with the polygon's winding detected from its signed area.
  double area = 0;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % n];
    area += a.first * b.second - b.first * a.second;
  }
  const double sign = area > 0 ? 1.0 : -1.0;
  double t0 = 0, t1 = 1;
  const double dx = p1.first - p0.first, dy = p1.second - p0.second;
  for (size_t i = 0; i < n; ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % n];
    // Inward normal.
    const double nx = -(b.second - a.second) * sign, ny = (b.first - a.first) * sign;
    // `num` tells on which side of the edge p0 lies, and `den` whether the segment heads inwards
    // (positive) or outwards.
    const double num = nx * (p0.first - a.first) + ny * (p0.second - a.second);
    const double den = nx * dx + ny * dy;
    // Parallel to this edge: wholly outside rejects the segment, while inside or on the edge
    // leaves the range alone. This also avoids dividing by almost zero.
    if (std::abs(den) < 1e-12) {
      if (num < 0) return false;
      continue;
    }
    // An inward crossing can only raise the start, an outward one only lower the end. For a box
    // from 0 to 10 and a segment from (-10, 5) to (10, 5), the left side gives t0 = 0.5, so p0
    // becomes (0, 5).
    const double t = -num / den;
    if (den > 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both new ends are measured from the old p0, so it must be saved before it is overwritten.
  const Point start = p0;
  p0 = {start.first + dx * t0, start.second + dy * t0};
  p1 = {start.first + dx * t1, start.second + dy * t1};
  return true;
}

// Picks random points in the box and keeps those that pass `inside` and lie at least `spacing`
// from every point kept so far. The result may hold fewer than `count` points, so callers must go
// by its size.
Points scatter(uint64_t seed, int count, double spacing, const std::function<bool(double, double)>& inside,
               double minX, double minY, double maxX, double maxY) {
  Rng rng(seed);
  Points points;
  int attempts = 0;
  // The limit of 60 tries per wanted point ends the loop when the area is full or `inside` rejects
  // everything: 40 points get at most 2400 tries.
  while (static_cast<int>(points.size()) < count && attempts < count * 60) {
    ++attempts;
    // x is drawn before y. Swapping them, or adding another draw, would move all the points for a
    // given seed.
    const double x = rng.range(minX, maxX), y = rng.range(minY, maxY);
    if (!inside(x, y)) continue;
    bool crowded = false;
    for (const Point& p : points) {
      const double ddx = p.first - x, ddy = p.second - y;
      if (ddx * ddx + ddy * ddy < spacing * spacing) {
        crowded = true;
        break;
      }
    }
    if (!crowded) points.emplace_back(x, y);
  }
  return points;
}

// Starts at the bottom tip, 0.45 s below the centre, climbs the left side to the notch 0.25 s
// above it and returns down the right side. The widest anchor points are s apart.
Path heartPath(double cx, double cy, double s) {
  Path p;
  p.moveTo(cx, cy + 0.45 * s)
      .cubicTo(cx - 0.2 * s, cy + 0.3 * s, cx - 0.55 * s, cy + 0.05 * s, cx - 0.5 * s, cy - 0.2 * s)
      .cubicTo(cx - 0.45 * s, cy - 0.5 * s, cx - 0.08 * s, cy - 0.5 * s, cx, cy - 0.25 * s)
      .cubicTo(cx + 0.08 * s, cy - 0.5 * s, cx + 0.45 * s, cy - 0.5 * s, cx + 0.5 * s, cy - 0.2 * s)
      .cubicTo(cx + 0.55 * s, cy + 0.05 * s, cx + 0.2 * s, cy + 0.3 * s, cx, cy + 0.45 * s)
      .close();
  return p;
}

// Alternates outer and inner vertices at equal angles. `rotation` is in degrees: 0 puts the first
// tip at the right, -90 at the top. Five points with -90 give a tip at -90, a notch at -54 and the
// next tip at -18.
Path starPath(double cx, double cy, double outer, double inner, int points, double rotation) {
  Points pts;
  for (int i = 0; i < points * 2; ++i) {
    const double a = (rotation + 180.0 * i / points) * M_PI / 180.0;
    const double r = i % 2 == 0 ? outer : inner;
    pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return Path::polygon(pts);
}

// Adds the lower half of an ellipse from left to right. It has no `moveTo`, so the path must
// already stand at (cx - rx, cy); otherwise the curve starts from the wrong place. The three
// helpers below follow the same rule, the reverse ones starting at (cx + rx, cy).
void lowerArc(Path& p, double cx, double cy, double rx, double ry) {
  p.cubicTo(cx - rx, cy + kKappa * ry, cx - kKappa * rx, cy + ry, cx, cy + ry);
  p.cubicTo(cx + kKappa * rx, cy + ry, cx + rx, cy + kKappa * ry, cx + rx, cy);
}

void lowerArcReverse(Path& p, double cx, double cy, double rx, double ry) {
  p.cubicTo(cx + rx, cy + kKappa * ry, cx + kKappa * rx, cy + ry, cx, cy + ry);
  p.cubicTo(cx - kKappa * rx, cy + ry, cx - rx, cy + kKappa * ry, cx - rx, cy);
}

void upperArc(Path& p, double cx, double cy, double rx, double ry) {
  p.cubicTo(cx - rx, cy - kKappa * ry, cx - kKappa * rx, cy - ry, cx, cy - ry);
  p.cubicTo(cx + kKappa * rx, cy - ry, cx + rx, cy - kKappa * ry, cx + rx, cy);
}

void upperArcReverse(Path& p, double cx, double cy, double rx, double ry) {
  p.cubicTo(cx + rx, cy - kKappa * ry, cx + kKappa * rx, cy - ry, cx, cy - ry);
  p.cubicTo(cx - kKappa * rx, cy - ry, cx - rx, cy - kKappa * ry, cx - rx, cy);
}

// ---- Motifs

void sprinkle(Svg& svg, SprinkleShape shape, double x, double y, double s, double angle,
              const Colour& colour) {
  // The outline grows with the sprinkle but not below 1.5: size 10 would give 1.2 and gets 1.5,
  // size 20 gets 2.4.
  const double line = std::max(1.5, s * 0.12);
  // Dots, pearls and chips ignore `angle`; rods and hearts turn through a transform, and stars
  // through their own vertices.
  switch (shape) {
    case SprinkleShape::kRod:
      svg.push(Affine::rotate(angle, x, y));
      svg.rect(x - s * 0.5, y - s * 0.16, s, s * 0.32, s * 0.16, Paint::outlined(colour, line));
      svg.pop();
      break;
    case SprinkleShape::kDot:
      svg.circle(x, y, s * 0.28, Paint::outlined(colour, line));
      break;
    case SprinkleShape::kPearl: {
      svg.circle(x, y, s * 0.3, Paint::outlined(svg.glossy(colour, 0.6, 0.1), colour.outline(), line));
      break;
    }
    case SprinkleShape::kStar:
      // Subtracting 90 makes a star with angle 0 point upwards.
      svg.path(starPath(x, y, s * 0.5, s * 0.22, 5, angle - 90), Paint::outlined(colour, line));
      break;
    case SprinkleShape::kHeart:
      // Only 0.3 of the angle is used, so the 0 to 180 range of `sprinkleField` turns a heart by
      // at most 54 degrees and never upside down.
      svg.push(Affine::rotate(angle * 0.3, x, y));
      svg.path(heartPath(x, y, s * 0.8), Paint::outlined(colour, line));
      svg.pop();
      break;
    case SprinkleShape::kChip: {
      Path p;
      // The control point isn't reached: the curve peaks halfway, at 0.175 s above y.
      p.moveTo(x - s * 0.35, y + s * 0.25).quadTo(x, y - s * 0.6, x + s * 0.35, y + s * 0.25).close();
      svg.path(p, Paint::outlined(colour, line));
      break;
    }
  }
}

// Places the sprinkles with `scatter`, then gives each a random angle and the next colour in the
// list. `colours` must not be empty, because its size is the divisor of the colour index.
void sprinkleField(Svg& svg, uint64_t seed, SprinkleShape shape, const std::vector<Colour>& colours,
                   int count, double size, const std::function<bool(double, double)>& inside, double minX,
                   double minY, double maxX, double maxY) {
  // A seed derived from the caller's keeps the angles from replaying the numbers `scatter` uses
  // for the positions.
  Rng rng(seed * 7919 + 17);
  // Centres are kept 0.95 of a sprinkle's size apart, so long rods may touch. In a tight area
  // fewer than `count` are drawn.
  const Points points = scatter(seed, count, size * 0.95, inside, minX, minY, maxX, maxY);
  for (size_t i = 0; i < points.size(); ++i)
    sprinkle(svg, shape, points[i].first, points[i].second, size, rng.range(0, 180),
             colours[i % colours.size()]);
}

void cherry(Svg& svg, double x, double y, double r, bool withStem) {
  // The stem goes first so that the fruit covers its root, which lies inside the circle.
  if (withStem) {
    Path stem;
    stem.moveTo(x, y - r * 0.7).quadTo(x + r * 0.2, y - r * 1.6, x + r * 0.9, y - r * 2.2);
    svg.path(stem, Paint::line(Colour::hex("#3f7f2a"), r * 0.22));
    // A thinner light line over the dark one leaves a dark rim of 0.06 r on each side.
    svg.path(stem, Paint::line(Colour::hex("#7cc24a"), r * 0.1));
  }
  const Colour red = Colour::hex("#e8173a");
  svg.circle(x, y, r, Paint::outlined(svg.glossy(red, 0.45, 0.25), red.outline(), kThin));
  gloss(svg, x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.18, 0.75, -35);
}

void strawberry(Svg& svg, double x, double y, double s, double angle) {
  // All coordinates below are for an upright berry; the transform turns the whole of it about (x,
  // y).
  svg.push(Affine::rotate(angle, x, y));
  const Colour red = Colour::hex("#f2344b");
  Path body;
  body.moveTo(x, y + s * 0.55)
      .cubicTo(x - s * 0.3, y + s * 0.4, x - s * 0.5, y, x - s * 0.42, y - s * 0.25)
      .cubicTo(x - s * 0.3, y - s * 0.5, x + s * 0.3, y - s * 0.5, x + s * 0.42, y - s * 0.25)
      .cubicTo(x + s * 0.5, y, x + s * 0.3, y + s * 0.4, x, y + s * 0.55)
      .close();
  svg.path(body, Paint::outlined(svg.glossy(red, 0.35, 0.2), red.outline(), kThin));
  const Colour seed = Colour::hex("#ffe27a");
  for (int i = 0; i < 7; ++i) {
    // Seeds sit in rows of three, the middle row shifted by 0.1 s. Seed 4 lands at x + 0.1 s, y +
    // 0.1 s; seed 6 is alone in the third row, at the left.
    const double sx = x + ((i % 3) - 1) * s * 0.2 + (i / 3 == 1 ? s * 0.1 : 0);
    const double sy = y - s * 0.1 + (i / 3) * s * 0.2;
    svg.ellipse(sx, sy, s * 0.03, s * 0.05, Paint::solid(seed));
  }
  const Colour green = Colour::hex("#43a047");
  // The leaves come last to lie over the berry's top edge.
  svg.path(starPath(x, y - s * 0.38, s * 0.28, s * 0.1, 5, -90), Paint::outlined(green, kThin * 0.8));
  svg.pop();
}

void strawberryHalf(Svg& svg, double x, double y, double s, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  const Colour red = Colour::hex("#f2344b");
  Path body;
  body.moveTo(x, y + s * 0.5)
      .cubicTo(x - s * 0.3, y + s * 0.38, x - s * 0.48, y, x - s * 0.42, y - s * 0.28)
      .quadTo(x, y - s * 0.5, x + s * 0.42, y - s * 0.28)
      .cubicTo(x + s * 0.48, y, x + s * 0.3, y + s * 0.38, x, y + s * 0.5)
      .close();
  // Cut face from outside in: the red rim, a smaller outline of the same form for the paler flesh,
  // then the light core. Each layer has to follow the larger one.
  svg.path(body, Paint::outlined(red, kThin));
  Path inner;
  inner.moveTo(x, y + s * 0.36)
      .cubicTo(x - s * 0.22, y + s * 0.25, x - s * 0.32, y, x - s * 0.28, y - s * 0.2)
      .quadTo(x, y - s * 0.36, x + s * 0.28, y - s * 0.2)
      .cubicTo(x + s * 0.32, y, x + s * 0.22, y + s * 0.25, x, y + s * 0.36)
      .close();
  svg.path(inner, Paint::solid(Colour::hex("#ff8fa3")));
  svg.ellipse(x, y, s * 0.08, s * 0.2, Paint::solid(Colour::hex("#ffd6de")));
  svg.pop();
}

void blueberry(Svg& svg, double x, double y, double r) {
  const Colour blue = Colour::hex("#4a5fc1");
  svg.circle(x, y, r, Paint::outlined(svg.glossy(blue, 0.35, 0.2), blue.outline(), kThin * 0.8));
  // The crown is moved up and to the right of the centre, so the berry seems to be seen at a
  // slant.
  svg.path(starPath(x + r * 0.1, y - r * 0.15, r * 0.32, r * 0.14, 5), Paint::solid(blue.darker(0.35)));
}

void raspberry(Svg& svg, double x, double y, double r) {
  const Colour pink = Colour::hex("#e83a6b");
  svg.circle(x, y, r, Paint::outlined(pink, kThin * 0.8));
  // Seven beads at half the radius reach out to 0.82 r, so the body's outline stays visible around
  // them. Neighbours overlap, and the bead in the middle is drawn last to cover their inner edges.
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * M_PI / 7;
    svg.circle(x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5, r * 0.32,
               Paint::outlined(pink.lighter(0.15), pink.outline(), 1.5));
  }
  svg.circle(x, y, r * 0.32, Paint::outlined(pink.lighter(0.2), pink.outline(), 1.5));
}

void citrusSlice(Svg& svg, double x, double y, double r, const Colour& peel, const Colour& flesh,
                 double angle) {
  svg.push(Affine::rotate(angle, x, y));
  svg.circle(x, y, r, Paint::outlined(peel, kThin));
  svg.circle(x, y, r * 0.84, Paint::solid(kWhite.mix(flesh, 0.25)));
  for (int i = 0; i < 8; ++i) {
    // Each segment takes an eighth of the circle less 0.07 radians on both sides, so 0.14 radians
    // of pith show between neighbours.
    const double a0 = i * M_PI / 4 + 0.07, a1 = (i + 1) * M_PI / 4 - 0.07;
    Path seg;
    seg.moveTo(x + std::cos(a0) * r * 0.1, y + std::sin(a0) * r * 0.1)
        .lineTo(x + std::cos(a0) * r * 0.74, y + std::sin(a0) * r * 0.74)
        .quadTo(x + std::cos((a0 + a1) / 2) * r * 0.84, y + std::sin((a0 + a1) / 2) * r * 0.84,
                x + std::cos(a1) * r * 0.74, y + std::sin(a1) * r * 0.74)
        .close();
    svg.path(seg, Paint::solid(flesh));
  }
  svg.pop();
}

void kiwiSlice(Svg& svg, double x, double y, double r, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  const Colour skin = Colour::hex("#8d6e3f");
  svg.circle(x, y, r, Paint::outlined(skin, kThin));
  svg.circle(x, y, r * 0.86, Paint::solid(Colour::hex("#8bc34a")));
  svg.circle(x, y, r * 0.32, Paint::solid(Colour::hex("#f1f8d0")));
  // The seeds ring the pale core at 0.45 r, clear of its edge at 0.32 r. Each ellipse stays
  // upright in the slice's own frame; only its centre moves round.
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * M_PI / 10;
    svg.ellipse(x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.45, r * 0.05, r * 0.09,
                Paint::solid(Colour::hex("#2e2a1e")));
  }
  svg.pop();
}

void bananaSlice(Svg& svg, double x, double y, double r) {
  const Colour cream = Colour::hex("#fff3b0");
  svg.circle(x, y, r, Paint::outlined(cream, kThin * 0.8));
  svg.circle(x, y, r * 0.55, Paint::solid(cream.darker(0.06)));
  for (int i = 0; i < 3; ++i) {
    // The first of the three dots is straight above the centre.
    const double a = i * 2 * M_PI / 3 - M_PI / 2;
    svg.circle(x + std::cos(a) * r * 0.2, y + std::sin(a) * r * 0.2, r * 0.07,
               Paint::solid(Colour::hex("#a58a4a")));
  }
}

void leaf(Svg& svg, double x, double y, double length, double width, double angle, const Colour& colour) {
  svg.push(Affine::rotate(angle, x, y));
  Path p;
  // The leaf grows from its base at (x, y) along the direction of `angle`. A quadratic curve
  // reaches half its control point's offset, so the leaf is exactly `width` across at its middle.
  p.moveTo(x, y)
      .quadTo(x + length * 0.5, y - width, x + length, y)
      .quadTo(x + length * 0.5, y + width, x, y)
      .close();
  svg.path(p, Paint::outlined(svg.soft(colour, 0.2, 0.15), colour.outline(), kThin * 0.8));
  svg.lineSegment(x + length * 0.08, y, x + length * 0.85, y, colour.darker(0.25), 2);
  svg.pop();
}

void flame(Svg& svg, double x, double y, double s) {
  Path outer;
  // (x, y) isn't the centre: the flame reaches s above it and 0.4 s below.
  outer.moveTo(x, y - s)
      .cubicTo(x + s * 0.55, y - s * 0.3, x + s * 0.4, y + s * 0.4, x, y + s * 0.4)
      .cubicTo(x - s * 0.4, y + s * 0.4, x - s * 0.55, y - s * 0.3, x, y - s)
      .close();
  svg.path(outer, Paint::outlined(Colour::hex("#ffb300"), Colour::hex("#e65100"), 2));
  Path inner;
  inner.moveTo(x, y - s * 0.45)
      .cubicTo(x + s * 0.25, y - s * 0.1, x + s * 0.2, y + s * 0.28, x, y + s * 0.28)
      .cubicTo(x - s * 0.2, y + s * 0.28, x - s * 0.25, y - s * 0.1, x, y - s * 0.45)
      .close();
  svg.path(inner, Paint::solid(Colour::hex("#fff59d")));
}

// `baseY` is the candle's foot; the wick and flame rise above `height`, so leave room for them.
// `width` must be positive, since it is also the step of the stripe loop.
void candle(Svg& svg, double x, double baseY, double height, double width, const Colour& body,
            const Colour& stripe) {
  const double left = x - width / 2;
  svg.rect(left, baseY - height, width, height, width * 0.2, Paint::outlined(body, kThin));
  // Diagonal stripes, clipped to the candle.
  const Points box = {{left + 1.5, baseY - height + 1.5},
                      {left + width - 1.5, baseY - height + 1.5},
                      {left + width - 1.5, baseY - 1.5},
                      {left + 1.5, baseY - 1.5}};
  // Starts below the foot so that the bottom corner gets its stripe too. With width 20 the first
  // line runs from 20 to 6 below the foot and is dropped; the next, from 2 below to 12 above, is
  // trimmed.
  for (double s = -width; s < height; s += width * 0.9) {
    Point a{left, baseY - s}, b{left + width, baseY - s - width * 0.7};
    // The clip moves a and b, which is why they are made anew for each stripe. It trims the centre
    // line only, not the stroke's thickness.
    if (clipToConvex(box, a, b)) svg.lineSegment(a.first, a.second, b.first, b.second, stripe, width * 0.28);
  }
  svg.lineSegment(x, baseY - height, x, baseY - height - width * 0.45, Colour::hex("#3b2b2b"), 2.5);
  flame(svg, x, baseY - height - width * 0.9, width * 0.75);
}

void creamSwirl(Svg& svg, double cx, double baseY, double w, double h, const Colour& colour) {
  // Three stacked rolls getting smaller, with a pointed tip.
  const Paint paint = Paint::outlined(svg.soft(colour, 0.4, 0.06), colour.outline().lighter(0.2), kThin);
  // Rolls are 0.32 h high but only 0.25 h apart, so each overlaps the one below. For h = 100 their
  // centres are 16, 41 and 66 above the base, and the tip starts at 73.6, behind the top roll.
  const double rollH = h * 0.32;
  // The tip goes behind the rolls: the top roll hides its base, so no edge of it shows there.
  const double tipBase = baseY - rollH * 2.3;
  Path tip;
  tip.moveTo(cx - w * 0.16, tipBase)
      .quadTo(cx - w * 0.05, baseY - h * 0.92, cx + w * 0.03, baseY - h)
      .quadTo(cx + w * 0.05, baseY - h * 0.85, cx + w * 0.16, tipBase)
      .close();
  svg.path(tip, paint);
  // Goes from the bottom up, with widths of w, 0.75 w and 0.5 w, so that each roll covers the
  // upper edge of the one before.
  for (int i = 0; i < 3; ++i) {
    const double rw = w * (1.0 - i * 0.25) / 2;
    const double y = baseY - rollH * 0.5 - i * rollH * 0.78;
    svg.path(Path::smoothClosed({{cx - rw, y},
                                 {cx - rw * 0.7, y - rollH * 0.5},
                                 {cx, y - rollH * 0.62},
                                 {cx + rw * 0.7, y - rollH * 0.5},
                                 {cx + rw, y},
                                 {cx + rw * 0.6, y + rollH * 0.48},
                                 {cx - rw * 0.6, y + rollH * 0.48}}),
             paint);
  }
  gloss(svg, cx - w * 0.18, baseY - rollH * 0.62, w * 0.12, rollH * 0.14, 0.55, -8);
}

void rosette(Svg& svg, double cx, double cy, double r, const Colour& colour) {
  // An inner radius of 0.7 r makes shallow notches, which read as piped ridges rather than a star.
  svg.path(starPath(cx, cy, r, r * 0.7, 8, -90),
           Paint::outlined(svg.glossy(colour, 0.4, 0.1), colour.outline(), 2));
  svg.circle(cx, cy, r * 0.35, Paint::solid(colour.lighter(0.3)));
}

// (x, y) is the middle of the lower end, and the wafer turns about it, so it can be stuck into
// cream at that point. `width` must be positive, as the line spacing depends on it.
void wafer(Svg& svg, double x, double y, double length, double width, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  const Colour gold = Colour::hex("#e9b35f");
  svg.rect(x - width / 2, y - length, width, length, width * 0.25,
           Paint::outlined(svg.soft(gold), gold.outline(), kThin));
  // The cross lines stop 3 short of both sides and 4 above the foot, which keeps them off the
  // outline.
  for (double t = y - length + width * 0.6; t < y - 4; t += width * 0.7)
    svg.lineSegment(x - width / 2 + 3, t, x + width / 2 - 3, t, gold.darker(0.25), 2);
  svg.pop();
}

// Anchored at its lower end like the wafer. The highlight is `length - width` long, so the stick
// has to be longer than it is wide.
void chocolateStick(Svg& svg, double x, double y, double length, double width, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  const Colour choc = Colour::hex("#6b3e26");
  svg.rect(x - width / 2, y - length, width, length, width / 2,
           Paint::outlined(svg.soft(choc, 0.25, 0.2), choc.outline(), kThin));
  svg.rect(x - width * 0.25, y - length + width * 0.4, width * 0.18, length - width, width * 0.09,
           Paint::solid(choc.lighter(0.35)));
  svg.pop();
}

void lollipop(Svg& svg, double x, double y, double r, double stick, const Colour& a, const Colour& b) {
  // The stick starts at the disc's centre and is drawn first, so only `stick - r` of it shows.
  svg.rect(x - r * 0.09, y, r * 0.18, stick, r * 0.09, Paint::outlined(Colour::hex("#fafafa"), kThin * 0.7));
  svg.circle(x, y, r, Paint::outlined(a, kThin));
  Path spiral;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    // The angle and the radius grow together, which gives evenly spaced turns: 2.1 of them, out to
    // 0.85 r. With half the 0.2 r line added the spiral ends at 0.95 r, inside the disc.
    const double ang = t * 4.2 * M_PI;
    const double rr = r * 0.85 * t;
    if (i == 0)
      spiral.moveTo(x, y);
    else
      spiral.lineTo(x + std::cos(ang) * rr, y + std::sin(ang) * rr);
  }
  svg.path(spiral, Paint::line(b, r * 0.2));
  gloss(svg, x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.14, 0.6, -30);
}

void heartCandy(Svg& svg, double x, double y, double size, const Colour& colour, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  svg.path(heartPath(x, y, size), Paint::outlined(svg.glossy(colour, 0.45, 0.15), colour.outline(), kThin));
  // Drawn before the `pop`, so the highlight turns with the heart; its own angle of -30 adds to
  // the heart's.
  gloss(svg, x - size * 0.22, y - size * 0.18, size * 0.1, size * 0.06, 0.7, -30);
  svg.pop();
}

void starCandy(Svg& svg, double x, double y, double size, const Colour& colour, double angle) {
  // Turned through the vertices instead of a transform; as with the star sprinkle, angle 0 points
  // up.
  svg.path(starPath(x, y, size * 0.5, size * 0.24, 5, angle - 90),
           Paint::outlined(svg.glossy(colour, 0.45, 0.15), colour.outline(), kThin));
}

void flower(Svg& svg, double x, double y, double r, const Colour& petals, const Colour& centre,
            int petalCount) {
  for (int i = 0; i < petalCount; ++i) {
    const double a = i * 2 * M_PI / petalCount - M_PI / 2;
    // Petal centres at 0.55 r and a petal radius of 0.45 r make the flower reach exactly r. The
    // centre follows the petals to hide where they meet.
    svg.circle(x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45,
               Paint::outlined(petals, kThin * 0.8));
  }
  svg.circle(x, y, r * 0.35, Paint::outlined(centre, kThin * 0.8));
}

void bow(Svg& svg, double x, double y, double s, const Colour& colour) {
  // One paint serves both loops and the tails.
  const Paint paint = Paint::outlined(svg.soft(colour, 0.3, 0.15), colour.outline(), kThin);
  Path left;
  left.moveTo(x, y)
      .cubicTo(x - s * 0.3, y - s * 0.45, x - s * 0.6, y - s * 0.3, x - s * 0.55, y)
      .cubicTo(x - s * 0.6, y + s * 0.3, x - s * 0.3, y + s * 0.45, x, y)
      .close();
  Path right;
  right.moveTo(x, y)
      .cubicTo(x + s * 0.3, y - s * 0.45, x + s * 0.6, y - s * 0.3, x + s * 0.55, y)
      .cubicTo(x + s * 0.6, y + s * 0.3, x + s * 0.3, y + s * 0.45, x, y)
      .close();
  Path tails;
  tails.moveTo(x - s * 0.05, y)
      .lineTo(x - s * 0.3, y + s * 0.55)
      .lineTo(x - s * 0.15, y + s * 0.5)
      .lineTo(x, y + s * 0.05)
      .lineTo(x + s * 0.15, y + s * 0.5)
      .lineTo(x + s * 0.3, y + s * 0.55)
      .lineTo(x + s * 0.05, y)
      .close();
  // Tails go behind the loops, and the knot comes last to cover the point where all three meet.
  svg.path(tails, paint);
  svg.path(left, paint);
  svg.path(right, paint);
  svg.circle(x, y, s * 0.12, Paint::outlined(colour.darker(0.1), kThin));
}

void macaron(Svg& svg, double x, double y, double r, const Colour& colour) {
  const Paint shell = Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kThin);
  // Stacked from the bottom: the lower shell, the filling over its upper edge, then the upper
  // shell over the filling. Another order would show edges that should be hidden.
  svg.ellipse(x, y + r * 0.3, r, r * 0.42, shell);
  svg.rect(x - r * 0.9, y - r * 0.1, r * 1.8, r * 0.32, r * 0.16,
           Paint::outlined(Colour::hex("#fff8f0"), kThin * 0.7));
  svg.ellipse(x, y - r * 0.25, r, r * 0.42, shell);
  gloss(svg, x - r * 0.35, y - r * 0.38, r * 0.3, r * 0.1, 0.5);
}

void marshmallow(Svg& svg, double x, double y, double s, const Colour& colour) {
  // (x, y) is the centre; the body is s wide and 0.8 s high, and the pale ellipse suggests its top
  // face.
  svg.rect(x - s / 2, y - s * 0.4, s, s * 0.8, s * 0.28,
           Paint::outlined(svg.soft(colour, 0.4, 0.08), colour.outline(), kThin));
  svg.ellipse(x, y - s * 0.28, s * 0.38, s * 0.1, Paint::solid(colour.lighter(0.5)));
}

void cookie(Svg& svg, double x, double y, double r) {
  const Colour dough = Colour::hex("#d9a05b");
  svg.circle(x, y, r, Paint::outlined(svg.glossy(dough, 0.25, 0.1), dough.outline(), kThin));
  // Chip offsets are in units of the radius. The farthest centre is about 0.58 r out, which keeps
  // the chips on the dough.
  const Points chips = {{-0.4, -0.3}, {0.3, -0.45}, {0.1, 0.1}, {-0.3, 0.4}, {0.5, 0.3}};
  for (const Point& c : chips) chocolateDrop(svg, x + c.first * r, y + c.second * r, r * 0.28);
}

void chocolateDrop(Svg& svg, double x, double y, double s) {
  const Colour choc = Colour::hex("#5a3220");
  Path p;
  // The drop is s wide and 0.8 s high, from 0.5 s above y to 0.3 s below.
  p.moveTo(x - s * 0.5, y + s * 0.3)
      .quadTo(x - s * 0.3, y - s * 0.2, x, y - s * 0.5)
      .quadTo(x + s * 0.3, y - s * 0.2, x + s * 0.5, y + s * 0.3)
      .close();
  svg.path(p, Paint::outlined(choc, choc.outline(), 1.5));
}

void candyCane(Svg& svg, double x, double y, double h, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  Path cane;
  // The shaft rises from (x, y) for 0.75 h, and the hook bends to the right with its top at about
  // 0.975 h.
  cane.moveTo(x, y)
      .lineTo(x, y - h * 0.75)
      .cubicTo(x, y - h * 1.05, x + h * 0.38, y - h * 1.05, x + h * 0.38, y - h * 0.75);
  svg.path(cane, Paint::line(Colour::hex("#8c1c2c"), h * 0.16));
  // The white line over the wider dark one leaves a rim of 0.025 h on each side as the outline.
  svg.path(cane, Paint::line(Colour::hex("#ffffff"), h * 0.11));
  // Five stripes, from t = 0.1 to 0.74, mark the straight shaft and leave the hook white. Their
  // ends stay within the white line, whose half width is 0.055 h.
  for (double t = 0.1; t < 0.75; t += 0.16)
    svg.lineSegment(x - h * 0.05, y - h * t, x + h * 0.05, y - h * (t + 0.06), Colour::hex("#e53935"),
                    h * 0.06);
  svg.pop();
}

void umbrella(Svg& svg, double x, double y, double s, const Colour& canopy, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  // The stick's top ends inside the canopy, which is painted over it afterwards.
  svg.lineSegment(x, y, x, y - s, Colour::hex("#8d6e63"), s * 0.05);
  Path top;
  top.moveTo(x - s * 0.55, y - s * 0.8);
  top.quadTo(x - s * 0.5, y - s * 1.3, x, y - s * 1.32);
  top.quadTo(x + s * 0.5, y - s * 1.3, x + s * 0.55, y - s * 0.8);
  // Four scallops of 0.275 s lead back from the right corner to the left one, 1.1 s in all, so the
  // outline closes where it began. Changing their number means changing their width too.
  for (int i = 0; i < 4; ++i) {
    const double x1 = x + s * 0.55 - (i + 1) * s * 0.275;
    top.quadTo(x1 + s * 0.1375, y - s * 0.9, x1, y - s * 0.8);
  }
  top.close();
  svg.path(top, Paint::outlined(svg.soft(canopy, 0.3, 0.15), canopy.outline(), kThin));
  svg.lineSegment(x, y - s * 1.32, x - s * 0.28, y - s * 0.82, canopy.lighter(0.5), 3);
  svg.lineSegment(x, y - s * 1.32, x + s * 0.28, y - s * 0.82, canopy.lighter(0.5), 3);
  svg.pop();
}

void pennantFlag(Svg& svg, double x, double y, double h, const Colour& colour, double angle) {
  svg.push(Affine::rotate(angle, x, y));
  svg.lineSegment(x, y, x, y - h, Colour::hex("#a1887f"), h * 0.04);
  // The cloth hangs from the top of the pole, which stands on (x, y), and points right before the
  // turn.
  svg.polygon({{x, y - h}, {x + h * 0.5, y - h * 0.85}, {x, y - h * 0.68}},
              Paint::outlined(colour, kThin * 0.8));
  svg.circle(x, y - h, h * 0.035, Paint::solid(Colour::hex("#ffd54f")));
  svg.pop();
}

void mintLeaves(Svg& svg, double x, double y, double s, double angle) {
  const Colour mint = Colour::hex("#3ec46d");
  // Both leaves share the base point. At angle 0 they point up to the right and up to the left,
  // and the second is slightly smaller and darker.
  leaf(svg, x, y, s, s * 0.35, angle - 40, mint);
  leaf(svg, x, y, s * 0.9, s * 0.32, angle - 140, mint.darker(0.08));
}

// Draws icing over a round cake as one outline: the back half of the top ellipse, then the front
// edge `depth` lower, walked from right to left with drips hanging from it. (cx, cy) is the centre
// of the top. With no drips the walk after the loop draws the whole edge plain.
void icingCap(Svg& svg, double cx, double cy, double rx, double ry, double depth, int drips,
              double dripLength, const Colour& colour, uint64_t seed, bool glossyTop) {
  Rng rng(seed);
  const double ox = 4;  // overhang past the cake's side
  const double erx = rx + ox, ery = ry + ox * 0.3;
  auto base = [&](double x) {
    // Clamping keeps the root's argument from going negative when x passes the ends, where the
    // edge is simply cy + depth.
    const double t = std::clamp((x - cx) / erx, -1.0, 1.0);
    return cy + depth + ery * std::sqrt(1 - t * t);
  };
  Path p;
  p.moveTo(cx - erx, cy);
  upperArc(p, cx, cy, erx, ery);
  p.lineTo(cx + erx, base(cx + erx));
  // Front edge, right to left, with drips.
  const double span = 2 * erx * 0.92;
  // Drips share the middle 92 percent of the width, away from the steep ends. With rx = 96 the
  // half width is 100, and 8 drips get 23 each; the first is centred at cx + 80.5.
  const double step = span / drips;
  double x = cx + erx;
  for (int i = 0; i < drips; ++i) {
    const double centre = cx + erx * 0.92 - step * (i + 0.5);
    // A drip is at most 0.6 of its step wide, so neighbours can't meet. The width is drawn before
    // the length; another order would change every drip.
    const double half = step * rng.range(0.18, 0.3);
    const double length = dripLength * rng.range(0.35, 1.0);
    const double right = centre + half, left = centre - half;
    // Follows the curved edge in short lines up to 6 before the drip, where a small rounded corner
    // takes over.
    for (double s = x - 6; s > right + 6; s -= 8) p.lineTo(s, base(s));
    const double yr = base(right);
    const double yl = base(left);
    p.quadTo(right, yr, right, yr + 6);
    // Measured from the lower of the two sides, because the edge slopes and a drip must hang below
    // both.
    const double bottom = std::max(yr, yl) + length;
    p.lineTo(right, bottom - half);
    // The curve's lowest point comes out almost exactly at `bottom`, though its control points lie
    // deeper.
    p.cubicTo(right, bottom + half * 0.35, left, bottom + half * 0.35, left, bottom - half);
    p.lineTo(left, yl + 6);
    p.quadTo(left, yl, left - 6, base(left - 6));
    // The next stretch starts where this drip's left corner ended.
    x = left - 6;
  }
  for (double s = x - 6; s > cx - erx; s -= 8) p.lineTo(s, base(s));
  p.lineTo(cx - erx, base(cx - erx));
  p.close();
  svg.path(p, Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kLine * 0.8));
  if (glossyTop) {
    // A lighter face inside the rim leaves a border of the icing's own colour around it.
    svg.ellipse(cx, cy, erx * 0.92, ery * 0.78, Paint::solid(colour.lighter(0.22)).withOpacity(0.8));
    gloss(svg, cx - erx * 0.45, cy - ery * 0.2, erx * 0.22, ery * 0.18, 0.5, -5);
  }
}

// Covers the part of a ball above a level line with syrup that drips from a wavy edge. `level` is
// measured from the ball's centre, downwards positive, so a larger value covers more.
void syrupCap(Svg& svg, double cx, double cy, double r, double level, int drips, double dripLength,
              const Colour& colour, uint64_t seed) {
  Rng rng(seed);
  // Slightly larger than the ball, so its outline doesn't show beside the syrup.
  const double rr = r + 3;
  const double yLevel = cy + level;
  // Half the chord at the level line; a level beyond the radius gives 0 instead of the root of a
  // negative number.
  const double halfWidth = std::sqrt(std::max(0.0, rr * rr - level * level));
  // The angles of the two chord ends, chosen so that counting up from left to right passes over
  // the top. Level 0 gives 180 to 360 degrees; a level of half the radius gives 150 to 390.
  const double leftAngle = M_PI - std::asin(std::clamp(level / rr, -1.0, 1.0));
  const double rightAngle = 2 * M_PI + std::asin(std::clamp(level / rr, -1.0, 1.0));
  Path p;
  // Top arc from the left end over the top to the right end.
  const int steps = 28;
  for (int i = 0; i <= steps; ++i) {
    const double a = leftAngle + (rightAngle - leftAngle) * i / steps;
    const double px = cx + rr * std::cos(a), py = cy + rr * std::sin(a);
    if (i == 0)
      p.moveTo(px, py);
    else
      p.lineTo(px, py);
  }
  // Wavy drip edge from right to left.
  auto edge = [&](double x) { return yLevel + 6 * std::sin((x - cx) / r * 6.0); };
  // Drips share the full chord here. With r = 57 and level 0 the half width is 60, so 6 drips get
  // 20 each and the first is centred at cx + 50.
  const double step = 2 * halfWidth / drips;
  double x = cx + halfWidth;
  for (int i = 0; i < drips; ++i) {
    const double centre = cx + halfWidth - step * (i + 0.5);
    const double half = step * rng.range(0.2, 0.32);
    const double length = dripLength * rng.range(0.4, 1.0);
    const double right = centre + half, left = centre - half;
    for (double s = x - 5; s > right + 5; s -= 7) p.lineTo(s, edge(s));
    p.quadTo(right, edge(right), right, edge(right) + 5);
    // As in `icingCap`, the lower side sets the drip's end, here because the wave can put the two
    // sides at different heights.
    const double bottom = std::max(edge(right), edge(left)) + length;
    p.lineTo(right, bottom - half);
    p.cubicTo(right, bottom + half * 0.35, left, bottom + half * 0.35, left, bottom - half);
    p.lineTo(left, edge(left) + 5);
    p.quadTo(left, edge(left), left - 5, edge(left - 5));
    x = left - 5;
  }
  for (double s = x - 5; s > cx - halfWidth; s -= 7) p.lineTo(s, edge(s));
  p.close();
  svg.path(p, Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kLine * 0.7));
  gloss(svg, cx - r * 0.35, cy - r * 0.62, r * 0.22, r * 0.08, 0.55, -20);
}

// (cx, cy) is the centre of the top face and `height` leads to the centre of the bottom one, so
// the front reaches down to cy + height + ry. `body` is a ready fill, while `top` is a plain
// colour.
void cylinder(Svg& svg, double cx, double cy, double rx, double ry, double height, const std::string& body,
              const Colour& top, const Colour& line) {
  Path p;
  p.moveTo(cx - rx, cy).lineTo(cx - rx, cy + height);
  lowerArc(p, cx, cy + height, rx, ry);
  p.lineTo(cx + rx, cy);
  // The outline runs over the back rim as well, so the body fills the area behind the top face,
  // which is then painted over it.
  upperArcReverse(p, cx, cy, rx, ry);
  p.close();
  svg.path(p, Paint::outlined(body, line, kLine));
  Paint face = Paint::solid(top);
  face.stroke = line.rgbHex();
  face.strokeWidth = kThin;
  svg.ellipse(cx, cy, rx, ry, face);
}

// Paints a strip around the front between depths y1 and y2, both measured from cy. Both edges bend
// like the front rim: with ry = 10, y1 = 20 and y2 = 50 the strip runs from 30 to 60 below cy at
// the middle.
void cylinderBand(Svg& svg, double cx, double cy, double rx, double ry, double y1, double y2,
                  const Paint& paint) {
  Path p;
  p.moveTo(cx - rx, cy + y1);
  lowerArc(p, cx, cy + y1, rx, ry);
  p.lineTo(cx + rx, cy + y2);
  // The lower edge must run right to left, from the point the line just reached, or the outline
  // would cross itself.
  lowerArcReverse(p, cx, cy + y2, rx, ry);
  p.close();
  svg.path(p, paint);
}

// Returns a test that fits the `inside` argument of `scatter` and `sprinkleField`. It captures its
// numbers by value, so it can outlive this call. `inset` must be smaller than `rx`.
std::function<bool(double, double)> cylinderFront(double cx, double cy, double rx, double ry, double height,
                                                  double inset) {
  return [=](double x, double y) {
    const double t = (x - cx) / (rx - inset);
    // Leaving here also keeps the root below from getting a negative argument.
    if (t <= -1 || t >= 1) return false;
    const double arc = ry * std::sqrt(1 - t * t);
    // Both limits follow the curve of the rim. With cx = cy = 0, rx = 110, ry = 20, height 100 and
    // inset 10, x = 60 gives an arc of 16, so y has to lie between 26 and 106.
    return y > cy + arc + inset && y < cy + height + arc - inset;
  };
}

void gloss(Svg& svg, double cx, double cy, double rx, double ry, double opacity, double angle) {
  // An upright highlight needs no transform; the same test guards the `pop`, so the two stay
  // paired.
  if (angle != 0) svg.push(Affine::rotate(angle, cx, cy));
  svg.ellipse(cx, cy, rx, ry, Paint::solid(kWhite).withOpacity(opacity));
  if (angle != 0) svg.pop();
}

}  // namespace artgen
