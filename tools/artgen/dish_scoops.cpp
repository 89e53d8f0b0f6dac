// "iceCream2Thumb": three scoops in a sundae glass, with syrup, sprinkles, a topping on the top
// scoop, fruit on the rim and a decoration sticking out.
#include <cmath>

#include "tools/artgen/dish.h"
#include "tools/artgen/frozen.h"
#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}

constexpr double kCx = 375;
constexpr double kRimY = 560, kRimRx = 215, kRimRy = 42;

struct Scoop {
  double x, y, r;
};
const Scoop kScoops[] = {{kCx - 100, 520, 108}, {kCx + 100, 520, 108}, {kCx, 420, 112}};

void glassBack(Svg& svg) {
  const Colour glass = c("#dff6ff");
  svg.ellipse(kCx, 842, 130, 26, Paint::solid(c("#000000")).withOpacity(0.12));
  svg.ellipse(kCx, 830, 120, 26, Paint::outlined(glass, c("#7fb8d4"), kLine));
  // The stem runs from the foot up into the bowl, whose lowest point is at y 665; a collar joins them.
  svg.rect(kCx - 18, 640, 36, 190, 10, Paint::outlined(glass, c("#7fb8d4"), kLine));
  svg.ellipse(kCx, 676, 34, 14, Paint::outlined(glass, c("#7fb8d4"), kThin));
  Path bowl;
  bowl.moveTo(kCx - kRimRx, kRimY).cubicTo(kCx - kRimRx, 700, kCx + kRimRx, 700, kCx + kRimRx, kRimY);
  upperArcReverse(bowl, kCx, kRimY, kRimRx, kRimRy);
  bowl.close();
  svg.path(bowl, Paint::outlined(svg.linear({{0, glass.lighter(0.3)}, {1, glass}}), c("#7fb8d4"), kLine));
}

void glassFront(Svg& svg) {
  Path front;
  front.moveTo(kCx - kRimRx, kRimY).cubicTo(kCx - kRimRx, 700, kCx + kRimRx, 700, kCx + kRimRx, kRimY);
  lowerArcReverse(front, kCx, kRimY, kRimRx, kRimRy);
  front.close();
  Paint paint = Paint::outlined(c("#bfe9ff"), c("#7fb8d4"), kLine);
  paint.fillOpacity = 0.55;
  svg.path(front, paint);
  gloss(svg, kCx - 140, 610, 16, 40, 0.6, -30);
  svg.ellipse(kCx, kRimY, kRimRx, kRimRy, Paint::line(c("#7fb8d4"), 4));
}

void paintScoops(Svg& svg, int index) {
  const auto& list = scoopFlavours();
  const int picks[3] = {index, index + 4, index + 8};
  for (int i = 0; i < 3; ++i) {
    const Scoop& s = kScoops[i];
    iceCreamScoop(svg, s.x, s.y, s.r, list[static_cast<size_t>(picks[i]) % list.size()],
                  900 + static_cast<uint64_t>(index * 3 + i));
  }
}

const Painter scoopShapes = [](Svg& svg) { paintScoops(svg, 3); };

void paintSyrup(Svg& svg, int index) {
  static const Colour colours[] = {c("#6b3a22"), c("#ff3d6e"), c("#e39a3b"), c("#5868e0"), c("#5fd68a"),
                                   c("#b36bff"), c("#ffffff"), c("#ffd23f"), c("#ff8c42")};
  syrupCap(svg, kScoops[2].x, kScoops[2].y, kScoops[2].r, 0.05 * kScoops[2].r, 6, 50, colours[index],
           30 + static_cast<uint64_t>(index));
  if (index % 2 == 0)
    for (int i = 0; i < 2; ++i)
      syrupCap(svg, kScoops[i].x + (i == 0 ? -20 : 20), kScoops[i].y + 10, kScoops[i].r * 0.8,
               0.1 * kScoops[i].r, 3, 40, colours[index], 40 + static_cast<uint64_t>(index + i));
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
  const bool big = index == 3 || index == 4;
  sprinkleField(
      svg, 700 + static_cast<uint64_t>(index), shapes[index], colourways[static_cast<size_t>(index)],
      big ? 22 : 50, big ? 28 : 20,
      [](double x, double y) {
        for (const Scoop& s : kScoops)
          if (insideScoop(x, y, s.x, s.y, s.r)) return true;
        return false;
      },
      kCx - 220, 300, kCx + 220, 600);
}

void paintTopping(Svg& svg, int index) {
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

void paintFruit(Svg& svg, int index) {
  const Points spots = {{kCx - 205, kRimY - 20}, {kCx + 205, kRimY - 20}, {kCx - 10, 612}};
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
