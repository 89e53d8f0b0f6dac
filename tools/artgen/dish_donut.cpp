// "donutThumb": a ring donut seen from above on a plate, with a glaze, sprinkles and a topping.
// The 23 glazes are 8 colours in 3 styles; the 23 sprinkle sets are 6 shapes in 4 colourways.
#include <cmath>

#include "tools/artgen/dish.h"
#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

// Paints a ring donut as back-to-front parts: plate, dough, glaze, sprinkles and toppings. The
// shapes derive from one centre and two pairs of radii, the outer edge and the hole, so the layers
// stay aligned when those change. Dough and full glazes are rings built by ringPath, drizzles come
// from ringZigzag, and onRing keeps scattered grains and sprinkles off the edges. donutArt hands
// the painters to the package builder, which calls them with indices starting at 0.
Colour c(const char* hex) {
  return Colour::hex(hex);
}

// The ring is 172 wide at the sides (250 - 78) and 150 at the top and bottom (212 - 62), a slight
// flattening that suggests a view from an angle.
constexpr double kCx = 375, kCy = 500, kRx = 250, kRy = 212, kHoleRx = 78, kHoleRy = 62;

// A ring between two outlines: the hole is wound the other way, so it stays open.
Path ringPath(const Points& outer, const Points& inner) {
  // Both outlines must be passed running the same way round. An inner one that was already
  // reversed would end up wound like the outer one, and the hole would be filled.
  const Points reversed(inner.rbegin(), inner.rend());
  return Path::smoothClosed(outer).append(Path::smoothClosed(reversed));
}

// The inset narrows the ring from both edges. With 34, the outer radii become 216 and 178 and the
// hole's 112 and 96.
bool onRing(double x, double y, double inset) {
  return insideEllipse(x, y, kCx, kCy, kRx - inset, kRy - inset) &&
         !insideEllipse(x, y, kCx, kCy, kHoleRx + inset, kHoleRy + inset);
}

// An outline around the donut's centre with a wavy radius (waves, amplitude as a fraction).
Points wavy(double rx, double ry, int count, int waves, double amplitude, double phase) {
  Points points;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * M_PI * i / count;
    // The factor scales both radii, so 228 with amplitude 0.045 swings between about 218 and 238.
    // waves must be a whole number for the outline to meet itself, and count must be several times
    // larger or the waves are lost between samples.
    const double k = 1 + amplitude * std::sin(a * waves + phase);
    points.emplace_back(kCx + std::cos(a) * rx * k, kCy + std::sin(a) * ry * k);
  }
  return points;
}

// Lines of drizzle across the donut, kept to the glaze: each line runs at a slant with a gentle
// wave and is drawn only where it lies over the glaze ring, as drizzle piped over the top.
std::vector<Path> drizzleLines(int count, double slant, double inset) {
  std::vector<Path> lines;
  const double dx = std::cos(slant), dy = std::sin(slant);
  const double spacing = 2 * kRx / (count + 1);
  for (int k = 0; k < count; ++k) {
    const double offset = -kRx + spacing * (k + 1);
    Points run;
    auto flush = [&] {
      if (run.size() >= 3) lines.push_back(Path::smoothOpen(run));
      run.clear();
    };
    for (double t = -kRx * 1.3; t <= kRx * 1.3; t += 16) {
      const double wave = 9 * std::sin(t / 26 + k);
      const double x = kCx + t * dx - (offset + wave) * dy, y = kCy + t * dy + (offset + wave) * dx;
      if (onRing(x, y, inset))
        run.emplace_back(x, y);
      else
        flush();
    }
    flush();
  }
  return lines;
}

