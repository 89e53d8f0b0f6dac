// "panCakeThumb": a cupcake. The cup's back (the inside of the paper behind the cake) is its own
// companion part, so the cake sits inside the cup: back, cake, cup front, decorations on the cup,
// icing, sprinkles, toppings.
#include <cmath>

#include "tools/artgen/dish.h"
#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}

constexpr double kCx = 375;
// The rim and foot are ellipses seen from slightly above. The rim's front edge dips to y 615 and
// its back edge rises to 535, while the foot reaches down to 818. The cup's back, front, pleats
// and cake are all built on these values, so they stay aligned when one changes.
constexpr double kRimY = 575, kRimRx = 178, kRimRy = 40;
constexpr double kFootY = 792, kFootRx = 128, kFootRy = 26;
// The icing sits on top of the cake's dome, so a band of the cake shows above the cup.
constexpr double kIcingBase = 515;

struct CupStyle {
  Colour paper{};
  Colour pleat{};
  int motif = 0;  // 0 stripes only, 1 dots, 2 hearts, 3 stars, 4 zigzag band
};

// The index is used unchecked and must be 0 to 6. Back and front look up the same table, so their
// papers match only when both get the same index.
const std::vector<CupStyle>& cupStyles() {
  static const std::vector<CupStyle> styles = {
      {c("#ff8fc0"), c("#ff5fa2"), 0}, {c("#8fd3ff"), c("#4fb3f0"), 1}, {c("#ffe066"), c("#ffc400"), 0},
      {c("#a5e887"), c("#6cc24a"), 4}, {c("#c9a2ff"), c("#a070f0"), 3}, {c("#ff8a80"), c("#ff5252"), 2},
      {c("#ffffff"), c("#e0e0e0"), 1}};
  return styles;
}

// The outline goes down the left side, along the foot's front edge, up the right side and back
// along the rim's front edge. That last arc must run in reverse to end where the path began. The
// top edge therefore curves downwards and leaves the rim's opening uncovered.
Path cupFront() {
  Path p;
  p.moveTo(kCx - kRimRx, kRimY).lineTo(kCx - kFootRx, kFootY);
  lowerArc(p, kCx, kFootY, kFootRx, kFootRy);
  p.lineTo(kCx + kRimRx, kRimY);
  lowerArcReverse(p, kCx, kRimY, kRimRx, kRimRy);
  p.close();
  return p;
}

void paintCupBack(Svg& svg, int index) {
  const CupStyle& s = cupStyles()[static_cast<size_t>(index)];
  svg.ellipse(kCx, kRimY, kRimRx, kRimRy, Paint::outlined(s.paper.darker(0.25), s.paper.outline(), kLine));
  for (int i = 0; i < 12; ++i) {
    // Twelve lines, about 29 apart, cover the middle nine tenths of the rim's width. Each runs
    // from just inside the back edge down to the rim's centre line.
    const double x = kCx - kRimRx * 0.9 + i * kRimRx * 1.8 / 11;
    const double t = (x - kCx) / kRimRx;
    // The square root gives the ellipse's height at this x. At the outermost lines t is 0.9 and
    // the line starts near y 561.6. The max keeps the root's argument from going negative if the
    // lines are ever spread past the rim.
    svg.lineSegment(x, kRimY - kRimRy * std::sqrt(std::max(0.0, 1 - t * t)) + 4, x, kRimY,
                    s.pleat.darker(0.3), 3, 0.7);
  }
}

