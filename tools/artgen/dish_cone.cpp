// "icecreamThumb": ice cream in a cone. Two scoops on a cone, sprinkles on each scoop, syrup over
// the top scoop, fruit around the scoops, a topping on the very top and decorations on the cone.
#include <cmath>

#include "tools/artgen/dish.h"
#include "tools/artgen/frozen.h"
#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

// Geometry in dish units.
constexpr double kCx = 375;
// The cone is a triangle 244 wide at y 572 that narrows to a point at y 830, with y growing
// downwards. paintCone, coneHalfWidth and the decorations work from these values, but the holder's
// coordinates are plain numbers and do not follow them.
constexpr double kConeTop = 572, kConeHalf = 122, kConeTip = 830;
// Taken as circles, the first scoop spans y 364 to 636 and the second 250 to 494, so they overlap
// by 130 and the first hangs 64 below the cone's top edge. Fruits, sprinkles and toppings take
// their heights from these constants.
constexpr double kScoop1Y = 500, kScoop1R = 136;
constexpr double kScoop2Y = 372, kScoop2R = 122;

// The brace lists in coneStyles fill these fields by position, so a field that is added or moved
// changes their meaning. Fields left out keep the defaults given here. The dipped flag affects
// only the rim and striped only the cone's face, so one style could set both.
struct ConeStyle {
  Colour body{};
  Colour grid{};
  bool dipped = false;   // chocolate-dipped rim with sprinkles
  bool striped = false;  // smooth sugar cone with spiral stripes
  Colour stripe{};
};

const std::vector<ConeStyle>& coneStyles() {
  static const std::vector<ConeStyle> styles = {
      {Colour::hex("#f0b865"), Colour::hex("#c98a3a")},
      {Colour::hex("#8a5534"), Colour::hex("#5e3520")},
      {Colour::hex("#ffa8cb"), Colour::hex("#e36f9d")},
      {Colour::hex("#f0b865"), Colour::hex("#c98a3a"), true},
      {Colour::hex("#9fe0ff"), Colour::hex("#5bb8e8"), false, true, Colour::hex("#ffffff")}};
  return styles;
}

