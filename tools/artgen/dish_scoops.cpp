// "iceCream2Thumb": three scoops in a sundae glass, with syrup, sprinkles, a topping on the top
// scoop, fruit on the rim and a decoration sticking out.
#include <cmath>

#include "tools/artgen/dish.h"
#include "tools/artgen/frozen.h"
#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

// Paints a sundae as separate layers, one painter for each, in absolute canvas coordinates centred
// on x 375. The three balls in kScoops are the shared geometry: scoops, syrup, sprinkles and
// toppings take their positions from them, so moving a ball moves what lies on it, while fruit and
// decorations have fixed spots that must be moved by hand. The glass is split into a back and a
// front half so that the ice cream can sit between them. scoopsArt ties it together, listing the
// painters from the back of the picture to the front and passing each variable one the index of
// its variant.
Colour c(const char* hex) {
  return Colour::hex(hex);
}

constexpr double kCx = 375;
// The rim spans x 160 to 590. Both glass halves and the fruit spots are built on these values.
constexpr double kRimY = 560, kRimRx = 215, kRimRy = 42;

struct Scoop {
  double x, y, r;
};
// Order matters: the top ball comes last, so it is painted over the lower two, and other painters
// rely on it being kScoops[2].
const Scoop kScoops[] = {{kCx - 100, 520, 108}, {kCx + 100, 520, 108}, {kCx, 420, 112}};

void glassBack(Svg& svg) {
  const Colour glass = c("#dff6ff");
  svg.ellipse(kCx, 842, 130, 26, Paint::solid(c("#000000")).withOpacity(0.12));
  svg.ellipse(kCx, 830, 120, 26, Paint::outlined(glass, c("#7fb8d4"), kLine));
  // The stem runs from the foot up into the bowl, whose lowest point is at y 665; a collar joins them.
  svg.rect(kCx - 18, 640, 36, 190, 10, Paint::outlined(glass, c("#7fb8d4"), kLine));
  svg.ellipse(kCx, 676, 34, 14, Paint::outlined(glass, c("#7fb8d4"), kThin));
  Path bowl;
  // With ends at y 560 and control points at y 700, the curve's lowest point is 560 + 0.75 * 140 =
  // 665. glassFront repeats this curve, and the two must stay equal or the halves of the glass no
  // longer line up.
  bowl.moveTo(kCx - kRimRx, kRimY).cubicTo(kCx - kRimRx, 700, kCx + kRimRx, 700, kCx + kRimRx, kRimY);
  // Closes the bowl along the far half of the rim; the front half closes along the near one.
  upperArcReverse(bowl, kCx, kRimY, kRimRx, kRimRy);
  bowl.close();
  svg.path(bowl, Paint::outlined(svg.linear({{0, glass.lighter(0.3)}, {1, glass}}), c("#7fb8d4"), kLine));
}

void glassFront(Svg& svg) {
  Path front;
  front.moveTo(kCx - kRimRx, kRimY).cubicTo(kCx - kRimRx, 700, kCx + kRimRx, 700, kCx + kRimRx, kRimY);
  lowerArcReverse(front, kCx, kRimY, kRimRx, kRimRy);
  front.close();
  // The fill is see-through at 0.55, so the lower scoops, which reach down to y 628, still show
  // through the glass.
  Paint paint = Paint::outlined(c("#bfe9ff"), c("#7fb8d4"), kLine);
  paint.fillOpacity = 0.55;
  svg.path(front, paint);
  gloss(svg, kCx - 140, 610, 16, 40, 0.6, -30);
  // The whole rim is stroked last, unfilled, so its line runs unbroken over both halves.
  svg.ellipse(kCx, kRimY, kRimRx, kRimRy, Paint::line(c("#7fb8d4"), 4));
}