void paintCup(Svg& svg, int index) {
  const CupStyle& s = cupStyles()[static_cast<size_t>(index)];
  svg.path(cupFront(),
           Paint::outlined(
               svg.linear({{0, s.paper.darker(0.1)}, {0.4, s.paper.lighter(0.25)}, {1, s.paper.darker(0.12)}},
                          0, 0, 1, 0),
               s.paper.outline(), kLine));
  // Pleats from the rim to the foot.
  for (int i = 1; i < 12; ++i) {
    // Only the inner eleven pleats are drawn, since t of -1 and 1 would fall on the cup's sides.
    const double t = -1 + 2.0 * i / 12;
    // Using one angle for both ellipses joins matching points of rim and foot. For i = 6, t is 0
    // and the sine is 1, so the pleat runs from y 615 to 818 at the centre. For i = 3, t is -0.5
    // and it starts at x 286, y 609.6.
    const double a = std::acos(t);
    const double xTop = kCx + kRimRx * t, yTop = kRimY + kRimRy * std::sin(a);
    const double xBottom = kCx + kFootRx * t, yBottom = kFootY + kFootRy * std::sin(a);
    svg.lineSegment(xTop, yTop + 3, xBottom, yBottom - 3, s.pleat, 6, 0.9);
  }
  // The middle motif sits 20 lower than the outer two, following the curve of the cup's front.
  const Points mid = {{kCx - 90, 680}, {kCx, 700}, {kCx + 90, 680}};
  switch (s.motif) {
    case 1:
      for (const Point& p : Points{{kCx - 100, 650},
                                   {kCx - 30, 700},
                                   {kCx + 40, 660},
                                   {kCx + 100, 710},
                                   {kCx - 70, 750},
                                   {kCx + 30, 760}})
        svg.circle(p.first, p.second, 12, Paint::solid(c("#ffffff")).withOpacity(0.9));
      break;
    case 2:
      for (const Point& p : mid)
        svg.path(heartPath(p.first, p.second, 40), Paint::solid(c("#ffffff")).withOpacity(0.9));
      break;
    case 3:
      for (const Point& p : mid) svg.path(starPath(p.first, p.second, 22, 10, 5), Paint::solid(c("#fff59d")));
      break;
    case 4: {
      Path zig;
      // Twelve steps of 25 lead from x 225 to 525, and both ends lie at y 680. The cup is about
      // 154 wide on each side there, so the band's 150 just fits.
      zig.moveTo(kCx - 150, 680);
      for (int i = 1; i <= 12; ++i) zig.lineTo(kCx - 150 + i * 25, i % 2 == 0 ? 680 : 712);
      svg.path(zig, Paint::line(c("#ffffff"), 8));
      break;
    }
    default:
      break;
  }
  gloss(svg, kCx - 110, 670, 10, 60, 0.35, -12);
}

// The index reads a plain array and must be 0 to 5. It also seeds the crumbs, so each cake has a
// pattern of its own.
void paintCake(Svg& svg, int index) {
  static const Colour colours[] = {c("#ffe0a3"), c("#9a5b3a"), c("#e0475b"),
                                   c("#fff07a"), c("#b4bdf7"), c("#ffadc6")};
  const Colour col = colours[index];
  Path dome;
  // The control points lie at y 455, but the curve only gets three quarters of the way to them, so
  // the dome peaks near y 486.5. That is above kIcingBase, which lets the icing cover the crown.
  dome.moveTo(kCx - kRimRx - 6, kRimY + 6)
      .cubicTo(kCx - kRimRx - 10, kRimY - 120, kCx + kRimRx + 10, kRimY - 120, kCx + kRimRx + 6, kRimY + 6)
      .close();
  svg.path(dome, Paint::outlined(svg.glossy(col, 0.3, 0.12), col.outline(), kLine));
  Rng rng(static_cast<uint64_t>(index) + 5);
  // The upper limit falls away from the centre to follow the dome: crumbs may start at y 495 in
  // the middle but only at 525 when 120 to the side. None lie below 565.
  for (const Point& p : scatter(
           30 + static_cast<uint64_t>(index), 18, 30,
           [](double x, double y) { return y < kRimY - 10 && y > kRimY - 80 + std::abs(x - kCx) * 0.25; },
           kCx - kRimRx, kRimY - 100, kCx + kRimRx, kRimY)) {
    // The two radii are drawn in separate statements because C++ does not fix the order in which
    // function arguments are evaluated. Inside the call, the same seed could give different crumbs
    // with another compiler.
    const double ry = rng.range(2, 3.5);
    const double rx = rng.range(3, 6);
    svg.ellipse(p.first, p.second, rx, ry, Paint::solid(index == 4 ? c("#4a5fc1") : col.darker(0.15)));
  }
}

// The index picks colour and form together, so each of the eleven icings has one fixed pairing.
// Index 4, for example, is yellow with pearls, as 4 % 3 is 1. It must be 0 to 10.
void paintIcing(Svg& svg, int index) {
  static const Colour colours[] = {c("#ffffff"), c("#ff8fc0"), c("#8b5a3c"), c("#8fd3ff"),
                                   c("#fff176"), c("#b9f6ca"), c("#d1a6ff"), c("#ffb74d"),
                                   c("#ff5c7a"), c("#4dd0c4"), c("#f5deb3")};
  const Colour col = colours[index];
  switch (index % 3) {
    case 0:
      creamSwirl(svg, kCx, kIcingBase + 10, 380, 270, col);
      break;
    case 1:  // a swirl studded with sugar pearls
      creamSwirl(svg, kCx, kIcingBase + 10, 370, 262, col);
      for (const Point& p : Points{{kCx - 120, kIcingBase - 40},
                                   {kCx - 40, kIcingBase - 30},
                                   {kCx + 50, kIcingBase - 32},
                                   {kCx + 125, kIcingBase - 42},
                                   {kCx - 80, kIcingBase - 110},
                                   {kCx + 10, kIcingBase - 104},
                                   {kCx + 90, kIcingBase - 112},
                                   {kCx - 30, kIcingBase - 170},
                                   {kCx + 40, kIcingBase - 172}})
        sprinkle(svg, SprinkleShape::kPearl, p.first, p.second, 26, 0,
                 col.lightness() > 0.8 ? c("#ff9fc0") : c("#ffffff"));
      break;
    default: {
      // Rows of five, four, three and one rosettes are listed from the bottom up and painted in
      // that order, so each row overlaps the one beneath it.
      const Points rows[] = {
          {{kCx - 130, kIcingBase - 20},
           {kCx - 65, kIcingBase - 10},
           {kCx, kIcingBase - 6},
           {kCx + 65, kIcingBase - 10},
           {kCx + 130, kIcingBase - 20}},
          {{kCx - 95, kIcingBase - 80},
           {kCx - 32, kIcingBase - 74},
           {kCx + 32, kIcingBase - 74},
           {kCx + 95, kIcingBase - 80}},
          {{kCx - 60, kIcingBase - 140}, {kCx + 3, kIcingBase - 136}, {kCx + 62, kIcingBase - 140}},
          {{kCx, kIcingBase - 195}}};
      for (const Points& row : rows)
        for (const Point& p : row) rosette(svg, p.first, p.second, 50, col);
      break;
    }
  }
}