// The index goes into the table without a range check, so it must be 0 to 4. Painting runs from
// back to front: body, stripes or waffle grid, rim, then either the dip or the rim's ticks.
void paintCone(Svg& svg, int index) {
  const ConeStyle& s = coneStyles()[static_cast<size_t>(index)];
  Path body;
  // The sides stop 14 short of the tip and are joined by a curve with its control point 4 below
  // it, which rounds the point: the curve's lowest spot is y 825.
  body.moveTo(kCx - kConeHalf, kConeTop)
      .lineTo(kCx + kConeHalf, kConeTop)
      .lineTo(kCx + 10, kConeTip - 14)
      .quadTo(kCx, kConeTip + 4, kCx - 10, kConeTip - 14)
      .close();
  svg.path(body,
           Paint::outlined(
               svg.linear({{0, s.body.lighter(0.2)}, {0.6, s.body}, {1, s.body.darker(0.15)}}, 0, 0, 1, 0),
               s.body.outline(), kLine));
  // This clipping triangle is a little smaller than the body, 6 in at the top corners and 12 up
  // from the tip, so that the pattern's lines end short of the outline.
  const Points tri = {
      {kCx - kConeHalf + 6, kConeTop + 2}, {kCx + kConeHalf - 6, kConeTop + 2}, {kCx, kConeTip - 12}};
  if (s.striped) {
    // All stripes lean the same way, 240 sideways over the cone's height. The range is wider than
    // the cone because of that lean: the stripe through the top right corner needs k near 236,
    // although the corner is only 116 from the centre.
    for (double k = -300; k < 300; k += 52) {
      Point a{kCx + k - 120, kConeTop}, b{kCx + k + 120, kConeTip};
      if (clipToConvex(tri, a, b)) svg.lineSegment(a.first, a.second, b.first, b.second, s.stripe, 16, 0.85);
    }
  } else {
    // Each k starts two lines at 45 degrees, one leaning each way, and their crossings form the
    // diamonds. A line that ends at the tip starts about 256 to the side, so a range as narrow as
    // the cone would leave its lower part bare.
    for (double k = -400; k < 400; k += 30) {
      for (int dir = -1; dir <= 1; dir += 2) {
        Point a{kCx + k, kConeTop - 10}, b{kCx + k + dir * 280, kConeTop + 270};
        if (clipToConvex(tri, a, b)) svg.lineSegment(a.first, a.second, b.first, b.second, s.grid, 4);
      }
    }
  }
  // Rim.
  const Colour rim = s.dipped ? Colour::hex("#6b3e26") : s.body.darker(0.05);
  // Painted after the pattern so that it covers the upper ends of the lines. It reaches 10 past
  // the cone on both sides and spans y 552 to 592.
  svg.rect(kCx - kConeHalf - 10, kConeTop - 20, 2 * kConeHalf + 20, 40, 18,
           Paint::outlined(svg.soft(rim, 0.25, 0.1), rim.outline(), kLine));
  if (s.dipped) {
    Path dip;
    // The dip's top edge is at y 588, 4 above the rim's lower edge, so no strip of cone shows
    // between them. The two curves below have different control heights, which makes the lower
    // edge uneven like set chocolate.
    dip.moveTo(kCx - kConeHalf + 4, kConeTop + 16)
        .lineTo(kCx + kConeHalf - 4, kConeTop + 16)
        .lineTo(kCx + kConeHalf - 18, kConeTop + 60)
        .quadTo(kCx + 60, kConeTop + 80, kCx, kConeTop + 62)
        .quadTo(kCx - 60, kConeTop + 86, kCx - kConeHalf + 18, kConeTop + 60)
        .close();
    svg.path(dip, Paint::outlined(svg.soft(rim, 0.2, 0.1), rim.outline(), kThin));
    // One test covers rim and dip together, y 558 to 627 and less than 112 from the centre. The
    // field comes after both shapes so that the sprinkles lie on top of them.
    sprinkleField(
        svg, 31, SprinkleShape::kRod, candyColours(), 22, 16,
        [](double x, double y) {
          return y > kConeTop - 14 && y < kConeTop + 55 && std::abs(x - kCx) < kConeHalf - 10;
        },
        kCx - kConeHalf, kConeTop - 18, kCx + kConeHalf, kConeTop + 60);
  } else {
    // Nine ticks 28 apart run from x 261 to 485, inside the cone's 253 to 497. The striped style
    // draws no waffle grid but still needs its grid colour for these.
    for (int i = 0; i < 9; ++i)
      svg.lineSegment(kCx - kConeHalf + 8 + i * 28, kConeTop - 14, kCx - kConeHalf + 8 + i * 28,
                      kConeTop + 14, s.grid, 3, 0.7);
  }
}

// An egg-cup-like holder that the cone stands in, on the table.
void paintConeHolder(Svg& svg) {
  const Colour china = Colour::hex("#ffffff");
  const Colour band = Colour::hex("#ff7eb3");
  svg.ellipse(kCx, 868, 120, 20, Paint::solid(Colour::hex("#000000")).withOpacity(0.12));
  // The stem goes first so that later shapes hide its ends: it spans y 800 to 850, the foot begins
  // at 840 and the cup reaches down to 812.
  svg.rect(kCx - 22, 800, 44, 50, 10, Paint::outlined(svg.soft(china, 0.0, 0.12), band.outline(), kLine));
  svg.ellipse(kCx, 856, 78, 16, Paint::outlined(svg.soft(china, 0.0, 0.12), band.outline(), kLine));
  Path cup;
  cup.moveTo(kCx - 62, 742)
      .lineTo(kCx + 62, 742)
      .quadTo(kCx + 58, 810, kCx, 812)
      .quadTo(kCx - 58, 810, kCx - 62, 742)
      .close();
  svg.path(cup, Paint::outlined(svg.soft(china, 0.0, 0.12), band.outline(), kLine));
  // This band starts at y 736, 12 below kConeShownBottom. Nothing ties the two numbers together,
  // so raising the holder means raising that constant as well.
  svg.rect(kCx - 62, 736, 124, 16, 8, Paint::outlined(band, kThin));
  for (int i = -1; i <= 1; ++i) svg.path(heartPath(kCx + i * 30, 782, 18), Paint::solid(band));
}