void paintScoops(Svg& svg, int index) {
  const auto& list = scoopFlavours();
  // Flavours four apart, wrapped round the list's length. The seeds differ for each ball and
  // variant: index 2 gives 906, 907 and 908.
  const int picks[3] = {index, index + 4, index + 8};
  for (int i = 0; i < 3; ++i) {
    const Scoop& s = kScoops[i];
    iceCreamScoop(svg, s.x, s.y, s.r, list[static_cast<size_t>(picks[i]) % list.size()],
                  900 + static_cast<uint64_t>(index * 3 + i));
  }
}

// The scoops at the fixed index 3, given to the syrup and sprinkles parts, the two that are laid
// out over the balls.
const Painter scoopShapes = [](Svg& svg) { paintScoops(svg, 3); };

// Syrup poured over one of the lower scoops: over its crown, with round drips running down its
// front, the ice cream showing between them. Where the top scoop stands in front of it, the syrup stops at
// the top scoop's edge, so it follows the scoop it is on instead of capping a ball of its own.
void lowerScoopSyrup(Svg& svg, const Scoop& s, const Colour& colour, int drips, uint64_t seed) {
  const Scoop& front = kScoops[2];
  // The syrup lies 3 outside the ball and its lower edge sits 0.3 r above the centre. For r 108
  // that gives rr 111, level -32.4, half about 106 and tilt about -0.3 radians.
  const double rr = s.r + 3, level = -0.3 * s.r;
  const double half = std::sqrt(rr * rr - level * level);
  const double tilt = std::asin(level / rr);
  Points outline;
  for (int i = 0; i <= 40; ++i) {
    const double a = M_PI - tilt + (M_PI + 2 * tilt) * i / 40;  // from the left end over the crown
    outline.emplace_back(s.x + rr * std::cos(a), s.y + rr * std::sin(a));
  }
  struct Drip {
    double centre, halfWidth, length;
  };
  std::vector<Drip> list;
  Rng rng(seed);
  for (int i = 0; i < drips; ++i) {
    // Centres run from right to left within 0.75 of the half width: four drips fall at 0.56, 0.19,
    // -0.19 and -0.56 of it.
    const double centre = s.x + half * (0.75 - 1.5 * (i + 0.5) / drips);
    // Width is drawn before length; swapping or adding draws changes the picture for the same
    // seed.
    const double width = rng.range(9, 13);
    const double length = rng.range(0.3, 0.6) * s.r;
    list.push_back({.centre = centre, .halfWidth = width, .length = length});
  }
  // Goes back from right to left, carrying on where the arc ended, so the outline closes without
  // crossing itself.
  for (double x = s.x + half; x >= s.x - half; x -= 4) {
    double y = s.y + level + 5 * std::sin((x - s.x) / s.r * 6);
    for (const Drip& d : list) {
      const double share = (x - d.centre) / d.halfWidth;
      // Each drip adds a half ellipse, full length at its centre and nothing at its sides. The
      // test also keeps the square root's argument positive.
      if (std::abs(share) < 1) y += d.length * std::sqrt(1 - share * share);
    }
    outline.emplace_back(x, y);
  }
  // Points inside the top scoop's circle, widened by 2, are pushed straight out to it. The left
  // crown (275, 409) is about 100.6 from (375, 420), so it moves out to 114, near (262, 407). No
  // outline point comes near that centre, so d is not zero here.
  for (Point& p : outline) {
    const double dx = p.first - front.x, dy = p.second - front.y;
    const double d = std::sqrt(dx * dx + dy * dy), edge = front.r + 2;
    if (d < edge) p = {front.x + dx / d * edge, front.y + dy / d * edge};
  }
  svg.path(Path::polygon(outline),
           Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kLine * 0.7));
  gloss(svg, s.x - s.r * 0.45, s.y - s.r * 0.45, s.r * 0.16, s.r * 0.07, 0.5, -35);
}