// The dough, seen from above: fried golden at the top, the pale band round its side where it floated
// in the fryer, and the thin shine of a sugar glaze, so that the bare donut is already a plain glazed
// one.
void paintDough(Svg& svg, int index) {
  static const Colour colours[] = {c("#eeae5e"), c("#8b5433"), c("#f7a8c4"), c("#a9cf6e"), c("#d99a5c")};
  const Colour col = colours[index];
  const Points outer = ellipsePoints(kCx, kCy, kRx, kRy, 32),
               hole = ellipsePoints(kCx, kCy, kHoleRx, kHoleRy, 20);
  svg.path(ringPath(outer, hole), Paint::outlined(svg.radial({{0, col.darker(0.25)},
                                                              {0.42, col.lighter(0.12)},
                                                              {0.7, col},
                                                              {0.9, col.lighter(0.35)},
                                                              {1, col.darker(0.1)}}),
                                                  col.outline(), kLine));
  // Through the hole the plate shows, with the ring's shadow along the hole's upper edge.
  Path shadow;
  shadow.moveTo(kCx - kHoleRx, kCy)
      .cubicTo(kCx - kHoleRx, kCy - kHoleRy * 1.33, kCx + kHoleRx, kCy - kHoleRy * 1.33, kCx + kHoleRx, kCy)
      .cubicTo(kCx + kHoleRx * 0.9, kCy - kHoleRy * 0.9, kCx - kHoleRx * 0.9, kCy - kHoleRy * 0.9,
               kCx - kHoleRx, kCy)
      .close();
  svg.path(shadow, Paint::solid(c("#000000")).withOpacity(0.12));
  if (index == 4) {  // cinnamon sugar
    for (const Point& p : scatter(
             44, 120, 14, [](double x, double y) { return onRing(x, y, 14); }, kCx - kRx, kCy - kRy,
             kCx + kRx, kCy + kRy))
      svg.circle(p.first, p.second, 2.5, Paint::solid(c("#fff7e6")));
    return;
  }
  // The sugar glaze's shine along the top of the ring.
  Path shine;
  shine.moveTo(kCx - kRx * 0.72, kCy - kRy * 0.2)
      .quadTo(kCx - kRx * 0.55, kCy - kRy * 0.78, kCx + kRx * 0.05, kCy - kRy * 0.74);
  svg.path(shine, Paint::line(c("#ffffff"), 14).withOpacity(0.35));
  svg.path(shine, Paint::line(c("#ffffff"), 5).withOpacity(0.45));
}

const std::vector<Colour>& glazeColours() {
  static const std::vector<Colour> colours = {c("#ff7eb6"), c("#6b3a22"), c("#ffffff"), c("#8fd3ff"),
                                              c("#fff176"), c("#b388ff"), c("#7ed957"), c("#ffab40")};
  return colours;
}

// Three styles of glaze in each colour: smooth, smooth with a drizzle of another colour across it,
// and poured thick so that it runs over the outer edge in drips.
void paintGlaze(Svg& svg, int index) {
  const Colour col = glazeColours()[static_cast<size_t>(index) % 8];
  const int style = index / 8;
  const Points inner = wavy(kHoleRx + 16, kHoleRy + 14, 24, 5, 0.06, index * 0.3);
  Points outer;
  if (style < 2) {
    outer = wavy(kRx - 22, kRy - 20, 48, 9, 0.045, index * 0.7);
  } else {
    // Round-ended tongues of glaze running over the outer edge, between gentle waves.
    constexpr int kDrips = 7;
    constexpr double kDripWidth = 0.17;  // in radians, either side of a drip's middle
    for (int i = 0; i < 84; ++i) {
      const double a = 2 * M_PI * i / 84;
      const double phase = a - index * 0.9;
      const double step = 2 * M_PI / kDrips;
      const double fromDrip = phase - step * std::round(phase / step);
      const double share = fromDrip / kDripWidth;
      const double tongue = std::sqrt(std::max(0.0, 1 - share * share));
      const double k = 0.9 + 0.012 * std::sin(a * 17) + 0.11 * tongue;
      outer.emplace_back(kCx + std::cos(a) * kRx * k, kCy + std::sin(a) * kRy * k);
    }
  }
  svg.path(ringPath(outer, inner), Paint::outlined(svg.glossy(col, 0.35, 0.08), col.outline(), kThin + 1));
  gloss(svg, kCx - 120, kCy - 110, 60, 22, 0.5, -30);
  if (style == 1) {  // a drizzle of a second colour over the glaze
    const Colour second = glazeColours()[static_cast<size_t>(index + 3) % 8];
    for (const Path& line : drizzleLines(7, -0.5, 30)) {
      svg.path(line, Paint::line(second.outline(), 11));
      svg.path(line, Paint::line(second, 7));
    }
  }
}