// Decorations keep to the part of the cone that shows: below the first scoop's skirt and above the
// holder's rim, which hides the cone's lower part.
constexpr double kConeShownTop = kConeTop + 36, kConeShownBottom = 724;

// The half-width shrinks evenly from 122 at the cone's top to 0 at its tip. At y 634 it is 122 *
// 196 / 258, about 92.7. Below the tip the result is negative.
double coneHalfWidth(double y) {
  return kConeHalf * (kConeTip - y) / (kConeTip - kConeTop);
}

void paintConeDecoration(Svg& svg, int index) {
  // The margins of 8 at the bottom and 18 at the sides leave room for a star around the tested
  // point. At y 700 the half-width is about 61.5, so a point may lie up to 43.5 from the centre.
  auto onCone = [](double x, double y) {
    return y > kConeShownTop && y < kConeShownBottom - 8 && std::abs(x - kCx) < coneHalfWidth(y) - 18;
  };
  switch (index) {
    case 0: {  // chocolate drizzle zigzag
      Path zig;
      const int turns = 5;
      // The zigzag drops from y 608 to 714 in five steps of 21.2. It starts on the left, even
      // steps go right and odd ones left, and each corner is set from the half-width at its own
      // height, so the swings narrow with the cone.
      const double step = (kConeShownBottom - 10 - kConeShownTop) / turns;
      zig.moveTo(kCx - coneHalfWidth(kConeShownTop) + 16, kConeShownTop);
      for (int i = 0; i < turns; ++i) {
        const double y = kConeShownTop + (i + 1) * step;
        const double half = coneHalfWidth(y) - 10;
        zig.lineTo(i % 2 == 0 ? kCx + half : kCx - half, y);
      }
      // The same path is stroked twice, 16 wide in dark and then 9 wide in a lighter brown, which
      // leaves a dark edge of 3.5 on each side. The order matters, as the wide stroke would cover
      // the narrow one.
      svg.path(zig, Paint::line(Colour::hex("#3e2016"), 16));
      svg.path(zig, Paint::line(Colour::hex("#7a4a30"), 9));
      break;
    }
    case 1:  // heart stickers, each wholly on the cone above the holder
      for (const Point& p :
           Points{{kCx - 50, kConeTop + 66}, {kCx + 46, kConeTop + 84}, {kCx - 4, kConeTop + 128}})
        heartCandy(svg, p.first, p.second, 44, Colour::hex("#ff4f8b"), -10);
      break;
    case 2: {  // a band of sugar pearls round the cone, below the scoop
      const double y = kConeTop + 62;
      // At y 634 this gives about 76.7, and steps of a third of it place seven pearls evenly from
      // one side to the other. Odd pearls sit 4 lower and are white.
      const double half = coneHalfWidth(y) - 16;
      for (int i = 0; i < 7; ++i)
        sprinkle(svg, SprinkleShape::kPearl, kCx - half + i * half / 3, y + (i % 2) * 4, 34, 0,
                 i % 2 == 0 ? Colour::hex("#ff6fb5") : Colour::hex("#ffffff"));
      break;
    }
    case 3:  // a bow on the cone
      bow(svg, kCx, kConeTop + 70, 120, Colour::hex("#ff5fa2"));
      break;
    default:  // star sprinkles on the cone
      sprinkleField(svg, 55, SprinkleShape::kStar,
                    {Colour::hex("#ffd23f"), Colour::hex("#ffffff"), Colour::hex("#3fc1ff")}, 14, 30, onCone,
                    kCx - kConeHalf, kConeTop, kCx + kConeHalf, kConeShownBottom);
      break;
  }
}

// The flavour index wraps round the list, so a caller may pass one past the end, as the second
// scoop does with i + 1. The list must not be empty, since the remainder would then divide by
// zero.
void paintScoop(Svg& svg, double cy, double r, int flavourIndex, uint64_t seed) {
  const auto& list = scoopFlavours();
  iceCreamScoop(svg, kCx, cy, r, list[static_cast<size_t>(flavourIndex) % list.size()], seed);
}