// Syrup over all three scoops: poured over the crown of each, running down in drips.
void paintSyrup(Svg& svg, int index) {
  // The index is used unwrapped, so it must stay within 0 to 8.
  static const Colour colours[] = {c("#6b3a22"), c("#ff3d6e"), c("#e39a3b"), c("#5868e0"), c("#5fd68a"),
                                   c("#b36bff"), c("#ffffff"), c("#ffd23f"), c("#ff8c42")};
  const int drips = 4 + index % 2;
  for (int i = 0; i < 2; ++i)
    lowerScoopSyrup(svg, kScoops[i], colours[index], drips, 40 + static_cast<uint64_t>(index * 2 + i));
  syrupCap(svg, kScoops[2].x, kScoops[2].y, kScoops[2].r, -0.3 * kScoops[2].r, 6, 0.6 * kScoops[2].r,
           colours[index], 30 + static_cast<uint64_t>(index));
}

void paintSprinkles(Svg& svg, int index) {
  static const SprinkleShape shapes[] = {SprinkleShape::kRod,  SprinkleShape::kChip,  SprinkleShape::kDot,
                                         SprinkleShape::kStar, SprinkleShape::kHeart, SprinkleShape::kPearl,
                                         SprinkleShape::kRod,  SprinkleShape::kDot};
  static const std::vector<std::vector<Colour>> colourways = {candyColours(),
                                                              {c("#5a3220"), c("#7b4a2e")},
                                                              {c("#ff4f8b"), c("#ffffff"), c("#ffd23f")},
                                                              {c("#ffd23f"), c("#ffffff")},
                                                              {c("#ff4f8b"), c("#e8173a")},
                                                              {c("#ffffff"), c("#ffd1e8")},
                                                              {c("#3fc1ff"), c("#b36bff"), c("#ffffff")},
                                                              {c("#7ed957"), c("#ffd23f")}};
  // Stars and hearts get their own pair of numbers below.
  const bool big = index == 3 || index == 4;
  sprinkleField(
      svg, 700 + static_cast<uint64_t>(index), shapes[index], colourways[static_cast<size_t>(index)],
      big ? 22 : 50, big ? 28 : 20,
      [](double x, double y) {
        // A point counts if it lies on at least one ball, so the field runs across their overlaps.
        for (const Scoop& s : kScoops)
          if (insideScoop(x, y, s.x, s.y, s.r)) return true;
        return false;
      },
      kCx - 220, 300, kCx + 220, 600);
}

void paintTopping(Svg& svg, int index) {
  // This is y 322, 14 below the crown at 308, so that toppings sink into the ice cream instead of
  // balancing on it.
  const double top = kScoops[2].y - kScoops[2].r + 14;
  switch (index) {
    case 0:
      creamSwirl(svg, kCx, top + 40, 170, 120, c("#fff6e6"));
      cherry(svg, kCx + 4, top - 84, 28);
      break;
    case 1:
      cherry(svg, kCx, top - 18, 32);
      break;
    case 2:
      // Three wafers fanned out at -22, 0 and 22 degrees, 34 apart.
      for (int i = -1; i <= 1; ++i) wafer(svg, kCx + i * 34, top + 40, 150, 30, i * 22.0);
      break;
    case 3:
      chocolateStick(svg, kCx - 24, top + 40, 160, 22, -12);
      chocolateStick(svg, kCx + 24, top + 40, 150, 22, 12);
      break;
    case 4:
      cookie(svg, kCx, top - 26, 50);
      break;
    case 5:
      macaron(svg, kCx, top - 20, 48, c("#7ed957"));
      break;
    case 6:
      lollipop(svg, kCx, top - 84, 50, 96, c("#3fc1ff"), c("#ffffff"));
      break;
    case 7:
      heartCandy(svg, kCx, top - 24, 90, c("#ff3d6e"));
      break;
    case 8:
      starCandy(svg, kCx, top - 28, 104, c("#ffd23f"));
      break;
    default:
      candle(svg, kCx, top + 22, 110, 26, c("#b36bff"), c("#ffffff"));
      break;
  }
}

