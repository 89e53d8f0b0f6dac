// Shared food motifs and helpers for the dish art: outline widths, colour palettes, scattering,
// clipped patterns, and small things that several dishes put on top (sprinkles, cherries,
// strawberries, candles, cream, drips, leaves, hearts, stars).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/svg.h"

namespace artgen {

using Point = std::pair<double, double>;
using Points = std::vector<Point>;

inline constexpr double kLine = 5.0;  // outline of large shapes, in dish units (750 x 1000 area)
inline constexpr double kThin = 3.0;  // outline of small shapes

inline Colour hexColour(const char* text) {
  return Colour::hex(text);
}

// Bright candy colours (for sprinkles, candles, wrappers): deterministic order.
const std::vector<Colour>& candyColours();
// Ice-cream / icing flavours, in a fixed order, with a name for each.
struct Flavour {
  const char* name;
  Colour base{};
};
const std::vector<Flavour>& flavours();
const std::vector<Flavour>& spongeFlavours();

// ---- Geometry

Points ellipsePoints(double cx, double cy, double rx, double ry, int count);
bool insideEllipse(double x, double y, double cx, double cy, double rx, double ry);
// Clips the segment p0-p1 to a convex polygon (either winding); false when nothing is inside.
bool clipToConvex(const Points& polygon, Point& p0, Point& p1);
// Scattered points inside a region, at least `spacing` apart, deterministic for a seed.
Points scatter(uint64_t seed, int count, double spacing, const std::function<bool(double, double)>& inside,
               double minX, double minY, double maxX, double maxY);

Path heartPath(double cx, double cy, double size);
Path starPath(double cx, double cy, double outer, double inner, int points, double rotation = -90);
// The lower (front) half of an ellipse from its left end to its right end, appended to a path
// that is at (cx - rx, cy).
void lowerArc(Path& path, double cx, double cy, double rx, double ry);
// The upper (back) half from the left end to the right end.
void upperArc(Path& path, double cx, double cy, double rx, double ry);
void upperArcReverse(Path& path, double cx, double cy, double rx, double ry);  // right to left
void lowerArcReverse(Path& path, double cx, double cy, double rx, double ry);  // right to left

// ---- Food motifs

enum class SprinkleShape { kRod, kDot, kStar, kHeart, kChip, kPearl };
// One sprinkle of the given shape centred at (x, y) with size s, turned by angle (degrees).
void sprinkle(Svg& svg, SprinkleShape shape, double x, double y, double s, double angle,
              const Colour& colour);
// Sprinkles over a region: shape, colours used in turn, count and size.
void sprinkleField(Svg& svg, uint64_t seed, SprinkleShape shape, const std::vector<Colour>& colours,
                   int count, double size, const std::function<bool(double, double)>& inside, double minX,
                   double minY, double maxX, double maxY);

void cherry(Svg& svg, double x, double y, double r, bool withStem = true);
void strawberry(Svg& svg, double x, double y, double size, double angle = 0);
void strawberryHalf(Svg& svg, double x, double y, double size, double angle = 0);
void blueberry(Svg& svg, double x, double y, double r);
void raspberry(Svg& svg, double x, double y, double r);
void citrusSlice(Svg& svg, double x, double y, double r, const Colour& peel, const Colour& flesh,
                 double angle = 0);
void kiwiSlice(Svg& svg, double x, double y, double r, double angle = 0);
void bananaSlice(Svg& svg, double x, double y, double r);
void leaf(Svg& svg, double x, double y, double length, double width, double angle, const Colour& colour);
// A candle standing on (x, baseY): body height and width, striped, with a flame.
void candle(Svg& svg, double x, double baseY, double height, double width, const Colour& body,
            const Colour& stripe);
void flame(Svg& svg, double x, double y, double size);
// A swirl of whipped cream or frosting sitting on (cx, baseY).
void creamSwirl(Svg& svg, double cx, double baseY, double width, double height, const Colour& colour);
// A small round dollop (rosette) of cream.
void rosette(Svg& svg, double cx, double cy, double r, const Colour& colour);
void wafer(Svg& svg, double x, double y, double length, double width, double angle);
void chocolateStick(Svg& svg, double x, double y, double length, double width, double angle);
void lollipop(Svg& svg, double x, double y, double r, double stick, const Colour& a, const Colour& b);
void heartCandy(Svg& svg, double x, double y, double size, const Colour& colour, double angle = 0);
void starCandy(Svg& svg, double x, double y, double size, const Colour& colour, double angle = 0);
void flower(Svg& svg, double x, double y, double r, const Colour& petals, const Colour& centre,
            int petalCount = 5);
void bow(Svg& svg, double x, double y, double size, const Colour& colour);
void macaron(Svg& svg, double x, double y, double r, const Colour& colour);
void marshmallow(Svg& svg, double x, double y, double size, const Colour& colour);
void cookie(Svg& svg, double x, double y, double r);
void chocolateDrop(Svg& svg, double x, double y, double size);
void candyCane(Svg& svg, double x, double y, double height, double angle);
void umbrella(Svg& svg, double x, double y, double size, const Colour& canopy, double angle);
void pennantFlag(Svg& svg, double x, double y, double height, const Colour& colour, double angle);
void mintLeaves(Svg& svg, double x, double y, double size, double angle);

// An icing cap on the top of a cylinder (top face ellipse cx, cy, rx, ry): covers the top face and
// hangs `depth` down the side, with `drips` rounded drips of random length up to `dripLength`.
void icingCap(Svg& svg, double cx, double cy, double rx, double ry, double depth, int drips,
              double dripLength, const Colour& colour, uint64_t seed, bool glossyTop = true);
// Drips of syrup over the top of a ball (circle cx, cy, r): a cap down to `level` (relative to
// cy) with drips.
void syrupCap(Svg& svg, double cx, double cy, double r, double level, int drips, double dripLength,
              const Colour& colour, uint64_t seed);

// A cylinder (cake tier): top face centre (cx, cy), radii rx, ry, height. The body uses `body`
// (a fill reference) with outline colour `line`; the top face is drawn in `top`.
void cylinder(Svg& svg, double cx, double cy, double rx, double ry, double height, const std::string& body,
              const Colour& top, const Colour& line);
// A band around the front of a cylinder between heights y1 and y2 below the top face centre.
void cylinderBand(Svg& svg, double cx, double cy, double rx, double ry, double y1, double y2,
                  const Paint& paint);
// Points on the visible front of a cylinder (for dots and sprinkles), as an inside test.
std::function<bool(double, double)> cylinderFront(double cx, double cy, double rx, double ry, double height,
                                                  double inset);

// A soft white highlight (gloss) ellipse.
void gloss(Svg& svg, double cx, double cy, double rx, double ry, double opacity = 0.45, double angle = 0);

}  // namespace artgen