// The ellipse would reach from y 365 to 525, and the test on the lower edge cuts it off at 505.
// This one area serves whichever icing is chosen, so it must suit both the swirls and the
// rosettes.
bool onIcing(double x, double y) {
  return insideEllipse(x, y, kCx, kIcingBase - 70, 170, 80) && y < kIcingBase - 10 && y > kIcingBase - 150;
}

void paintTopping(Svg& svg, int index) {
  // All toppings hang from y 265, near the icing's peak. The value depends on kIcingBase alone, so
  // a change in the swirl's height has to be matched here.
  const double top = kIcingBase - 250;
  switch (index) {
    case 0:
      cherry(svg, kCx + 6, top + 10, 32);
      break;
    case 1:
      strawberry(svg, kCx, top + 4, 80, 8);
      break;
    case 2:
      heartCandy(svg, kCx, top, 90, c("#ff3d6e"), -6);
      break;
    case 3:
      starCandy(svg, kCx, top - 6, 110, c("#ffd23f"));
      break;
    case 4:
      candle(svg, kCx, top + 40, 120, 28, c("#ff7ac8"), c("#ffffff"));
      break;
    case 5:
      chocolateDrop(svg, kCx, top + 10, 80);
      break;
    case 6:
      wafer(svg, kCx - 24, top + 50, 140, 34, -12);
      wafer(svg, kCx + 26, top + 50, 130, 34, 14);
      break;
    case 7:
      macaron(svg, kCx, top + 4, 50, c("#8fd3ff"));
      break;
    case 8:
      lollipop(svg, kCx, top - 70, 50, 110, c("#7ed957"), c("#ffffff"));
      break;
    default:
      blueberry(svg, kCx - 26, top + 16, 20);
      raspberry(svg, kCx + 20, top + 10, 22);
      // The leaves come last so that they lie over both berries.
      mintLeaves(svg, kCx, top - 8, 40, 0);
      break;
  }
}