// Fruit rests on the scoops: two pieces where the lower scoops meet the rim, one in the dip between
// them under the top scoop.
void paintFruit(Svg& svg, int index) {
  const Points spots = {{kCx - 172, kRimY - 34}, {kCx + 172, kRimY - 34}, {kCx, 524}};
  int i = 0;
  for (const Point& p : spots) {
    const double x = p.first, y = p.second, tilt = i == 0 ? -25 : (i == 1 ? 25 : 0);
    switch (index) {
      case 0:
        strawberry(svg, x, y - 10, 70, tilt);
        break;
      case 1:
        bananaSlice(svg, x, y, 30);
        break;
      case 2:
        kiwiSlice(svg, x, y, 34, tilt);
        break;
      case 3:
        blueberry(svg, x - 12, y, 18);
        blueberry(svg, x + 14, y + 4, 17);
        break;
      default:
        citrusSlice(svg, x, y, 34, c("#ff9800"), c("#ffb74d"), tilt);
        break;
    }
    ++i;
  }
}

void paintDecoration(Svg& svg, int index) {
  // The foot (525, 470) lies inside the right scoop, which is listed later and so hides where the
  // decoration goes in.
  const double x = kCx + 150, y = 470;
  switch (index) {
    case 0:
      umbrella(svg, x, y, 150, c("#ff5fa2"), 18);
      break;
    case 1:
      pennantFlag(svg, x, y, 190, c("#3fc1ff"), 14);
      break;
    case 2:
      wafer(svg, x, y, 190, 36, 24);
      break;
    case 3: {
      // The spoon is drawn upright and turned about its foot; the pop must match this push or
      // later drawing would be tilted too.
      svg.push(Affine::rotate(26, x, y));
      const Colour spoon = c("#ff8c42");
      svg.rect(x - 9, y - 190, 18, 190, 9, Paint::outlined(spoon, kThin));
      svg.ellipse(x, y - 200, 26, 36, Paint::outlined(svg.glossy(spoon, 0.3, 0.1), spoon.outline(), kThin));
      svg.pop();
      break;
    }
    case 4: {
      svg.push(Affine::rotate(20, x, y));
      svg.rect(x - 12, y - 230, 24, 230, 6, Paint::outlined(c("#ffffff"), c("#c05070"), kThin));
      // Seven slanted stripes, 36 apart. The last runs 22 past the foot, where the scoop covers
      // it.
      for (double t = y - 220; t < y; t += 36)
        svg.polygon({{x - 12, t}, {x + 12, t + 14}, {x + 12, t + 26}, {x - 12, t + 12}},
                    Paint::solid(c("#ff4f8b")));
      svg.pop();
      break;
    }
    default:
      candyCane(svg, x - 10, y, 200, 18);
      break;
  }
}

}  // namespace

LayeredDishArt scoopsArt() {
  LayeredDishArt art;
  art.backdrop = {.wall = c("#fff5c2"),
                  .pattern = c("#ffffff"),
                  .table = c("#7ed0ff"),
                  .kind = Backdrop::Pattern::kDots,
                  .gingham = true};
  // The order is the stacking order: syrup and sprinkles must follow the scoops, and the glass
  // front must follow all three. Entries marked false ignore the index.
  art.parts = {
      {"glassBack", false, [](Svg& svg, int) { glassBack(svg); }, nullptr},
      {"decorations", true, [](Svg& svg, int i) { paintDecoration(svg, i); }, nullptr},
      {"scoops", true, [](Svg& svg, int i) { paintScoops(svg, i); }, nullptr},
      {"syrup", true, [](Svg& svg, int i) { paintSyrup(svg, i); }, scoopShapes},
      {"sprinkles", true, [](Svg& svg, int i) { paintSprinkles(svg, i); }, scoopShapes},
      {"glassFront", false, [](Svg& svg, int) { glassFront(svg); }, nullptr},
      {"fruits", true, [](Svg& svg, int i) { paintFruit(svg, i); }, nullptr},
      {"toppings", true, [](Svg& svg, int i) { paintTopping(svg, i); }, nullptr},
  };
  return art;
}

}  // namespace artgen