struct SprinkleStyle {
  SprinkleShape shape;
  std::vector<Colour> colours;
  int count;
  double size;
};

// Both scoops read this table, so an index means the same style on either. The larger stars and
// hearts come in smaller numbers than the rods and dots.
const std::vector<SprinkleStyle>& sprinkleStyles() {
  static const std::vector<SprinkleStyle> styles = {
      {SprinkleShape::kRod, candyColours(), 30, 20},
      // White and dark chips: they show on a mint-chip scoop too.
      {SprinkleShape::kChip,
       {Colour::hex("#fff3e0"), Colour::hex("#5a3220"), Colour::hex("#fff3e0")},
       22,
       24},
      {SprinkleShape::kDot, {Colour::hex("#ff4f8b"), Colour::hex("#ffffff"), Colour::hex("#ffd23f")}, 34, 18},
      {SprinkleShape::kStar,
       {Colour::hex("#ffd23f"), Colour::hex("#ff8c42"), Colour::hex("#ffffff")},
       16,
       28},
      {SprinkleShape::kHeart,
       {Colour::hex("#ff4f8b"), Colour::hex("#ff9fc0"), Colour::hex("#e8173a")},
       14,
       28}};
  return styles;
}

// A sprinkle must lie inside the scoop and below coveredAbove, the height down to which something
// else hides the scoop. The box passed along is the scoop's bounding square.
void paintSprinkles(Svg& svg, double cy, double r, int index, double coveredAbove, uint64_t seed) {
  const SprinkleStyle& s = sprinkleStyles()[static_cast<size_t>(index)];
  sprinkleField(
      svg, seed, s.shape, s.colours, s.count, s.size,
      [=](double x, double y) { return insideScoop(x, y, kCx, cy, r) && y > coveredAbove; }, kCx - r, cy - r,
      kCx + r, cy + r);
}

const std::vector<Colour>& syrupColours() {
  static const std::vector<Colour> colours = {Colour::hex("#6b3a22"), Colour::hex("#ff3d6e"),
                                              Colour::hex("#e39a3b"), Colour::hex("#5868e0"),
                                              Colour::hex("#5fd68a")};
  return colours;
}

void paintTopping(Svg& svg, int index) {
  // This is y 262, 12 below the second scoop's crown at 250, so toppings sink in slightly rather
  // than balance on the edge. Subtracting from it moves a piece up.
  const double top = kScoop2Y - kScoop2R + 12;
  switch (index) {
    case 0:
      cherry(svg, kCx, top - 20, 30);
      break;
    case 1:
      creamSwirl(svg, kCx, top + 30, 170, 130, Colour::hex("#fff6e6"));
      break;
    case 2:
      wafer(svg, kCx - 30, top + 40, 150, 34, -14);
      wafer(svg, kCx + 34, top + 40, 140, 34, 16);
      break;
    case 3:
      chocolateStick(svg, kCx - 26, top + 40, 160, 22, -10);
      chocolateStick(svg, kCx + 26, top + 40, 150, 22, 12);
      break;
    case 4:
      lollipop(svg, kCx + 10, top - 80, 48, 90, Colour::hex("#ff6fb5"), Colour::hex("#ffffff"));
      break;
    case 5:
      heartCandy(svg, kCx, top - 22, 86, Colour::hex("#ff3d6e"));
      break;
    case 6:
      starCandy(svg, kCx, top - 26, 100, Colour::hex("#ffd23f"));
      break;
    case 7:
      // The rotation stays in force until the matching pop, so both must remain together or
      // whatever is painted next would be tilted too.
      svg.push(Affine::rotate(-12, kCx, top));
      cookie(svg, kCx, top - 20, 50);
      svg.pop();
      break;
    case 8:
      macaron(svg, kCx, top - 18, 48, Colour::hex("#b38cff"));
      break;
    case 9:
      candle(svg, kCx, top + 20, 110, 26, Colour::hex("#3fc1ff"), Colour::hex("#ffffff"));
      break;
    default:
      umbrella(svg, kCx + 20, top + 20, 120, Colour::hex("#ff8c42"), 12);
      break;
  }
}