void paintDecoration(Svg& svg, int index) {
  // The remainder gives 0 to 5, so the candy list needs at least six colours. Only case 8 uses
  // this value, which makes it the third colour.
  const Colour col = candyColours()[static_cast<size_t>(index) % 6];
  switch (index) {
    case 0:
      bow(svg, kCx, 640, 110, c("#ff4f8b"));
      break;
    case 1:
      for (const Point& p : Points{{kCx - 90, 660}, {kCx, 700}, {kCx + 90, 660}})
        heartCandy(svg, p.first, p.second, 46, c("#ff3d6e"));
      break;
    case 2:
      for (const Point& p : Points{{kCx - 95, 670}, {kCx, 710}, {kCx + 95, 670}})
        flower(svg, p.first, p.second, 26, c("#ffffff"), c("#ffd23f"));
      break;
    case 3:
      cylinderBand(svg, kCx, kRimY, kRimRx - 18, kRimRy, 70, 100, Paint::outlined(c("#b36bff"), kThin));
      break;
    case 4:
      for (int i = 0; i < 11; ++i) {
        // Eleven pearls follow the rim's front edge. The middle one has t of 0 and lands at y 623.
        // As t stays within 0.9, the root below needs no guard against negative values.
        const double t = -0.9 + 1.8 * i / 10;
        const double x = kCx + t * (kRimRx - 10);
        sprinkle(svg, SprinkleShape::kPearl, x, kRimY + kRimRy * std::sqrt(1 - t * t) + 8, 26, 0,
                 c("#fff8e1"));
      }
      break;
    case 5:
      for (const Point& p :
           Points{{kCx - 85, 650}, {kCx + 10, 690}, {kCx + 95, 655}, {kCx - 40, 740}, {kCx + 60, 745}})
        starCandy(svg, p.first, p.second, 40, c("#ffd23f"));
      break;
    case 6: {
      svg.rect(kCx - 70, 650, 140, 70, 14, Paint::outlined(c("#ffffff"), c("#c0a0a0"), kThin));
      heartCandy(svg, kCx, 686, 40, c("#ff4f8b"));
      break;
    }
    case 7:
      for (int i = 0; i < 7; ++i) {
        // Seven pennants, each 36 wide and 40 apart, leave gaps of 4. The seventh takes the first
        // one's colour again.
        const double x = kCx - 120 + i * 40;
        svg.polygon({{x - 18, 612}, {x + 18, 612}, {x, 648}},
                    Paint::outlined(candyColours()[static_cast<size_t>(i) % 6], kThin));
      }
      break;
    case 8:
      for (const Point& p : Points{{kCx - 80, 660}, {kCx + 80, 690}}) {
        svg.ellipse(p.first - 16, p.second, 18, 26, Paint::outlined(col, kThin));
        svg.ellipse(p.first + 16, p.second, 18, 26, Paint::outlined(col, kThin));
        // The body is painted after the wings to cover the strip where they overlap in the middle.
        svg.ellipse(p.first, p.second, 5, 22, Paint::solid(c("#4a2c2a")));
      }
      break;
    default:
      for (const Point& p : scatter(
               77, 14, 36,
               [](double x, double y) {
                 // The allowed width shrinks with the cup's slanting sides, from 145 either side
                 // of the centre at y 620 to 107.5 at 770.
                 return y > 620 && y < 770 && std::abs(x - kCx) < 150 - (y - 600) * 0.25;
               },
               kCx - 160, 600, kCx + 160, 780))
        svg.circle(p.first, p.second, 9,
                   Paint::outlined(candyColours()[static_cast<size_t>(p.first) % 6], kThin * 0.7));
      break;
  }
}

}  // namespace

LayeredDishArt cupcakeArt() {
  LayeredDishArt art;
  // Designated initialisers must keep the order in which the members are declared.
  art.backdrop = {.wall = c("#d7f4ff"),
                  .pattern = c("#ffffff"),
                  .table = c("#f4a7c8"),
                  .kind = Backdrop::Pattern::kHearts,
                  .gingham = true};
  // Both shapes use the white cup, index 6, whichever cup is chosen. The cake's shape paints the
  // cup after the cake, so the cup's front hides the part of the cake behind it.
  const Painter cupShape = [](Svg& svg) {
    paintCupBack(svg, 6);
    paintCup(svg, 6);
  };
  const Painter cakeShape = [](Svg& svg) {
    paintCake(svg, 0);
    paintCup(svg, 6);
  };
  art.parts = {
      {"plate", false,
       [](Svg& svg, int) {
         svg.ellipse(
             kCx, kFootY + 8, 240, 48,
             Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, c("#ffe3ef")}}), c("#d08aa8"), kLine));
         svg.ellipse(kCx, kFootY + 4, 180, 32, Paint::line(c("#ffb3d1"), 6));
       },
       nullptr},
      {"cup backs", true, [](Svg& svg, int i) { paintCupBack(svg, i); }, nullptr},
      {"cake", true, [](Svg& svg, int i) { paintCake(svg, i); }, cupShape},
      {"cup", true, [](Svg& svg, int i) { paintCup(svg, i); }, nullptr},
      {"decorations", true, [](Svg& svg, int i) { paintDecoration(svg, i); }, cupShape},
      {"icing", true, [](Svg& svg, int i) { paintIcing(svg, i); }, cakeShape},
      {"sprinkles", true,
       [](Svg& svg, int i) {
         static const SprinkleShape shapes[] = {SprinkleShape::kRod, SprinkleShape::kDot,
                                                SprinkleShape::kStar, SprinkleShape::kHeart,
                                                SprinkleShape::kChip};
         static const std::vector<Colour> chips = {c("#5a3220"), c("#fff3e0"), c("#8b5a3c")};
         // Stars and hearts, indexes 2 and 3, are larger and fewer, 18 at size 30 against 34 at
         // size 20, and chips take chocolate shades instead of candy colours. The box starts at y
         // 275, but onIcing accepts nothing above 365.
         sprinkleField(svg, 500 + static_cast<uint64_t>(i), shapes[i], i == 4 ? chips : candyColours(),
                       i == 2 || i == 3 ? 18 : 34, i == 2 || i == 3 ? 30 : 20, onIcing, kCx - 170,
                       kIcingBase - 240, kCx + 170, kIcingBase);
       },
       [](Svg& svg) { paintIcing(svg, 0); }},
      {"toppings", true, [](Svg& svg, int i) { paintTopping(svg, i); }, nullptr},
  };
  return art;
}

}  // namespace artgen