void paintSprinkles(Svg& svg, int index) {
  static const SprinkleShape shapes[] = {SprinkleShape::kRod,   SprinkleShape::kDot,  SprinkleShape::kStar,
                                         SprinkleShape::kHeart, SprinkleShape::kChip, SprinkleShape::kPearl};
  static const std::vector<std::vector<Colour>> colourways = {candyColours(),
                                                              {c("#ff4f8b"), c("#ffffff"), c("#ff9fc0")},
                                                              {c("#3fc1ff"), c("#ffffff"), c("#b36bff")},
                                                              {c("#ffd23f"), c("#ff8c42"), c("#7ed957")}};
  // Chips come in chocolates of their own: dark, white and milk, strawberry, butterscotch.
  static const std::vector<std::vector<Colour>> chipColourways = {{c("#5a3220")},
                                                                  {c("#fff3e0"), c("#a0522d")},
                                                                  {c("#ff7fa5"), c("#ffffff")},
                                                                  {c("#ffb74d"), c("#5a3220")}};
  // Index 9 gives shape 3, hearts, in colourway 1. The chip table is indexed by the same quotient,
  // so both tables need the same number of rows.
  const SprinkleShape shape = shapes[index % 6];
  const auto& colours = colourways[static_cast<size_t>(index / 6)];
  const bool big = shape == SprinkleShape::kStar || shape == SprinkleShape::kHeart;
  // The inset of 34 keeps sprinkle centres on the full glazes: their edge comes in to about 218 at
  // the sides while sprinkles stop at 216.
  sprinkleField(
      svg, 600 + static_cast<uint64_t>(index), shape,
      shape == SprinkleShape::kChip ? chipColourways[static_cast<size_t>(index / 6)] : colours, big ? 26 : 60,
      big ? 30 : 22, [](double x, double y) { return onRing(x, y, 34); }, kCx - kRx, kCy - kRy, kCx + kRx,
      kCy + kRy);
}

void paintTopping(Svg& svg, int index) {
  const Points spots = {{kCx - 150, kCy - 60},
                        {kCx + 20, kCy - 140},
                        {kCx + 160, kCy - 40},
                        {kCx + 90, kCy + 120},
                        {kCx - 100, kCy + 120}};
  // Counts the spots so that toppings of one kind can vary: the strawberry halves turn by 30
  // degrees from spot to spot, from -40 to 80, and marshmallows alternate between two colours.
  int i = 0;
  for (const Point& p : spots) {
    const double x = p.first, y = p.second;
    switch (index) {
      case 0:
        cherry(svg, x, y, 24);
        break;
      case 1:
        strawberryHalf(svg, x, y, 56, i * 30.0 - 40);
        break;
      case 2:
        marshmallow(svg, x, y, 40, i % 2 == 0 ? c("#ffd1e8") : c("#ffffff"));
        break;
      case 3:
        cookie(svg, x, y, 30);
        break;
      case 4:
        heartCandy(svg, x, y, 50, candyColours()[static_cast<size_t>(i)]);
        break;
      case 5:
        starCandy(svg, x, y, 56, candyColours()[static_cast<size_t>(i + 1)]);
        break;
      case 6:
        chocolateDrop(svg, x, y, 44);
        break;
      case 7:
        blueberry(svg, x - 12, y, 16);
        blueberry(svg, x + 12, y + 6, 15);
        break;
      default:
        macaron(svg, x, y, 28, candyColours()[static_cast<size_t>(i + 2)]);
        break;
    }
    ++i;
  }
}

}  // namespace

LayeredDishArt donutArt() {
  LayeredDishArt art;
  art.backdrop = {.wall = c("#ffe2f1"),
                  .pattern = c("#ffffff"),
                  .table = c("#c08a5a"),
                  .kind = Backdrop::Pattern::kStripes,
                  .gingham = false};
  const Painter plain = [](Svg& svg) { paintDough(svg, 0); };
  art.parts = {
      {"plate", false,
       [](Svg& svg, int) {
         svg.ellipse(kCx, kCy + 34, kRx + 50, kRy + 44, Paint::solid(c("#000000")).withOpacity(0.1));
         svg.ellipse(
             kCx, kCy + 14, kRx + 46, kRy + 40,
             Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, c("#d9f3ff")}}), c("#6fa8c8"), kLine));
         svg.ellipse(kCx, kCy + 14, kRx + 18, kRy + 14, Paint::line(c("#8fd3ff"), 6));
       },
       nullptr},
      {"donut", true, [](Svg& svg, int i) { paintDough(svg, i); }, nullptr},
      {"syrup", true, [](Svg& svg, int i) { paintGlaze(svg, i); }, plain},
      {"sprinkles", true, [](Svg& svg, int i) { paintSprinkles(svg, i); },
       [](Svg& svg) {
         paintDough(svg, 0);
         paintGlaze(svg, 0);
       }},
      {"toppings", true, [](Svg& svg, int i) { paintTopping(svg, i); }, nullptr},
  };
  return art;
}

}  // namespace artgen