// Fruit rests on the ice cream: two pieces on the first scoop's shoulders against the second
// scoop's skirt, two pressed into the second scoop's sides, one on the first scoop's front.
void paintFruits(Svg& svg, int index) {
  // The ledge is at y 457.4, just above the second scoop's lower edge at 494, where the first
  // scoop's shoulders come out from behind it.
  const double ledge = kScoop2Y + kScoop2R * 0.7;
  const Points spots = {{kCx - 96, ledge},
                        {kCx + 98, ledge + 6},
                        {kCx - 70, kScoop2Y - 30},
                        {kCx + 72, kScoop2Y - 44},
                        {kCx + 12, kScoop1Y + 60}};
  for (size_t i = 0; i < spots.size(); ++i) {
    const double x = spots[i].first, y = spots[i].second;
    // Neighbouring spots lean opposite ways so the pieces do not look stamped. Banana slices and
    // blueberries take no tilt.
    const double tilt = (i % 2 == 0 ? -20.0 : 20.0);
    switch (index) {
      case 0:
        strawberryHalf(svg, x, y, 58, tilt);
        break;
      case 1:
        bananaSlice(svg, x, y, 26);
        break;
      case 2:
        blueberry(svg, x - 10, y, 16);
        blueberry(svg, x + 13, y + 7, 14);
        break;
      case 3:
        kiwiSlice(svg, x, y, 28, tilt);
        break;
      default:
        citrusSlice(svg, x, y, 28, Colour::hex("#ff9800"), Colour::hex("#ffb74d"), tilt);
        break;
    }
  }
}

}  // namespace

LayeredDishArt coneIceCreamArt() {
  LayeredDishArt art;
  art.backdrop = {.wall = Colour::hex("#bdeeff"),
                  .pattern = Colour::hex("#ffffff"),
                  .table = Colour::hex("#ff9ec4"),
                  .kind = Backdrop::Pattern::kDots,
                  .gingham = true};
  // These painters draw the surface that another part lies on, always in one fixed variant,
  // whichever cone or flavour is chosen.
  const Painter scoop2Shape = [](Svg& svg) { paintScoop(svg, kScoop2Y, kScoop2R, 3, 5); };
  const Painter scoop1Shape = [](Svg& svg) { paintScoop(svg, kScoop1Y, kScoop1R, 3, 5); };
  const Painter coneShape = [](Svg& svg) { paintCone(svg, 0); };
  art.parts = {
      {"cone", true, [](Svg& svg, int i) { paintCone(svg, i); }, nullptr},
      {"coneHolder", false, [](Svg& svg, int) { paintConeHolder(svg); }, nullptr},
      {"decorations", true, [](Svg& svg, int i) { paintConeDecoration(svg, i); }, coneShape},
      {"first scoop", true, [](Svg& svg, int i) { paintScoop(svg, kScoop1Y, kScoop1R, i, 100 + i); },
       nullptr},
      {"first sprinkles", true,
       [](Svg& svg, int i) {
         // The limit is y 447.6, so the first scoop, which begins at 364, gets no sprinkles where
         // the second scoop covers it. The second scoop passes 0 instead, which excludes nothing.
         // Seeds start at 40 here and at 60 there, so the two fields never share one.
         paintSprinkles(svg, kScoop1Y, kScoop1R, i, kScoop2Y + kScoop2R * 0.62, 40 + i);
       },
       scoop1Shape},
      {"second scoop", true, [](Svg& svg, int i) { paintScoop(svg, kScoop2Y, kScoop2R, i + 1, 200 + i); },
       nullptr},
      {"syrup", true,
       [](Svg& svg, int i) {
         syrupCap(svg, kCx, kScoop2Y, kScoop2R, 0.05 * kScoop2R, 6, 60,
                  syrupColours()[static_cast<size_t>(i)], 70 + i);
       },
       scoop2Shape},
      {"second sprinkles", true,
       [](Svg& svg, int i) { paintSprinkles(svg, kScoop2Y, kScoop2R, i, 0, 60 + i); }, scoop2Shape},
      {"fruits", true, [](Svg& svg, int i) { paintFruits(svg, i); }, nullptr},
      {"toppings", true, [](Svg& svg, int i) { paintTopping(svg, i); }, nullptr},
  };
  return art;
}

}  // namespace artgen
