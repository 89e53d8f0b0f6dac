// "burgerThumb" and "sandwichThumb": the stacking dishes. Every ingredient is painted side-on in a
// 400 x 200 box, resting on the bottom edge; when another ingredient lands on it, its lower band
// (about y 134 to 192) stays in sight, so each painter keeps its character there and fills that
// band across its width, reaching up to about y 120 so that it meets the one above.
#include <cmath>

#include "tools/artgen/dish.h"
#include "tools/artgen/motifs.h"

namespace artgen {

namespace {

constexpr double kBottom = 192;  // where ingredients rest in their box

Colour c(const char* hex) {
  return Colour::hex(hex);
}

// Thin fillings are painted thicker (stretched upwards from the resting edge) so that each one
// fills the band that the next ingredient leaves in sight, and the stack has no gaps.
Painter thick(double factor, Painter paint) {
  return [factor, paint = std::move(paint)](Svg& svg) {
    svg.push(
        Affine::translate(0, -kBottom).then(Affine::scale(1, factor)).then(Affine::translate(0, kBottom)));
    paint(svg);
    svg.pop();
  };
}

// ---- Breads

void bunBottom(Svg& svg, const Colour& crust) {
  Path p;
  p.moveTo(34, 112)
      .quadTo(200, 100, 366, 112)
      .quadTo(378, 114, 378, 130)
      .cubicTo(378, 178, 350, kBottom, 300, kBottom)
      .lineTo(100, kBottom)
      .cubicTo(50, kBottom, 22, 178, 22, 130)
      .quadTo(22, 114, 34, 112)
      .close();
  svg.path(p, Paint::outlined(svg.soft(crust, 0.15, 0.15), crust.outline(), kLine));
  Path crumb;
  crumb.moveTo(30, 118).quadTo(200, 104, 370, 118).quadTo(200, 134, 30, 118).close();
  svg.path(crumb, Paint::solid(c("#ffe9b8")));
  gloss(svg, 120, 160, 60, 9, 0.3);
}

void bunTop(Svg& svg, const Colour& crust, int topping) {
  Path dome;
  dome.moveTo(28, 170)
      .cubicTo(20, 60, 120, 36, 200, 36)
      .cubicTo(280, 36, 380, 60, 372, 170)
      .quadTo(370, kBottom, 340, kBottom)
      .lineTo(60, kBottom)
      .quadTo(30, kBottom, 28, 170)
      .close();
  svg.path(dome, Paint::outlined(svg.glossy(crust, 0.3, 0.15), crust.outline(), kLine));
  Path crumb;
  crumb.moveTo(40, 178).quadTo(200, 192, 360, 178).lineTo(352, 186).quadTo(200, 196, 48, 186).close();
  svg.path(crumb, Paint::solid(c("#ffe9b8")));
  Rng rng(11);
  if (topping == 1) {  // sesame
    const Points seeds = {{110, 80}, {160, 62},  {215, 58},  {270, 70},  {310, 96},  {90, 120}, {140, 104},
                          {195, 92}, {250, 100}, {300, 130}, {120, 146}, {180, 130}, {240, 136}};
    for (const Point& s : seeds) {
      svg.push(Affine::rotate(rng.range(-40, 40), s.first, s.second));
      svg.ellipse(s.first, s.second, 8, 4.5, Paint::outlined(c("#fff8e1"), c("#c8a25a"), 1.5));
      svg.pop();
    }
  } else if (topping == 2) {  // oats
    for (const Point& s : scatter(
             5, 26, 26, [](double x, double y) { return y > 60 + std::abs(x - 200) * 0.3 && y < 160; }, 40,
             50, 360, 165)) {
      svg.push(Affine::rotate(rng.range(0, 180), s.first, s.second));
      svg.ellipse(s.first, s.second, 9, 5, Paint::solid(c("#f3dfb3")));
      svg.pop();
    }
  } else if (topping == 3) {  // poppy seeds
    for (const Point& s : scatter(
             6, 40, 18, [](double x, double y) { return y > 60 + std::abs(x - 200) * 0.3 && y < 160; }, 40,
             50, 360, 165))
      svg.circle(s.first, s.second, 3.2, Paint::solid(c("#2b2b3a")));
  }
  gloss(svg, 140, 76, 56, 16, 0.45, -12);
}

void breadSlice(Svg& svg, const Colour& crumb, const Colour& crust, bool top, bool seeds) {
  Path p;
  if (top) {
    p.moveTo(20, kBottom - 8)
        .lineTo(20, 110)
        .cubicTo(20, 60, 70, 50, 110, 62)
        .cubicTo(150, 40, 250, 40, 290, 62)
        .cubicTo(330, 50, 380, 60, 380, 110)
        .lineTo(380, kBottom - 8)
        .quadTo(380, kBottom, 370, kBottom)
        .lineTo(30, kBottom)
        .quadTo(20, kBottom, 20, kBottom - 8)
        .close();
  } else {
    p.moveTo(20, 120)
        .quadTo(20, 110, 32, 110)
        .lineTo(368, 110)
        .quadTo(380, 110, 380, 120)
        .lineTo(380, 180)
        .quadTo(380, kBottom, 366, kBottom)
        .lineTo(34, kBottom)
        .quadTo(20, kBottom, 20, 180)
        .close();
  }
  svg.path(p, Paint::outlined(svg.soft(crust, 0.1, 0.15), crust.outline(), kLine));
  // The crumb face inside the crust.
  Path face;
  if (top) {
    face.moveTo(34, kBottom - 12)
        .lineTo(34, 112)
        .cubicTo(34, 72, 74, 66, 112, 76)
        .cubicTo(150, 56, 250, 56, 288, 76)
        .cubicTo(326, 66, 366, 72, 366, 112)
        .lineTo(366, kBottom - 12)
        .close();
  } else {
    face.moveTo(32, 122).lineTo(368, 122).lineTo(368, 180).lineTo(32, 180).close();
  }
  svg.path(face, Paint::solid(crumb));
  Rng rng(3);
  for (const Point& h : scatter(
           top ? 21 : 22, 16, 34,
           [&](double x, double y) { return y > (top ? 90 : 128) && y < 174 && x > 44 && x < 356; }, 40, 80,
           360, 178)) {
    const double ry = rng.range(2, 3.5);
    const double rx = rng.range(3, 6);
    svg.ellipse(h.first, h.second, rx, ry, Paint::solid(crumb.darker(0.12)));
  }
  if (seeds)
    for (const Point& s : scatter(
             9, 20, 24,
             [&](double x, double y) { return y > (top ? 90 : 128) && y < 174 && x > 44 && x < 356; }, 40, 80,
             360, 178)) {
      svg.push(Affine::rotate(rng.range(0, 180), s.first, s.second));
      svg.ellipse(s.first, s.second, 6, 3, Paint::solid(c("#7a5a32")));
      svg.pop();
    }
}

// ---- Fillings

void patty(Svg& svg, const Colour& meat, bool breaded, bool grill) {
  std::vector<std::pair<double, double>> pts = {{28, 150}};
  for (int i = 0; i <= 12; ++i) pts.emplace_back(40 + i * 26.7, 118 + (i % 2 == 0 ? 0 : 5));
  pts.emplace_back(372, 150);
  pts.emplace_back(360, 186);
  pts.emplace_back(200, 190);
  pts.emplace_back(40, 186);
  svg.path(Path::smoothClosed(pts), Paint::outlined(svg.soft(meat, 0.18, 0.22), meat.outline(), kLine));
  Rng rng(9);
  if (breaded) {
    for (const Point& p : scatter(
             4, 40, 20, [](double x, double y) { return y > 126 && y < 182 && x > 40 && x < 360; }, 30, 120,
             370, 190))
      svg.circle(p.first, p.second, rng.range(2.5, 4.5), Paint::solid(meat.lighter(0.3)));
  } else {
    for (const Point& p : scatter(
             4, 26, 26, [](double x, double y) { return y > 130 && y < 182 && x > 40 && x < 360; }, 30, 120,
             370, 190))
      svg.circle(p.first, p.second, rng.range(2, 4), Paint::solid(meat.darker(0.3)));
  }
  if (grill)
    for (int i = 0; i < 5; ++i)
      svg.lineSegment(80 + i * 60, 140, 110 + i * 60, 174, meat.darker(0.45), 7, 0.8);
}

// A square slice draped over what lies below it: the body reaches nearly to the resting edge, so
// nothing shows through under it, and its corners and a few drips hang down at the front.
void cheeseSlice(Svg& svg, const Colour& cheese, bool holes) {
  Path p;
  p.moveTo(8, 120)
      .lineTo(392, 120)
      .lineTo(398, 140)
      .lineTo(380, 190)
      .lineTo(358, 176)
      .quadTo(340, 194, 320, 177)
      .lineTo(246, 178)
      .quadTo(228, 194, 210, 178)
      .lineTo(134, 177)
      .quadTo(114, 194, 96, 176)
      .lineTo(44, 176)
      .lineTo(20, 190)
      .lineTo(2, 140)
      .close();
  svg.path(p, Paint::outlined(svg.soft(cheese, 0.3, 0.1), cheese.outline(), kThin + 1));
  // The slice's top edge, seen a little from above.
  Path top;
  top.moveTo(10, 122).lineTo(390, 122).lineTo(394, 134).lineTo(6, 134).close();
  svg.path(top, Paint::solid(cheese.lighter(0.35)));
  if (holes)
    for (const Point& h : Points{{70, 150}, {150, 162}, {236, 148}, {318, 158}, {360, 140}, {112, 138}})
      svg.ellipse(h.first, h.second, 13, 7, Paint::solid(cheese.darker(0.2)));
}

void sauce(Svg& svg, const Colour& colour) {
  Path band;
  band.moveTo(20, 146);
  for (int i = 0; i < 8; ++i) band.quadTo(45 + i * 45, 126 + (i % 2) * 40, 65 + i * 45, 146);
  band.lineTo(380, 158);
  for (int i = 7; i >= 0; --i) {
    const double x = 20 + i * 45;
    if (i % 3 == 1) {
      band.lineTo(x + 30, 168).lineTo(x + 30, 178).quadTo(x + 22, 192, x + 14, 178).lineTo(x + 14, 168);
    }
    band.quadTo(x + 22, 162 + (i % 2) * 14, x, 160);
  }
  band.close();
  svg.path(band, Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kThin + 1));
  gloss(svg, 110, 142, 30, 4, 0.5);
  gloss(svg, 270, 146, 30, 4, 0.5);
}

void friedEgg(Svg& svg) {
  svg.path(Path::smoothClosed({{20, 160},
                               {60, 130},
                               {130, 140},
                               {200, 126},
                               {280, 138},
                               {350, 128},
                               {384, 160},
                               {340, 186},
                               {250, 180},
                               {180, 190},
                               {90, 182}}),
           Paint::outlined(c("#ffffff"), c("#c9b9a0"), kThin + 1));
  svg.ellipse(206, 150, 62, 30,
              Paint::outlined(svg.glossy(c("#ffb300"), 0.35, 0.1), c("#d08000"), kThin + 1));
  gloss(svg, 188, 140, 20, 7, 0.7);
}

void eggSlices(Svg& svg) {
  for (int i = 0; i < 4; ++i) {
    const double x = 64 + i * 90;
    svg.ellipse(x, 160, 52, 28, Paint::outlined(c("#ffffff"), c("#c9b9a0"), kThin + 1));
    svg.ellipse(x, 160, 24, 14, Paint::outlined(c("#ffc933"), c("#d9a000"), 2));
  }
}

void slices(Svg& svg, const Colour& skin, const Colour& flesh, const Colour& seed, int kind) {
  // kind 0: tomato-like slices with seed chambers, 1: cucumber, 2: pickles (ridged), 3: rings.
  for (int i = 0; i < 3; ++i) {
    const double x = 88 + i * 112, y = 158;
    const double rx = kind == 3 ? 74 : 68, ry = kind == 3 ? 24 : 30;
    if (kind == 3) {  // onion slices: rings of skin around the pale flesh, lying flat
      svg.ellipse(x, y, rx, ry, Paint::outlined(flesh, skin.outline(), kThin + 1));
      svg.ellipse(x, y, rx - 4, ry - 3, Paint::line(skin, 8));
      svg.ellipse(x, y, rx - 22, ry - 9, Paint::line(skin.lighter(0.3), 4));
      svg.ellipse(x, y, rx - 40, ry - 15, Paint::line(skin.lighter(0.45), 3));
      continue;
    }
    svg.ellipse(x, y, rx, ry, Paint::outlined(skin, kThin + 1));
    svg.ellipse(x, y - 2, rx - 8, ry - 7, Paint::solid(flesh));
    if (kind == 0) {
      for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + 0.6;
        svg.ellipse(x + std::cos(a) * 30, y - 2 + std::sin(a) * 12, 14, 7, Paint::solid(seed));
        svg.circle(x + std::cos(a) * 30, y - 2 + std::sin(a) * 12, 2.5, Paint::solid(c("#fff4c2")));
      }
    } else if (kind == 1) {
      for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        svg.ellipse(x + std::cos(a) * 18, y - 2 + std::sin(a) * 8, 4, 2.5, Paint::solid(seed));
      }
    } else {
      for (int k = -2; k <= 2; ++k)
        svg.lineSegment(x + k * 18, y - 18, x + k * 20, y + 14, skin.darker(0.2), 3, 0.7);
    }
  }
}

void leafyBand(Svg& svg, const Colour& leafColour, bool jagged) {
  std::vector<std::pair<double, double>> pts;
  pts.emplace_back(8, 150);
  for (int i = 0; i <= 10; ++i) pts.emplace_back(20 + i * 36, i % 2 == 0 ? 128 : 140);
  pts.emplace_back(394, 150);
  for (int i = 11; i >= 0; --i) pts.emplace_back(12 + i * 34, i % 2 == 0 ? (jagged ? 194 : 186) : 168);
  svg.path(Path::smoothClosed(pts),
           Paint::outlined(svg.soft(leafColour, 0.25, 0.15), leafColour.outline(), kThin + 1));
  for (int i = 0; i < 8; ++i) {
    const double x = 40 + i * 46;
    svg.lineSegment(x, 142, x + 12, 180, leafColour.lighter(0.45), 3, 0.8);
  }
}

void pepperStrips(Svg& svg, const Colour& colour) {
  for (int i = 0; i < 5; ++i) {
    const double x = 30 + i * 70;
    Path strip;
    strip.moveTo(x, 150).quadTo(x + 40, 128, x + 80, 150).quadTo(x + 40, 140, x, 162).close();
    svg.path(strip, Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kThin));
  }
  svg.rect(24, 156, 352, 32, 14, Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kThin));
  gloss(svg, 140, 168, 60, 5, 0.5);
}

// Two overlapping rows of leaves, dense enough that nothing shows through between them.
void herbLeaves(Svg& svg, const Colour& colour, int kind) {
  for (int row = 0; row < 2; ++row) {
    const double y = row == 0 ? 150 : 170;
    // A leaf grows rightwards from its stem: stems from 16 to 392 less a leaf's length keep every
    // leaf inside the box; the second row fills the gaps.
    const double length = kind == 0 ? 84 : kind == 1 ? 72 : 0;
    const int count = (kind == 1 ? 10 : 8) - row;
    const double first = kind == 2 ? 50 : 16, last = kind == 2 ? 350 : 392 - length;
    const double step = (last - first) / ((kind == 1 ? 10 : 8) - 1);
    for (int i = 0; i < count; ++i) {
      const double x = first + i * step + row * step / 2;
      const double angle = ((i + row) % 2 == 0) ? -14 : 12;
      const Colour shade = row == 0 ? colour.darker(0.12) : colour;
      if (kind == 0)
        leaf(svg, x, y, length, 30, angle, shade);
      else if (kind == 1)
        leaf(svg, x, y, length, 16, angle - 6, shade);
      else
        for (int k = 0; k < 3; ++k)
          svg.circle(x - 10 + k * 12, y + (k % 2) * 8 - 4, 14, Paint::outlined(shade, kThin * 0.8));
    }
  }
}

void hamSlice(Svg& svg, const Colour& meat) {
  Path p;
  p.moveTo(10, 150);
  for (int i = 0; i < 6; ++i) p.quadTo(40 + i * 64, 120, 74 + i * 64, 146);
  p.lineTo(392, 160)
      .quadTo(360, 196, 320, 172)
      .quadTo(260, 196, 200, 174)
      .quadTo(140, 198, 80, 174)
      .quadTo(30, 194, 10, 150)
      .close();
  svg.path(p, Paint::outlined(svg.soft(meat, 0.25, 0.1), meat.outline(), kThin + 1));
  Path fat;
  fat.moveTo(20, 148);
  for (int i = 0; i < 6; ++i) fat.quadTo(46 + i * 62, 126, 76 + i * 62, 148);
  svg.path(fat, Paint::line(meat.lighter(0.55), 5));
}

void salami(Svg& svg) {
  const Colour red = c("#c0392b");
  for (int i = 0; i < 4; ++i) {
    const double x = 62 + i * 92;
    svg.ellipse(x, 158, 56, 28, Paint::outlined(svg.glossy(red, 0.2, 0.15), red.outline(), kThin + 1));
    Rng rng(static_cast<uint64_t>(i + 1));
    for (int k = 0; k < 7; ++k) {
      const double r = rng.range(2.5, 4.5);
      const double dy = rng.range(-14, 14);
      const double dx = rng.range(-36, 36);
      svg.circle(x + dx, 158 + dy, r, Paint::solid(c("#ffe0e0")));
    }
  }
}

void bacon(Svg& svg) {
  for (int row = 0; row < 2; ++row) {
    Path strip;
    const double y = 140 + row * 22;
    strip.moveTo(16, y);
    for (int i = 0; i < 6; ++i) strip.quadTo(46 + i * 62, y - 14, 78 + i * 62, y);
    strip.lineTo(388, y + 20);
    for (int i = 5; i >= 0; --i) strip.quadTo(46 + i * 62, y + 6, 16 + i * 62, y + 20);
    strip.close();
    svg.path(strip, Paint::outlined(svg.soft(c("#d84a3a"), 0.2, 0.1), c("#7a2418"), kThin + 1));
    Path fat;
    fat.moveTo(20, y + 9);
    for (int i = 0; i < 6; ++i) fat.quadTo(48 + i * 62, y - 4, 78 + i * 62, y + 9);
    svg.path(fat, Paint::line(c("#ffd9c9"), 4));
  }
}

void grilledChicken(Svg& svg) {
  const Colour meat = c("#f0c27b");
  for (int i = 0; i < 4; ++i) {
    const double x = 56 + i * 96;
    svg.rect(x - 48, 138, 96, 44, 20, Paint::outlined(svg.soft(meat, 0.2, 0.15), meat.outline(), kThin + 1));
    svg.lineSegment(x - 24, 144, x - 8, 176, c("#9a5b2a"), 6, 0.8);
    svg.lineSegment(x + 10, 144, x + 26, 176, c("#9a5b2a"), 6, 0.8);
  }
}

void mozzarella(Svg& svg) {
  for (int i = 0; i < 4; ++i)
    svg.ellipse(62 + i * 92, 160, 54, 26,
                Paint::outlined(svg.glossy(c("#fffdf5"), 0.0, 0.06), c("#cbbf9e"), kThin + 1));
}

// ---- Plates

void roundPlate(Svg& svg, const Colour& rim) {
  svg.ellipse(260, 118, 250, 58, Paint::solid(c("#000000")).withOpacity(0.14));
  svg.ellipse(260, 95, 252, 78,
              Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, rim.lighter(0.7)}}), rim.outline(), kLine));
  svg.ellipse(260, 95, 236, 68, Paint::line(rim, 10));
  svg.ellipse(260, 92, 176, 46, Paint::outlined(c("#fbfbfb"), c("#d8d0d0"), 3));
  gloss(svg, 150, 70, 60, 10, 0.6, -6);
}

void woodBoard(Svg& svg) {
  const Colour wood = c("#d9a066");
  svg.ellipse(260, 150, 250, 26, Paint::solid(c("#000000")).withOpacity(0.14));
  Path front;
  front.moveTo(6, 120)
      .lineTo(514, 120)
      .lineTo(514, 146)
      .quadTo(514, 156, 500, 156)
      .lineTo(20, 156)
      .quadTo(6, 156, 6, 146)
      .close();
  svg.path(front, Paint::outlined(wood.darker(0.2), wood.outline(), kLine));
  Path top;
  top.moveTo(44, 34)
      .lineTo(476, 34)
      .quadTo(490, 34, 494, 46)
      .lineTo(514, 112)
      .quadTo(516, 122, 504, 122)
      .lineTo(16, 122)
      .quadTo(4, 122, 6, 112)
      .lineTo(26, 46)
      .quadTo(30, 34, 44, 34)
      .close();
  svg.path(top, Paint::outlined(svg.soft(wood, 0.2, 0.05), wood.outline(), kLine));
  for (int i = 0; i < 4; ++i) {
    Path grain;
    grain.moveTo(40 + i * 8, 56 + i * 16).quadTo(260, 46 + i * 18, 480 - i * 6, 60 + i * 16);
    svg.path(grain, Paint::line(wood.darker(0.2), 3));
  }
}

Ingredient make(const std::string& word, Painter paint) {
  return Ingredient{word, std::move(paint)};
}
Ingredient make(const std::string& word, double thickness, Painter paint) {
  return Ingredient{word, thick(thickness, std::move(paint))};
}

}  // namespace

StackingDishArt burgerArt() {
  StackingDishArt art;
  art.backdrop = {.wall = c("#ffe39a"),
                  .pattern = c("#fff6d8"),
                  .table = c("#c98b52"),
                  .kind = Backdrop::Pattern::kStars,
                  .gingham = false};
  art.plate = [](Svg& svg) { roundPlate(svg, c("#ff7b54")); };
  const Colour golden = c("#eda44d");
  art.strips = {
      {"topScrollcontentBase",
       {make("classic", [=](Svg& s) { bunBottom(s, golden); }),
        make("wholewheat", [](Svg& s) { bunBottom(s, c("#b9773f")); }),
        make("brioche", [](Svg& s) { bunBottom(s, c("#f5bf4f")); }),
        make("pink", [](Svg& s) { bunBottom(s, c("#ff8fb8")); }),
        make("charcoal", [](Svg& s) { bunBottom(s, c("#55565e")); })}},
      {"topScrollcontentPatty",
       {make("beef", [](Svg& s) { patty(s, c("#8a4a2c"), false, true); }),
        make("chicken", [](Svg& s) { patty(s, c("#e3a547"), true, false); }),
        make("veggie", [](Svg& s) { patty(s, c("#7cae3e"), false, false); }),
        make("fish", [](Svg& s) { patty(s, c("#f0b95b"), true, true); })}},
      {"topScrollcontentCheese",
       {make("cheddar", [](Svg& s) { cheeseSlice(s, c("#ffb020"), false); }),
        make("swiss", [](Svg& s) { cheeseSlice(s, c("#ffe27a"), true); }),
        make("american", [](Svg& s) { cheeseSlice(s, c("#ffd23f"), false); })}},
      {"topScrollcontentSauce",
       {make("ketchup", 1.25, [](Svg& s) { sauce(s, c("#e8232e")); }),
        make("mustard", 1.25, [](Svg& s) { sauce(s, c("#ffc928")); }),
        make("mayo", 1.25, [](Svg& s) { sauce(s, c("#fff7e0")); }),
        make("bbq", 1.25, [](Svg& s) { sauce(s, c("#7a3420")); }),
        make("pesto", 1.25, [](Svg& s) { sauce(s, c("#5fae3a")); })}},
      {"topScrollcontentEgg",
       {make("fried", 1.2, [](Svg& s) { friedEgg(s); }), make("sliced", 1.25, [](Svg& s) { eggSlices(s); })}},
      {"topScrollcontentTomato",
       {make("red", 1.3, [](Svg& s) { slices(s, c("#e8322f"), c("#ff6b5e"), c("#c81e1e"), 0); }),
        make("yellow", 1.3, [](Svg& s) { slices(s, c("#ffbf1f"), c("#ffd95e"), c("#e89d00"), 0); }),
        make("cucumber", 1.3, [](Svg& s) { slices(s, c("#2e8b3a"), c("#d8f5b8"), c("#a4c97a"), 1); }),
        make("pickle", 1.3, [](Svg& s) { slices(s, c("#7a9a2e"), c("#b9d36b"), c("#7a9a2e"), 2); })}},
      {"topScrollcontentVegetable",
       {make("lettuce", 1.2, [](Svg& s) { leafyBand(s, c("#6fcf3f"), false); }),
        make("cabbage", 1.2, [](Svg& s) { leafyBand(s, c("#a04ad0"), true); }),
        make("onion", 1.3, [](Svg& s) { slices(s, c("#b65aa8"), c("#fbe8ff"), c("#ffffff"), 3); }),
        make("pepper", 1.5, [](Svg& s) { pepperStrips(s, c("#ff4a3a")); }),
        make("greenpepper", 1.5, [](Svg& s) { pepperStrips(s, c("#4caf50")); })}},
      {"topScrollcontentHerb",
       {make("basil", 1.6, [](Svg& s) { herbLeaves(s, c("#3da33d"), 0); }),
        make("rocket", 1.6, [](Svg& s) { herbLeaves(s, c("#2f8f46"), 1); }),
        make("parsley", 1.6, [](Svg& s) { herbLeaves(s, c("#5cbf3a"), 2); })}},
      {"topScrollcontentBurgerbread",
       {make("sesame", [=](Svg& s) { bunTop(s, golden, 1); }),
        make("brioche", [](Svg& s) { bunTop(s, c("#f5b53f"), 0); }),
        make("wholewheat", [](Svg& s) { bunTop(s, c("#b9773f"), 2); }),
        make("pink", [](Svg& s) { bunTop(s, c("#ff8fb8"), 1); }),
        make("charcoal", [](Svg& s) { bunTop(s, c("#55565e"), 1); }),
        make("poppy", [](Svg& s) { bunTop(s, c("#f2c078"), 3); })}},
  };
  art.sample = {{"topScrollcontentBase", 0},   {"topScrollcontentPatty", 0},
                {"topScrollcontentCheese", 0}, {"topScrollcontentVegetable", 0},
                {"topScrollcontentTomato", 0}, {"topScrollcontentBurgerbread", 0}};
  return art;
}

StackingDishArt sandwichArt() {
  StackingDishArt art;
  art.backdrop = {.wall = c("#c8f2d4"),
                  .pattern = c("#ffffff"),
                  .table = c("#7fc7ff"),
                  .kind = Backdrop::Pattern::kStripes,
                  .gingham = true};
  art.plate = [](Svg& svg) { woodBoard(svg); };
  const Colour whiteCrumb = c("#fff4dc"), whiteCrust = c("#d99a4e");
  const Colour grainCrumb = c("#f0d3a0"), grainCrust = c("#a86a34");
  const Colour ryeCrumb = c("#c9976a"), ryeCrust = c("#6e4322");
  const Colour toastCrumb = c("#f7c879"), toastCrust = c("#b8692a");
  art.strips = {
      {"topScrollcontentBase",
       {make("white", [=](Svg& s) { breadSlice(s, whiteCrumb, whiteCrust, false, false); }),
        make("wholegrain", [=](Svg& s) { breadSlice(s, grainCrumb, grainCrust, false, true); }),
        make("rye", [=](Svg& s) { breadSlice(s, ryeCrumb, ryeCrust, false, false); }),
        make("toast", [=](Svg& s) { breadSlice(s, toastCrumb, toastCrust, false, false); })}},
      {"topScrollcontentMeat",
       {make("ham", 1.1, [](Svg& s) { hamSlice(s, c("#ff9aa8")); }),
        make("salami", 1.35, [](Svg& s) { salami(s); }),
        make("turkey", 1.1, [](Svg& s) { hamSlice(s, c("#f3d2b0")); }),
        make("bacon", 1.45, [](Svg& s) { bacon(s); }),
        make("chicken", 1.6, [](Svg& s) { grilledChicken(s); })}},
      {"topScrollcontentTomato",
       {make("red", 1.3, [](Svg& s) { slices(s, c("#e8322f"), c("#ff6b5e"), c("#c81e1e"), 0); }),
        make("cucumber", 1.3, [](Svg& s) { slices(s, c("#2e8b3a"), c("#d8f5b8"), c("#a4c97a"), 1); }),
        make("pickle", 1.3, [](Svg& s) { slices(s, c("#7a9a2e"), c("#b9d36b"), c("#7a9a2e"), 2); }),
        make("yellow", 1.3, [](Svg& s) { slices(s, c("#ffbf1f"), c("#ffd95e"), c("#e89d00"), 0); })}},
      {"topScrollcontentOnion",
       {make("red", 1.3, [](Svg& s) { slices(s, c("#b65aa8"), c("#fbe8ff"), c("#ffffff"), 3); }),
        make("white", 1.3, [](Svg& s) { slices(s, c("#f4ecd0"), c("#ffffff"), c("#ffffff"), 3); }),
        make("lettuce", 1.2, [](Svg& s) { leafyBand(s, c("#6fcf3f"), false); }),
        make("pepper", 1.5, [](Svg& s) { pepperStrips(s, c("#ffb300")); })}},
      {"topScrollcontentCheese",
       {make("cheddar", [](Svg& s) { cheeseSlice(s, c("#ffb020"), false); }),
        make("swiss", [](Svg& s) { cheeseSlice(s, c("#ffe27a"), true); }),
        make("mozzarella", 1.45, [](Svg& s) { mozzarella(s); })}},
      {"topScrollcontentSauce",
       {make("mayo", 1.25, [](Svg& s) { sauce(s, c("#fff7e0")); }),
        make("mustard", 1.25, [](Svg& s) { sauce(s, c("#ffc928")); }),
        make("ketchup", 1.25, [](Svg& s) { sauce(s, c("#e8232e")); }),
        make("pesto", 1.25, [](Svg& s) { sauce(s, c("#5fae3a")); })}},
      {"topScrollcontentHerb",
       {make("basil", 1.6, [](Svg& s) { herbLeaves(s, c("#3da33d"), 0); }),
        make("rocket", 1.6, [](Svg& s) { herbLeaves(s, c("#2f8f46"), 1); }),
        make("cress", 1.6, [](Svg& s) { herbLeaves(s, c("#8bd44a"), 2); })}},
      {"topScrollcontentBread",
       {make("white", [=](Svg& s) { breadSlice(s, whiteCrumb, whiteCrust, true, false); }),
        make("wholegrain", [=](Svg& s) { breadSlice(s, grainCrumb, grainCrust, true, true); }),
        make("rye", [=](Svg& s) { breadSlice(s, ryeCrumb, ryeCrust, true, false); }),
        make("toast", [=](Svg& s) { breadSlice(s, toastCrumb, toastCrust, true, false); })}},
  };
  art.sample = {{"topScrollcontentBase", 0},   {"topScrollcontentOnion", 2},  {"topScrollcontentMeat", 0},
                {"topScrollcontentCheese", 0}, {"topScrollcontentTomato", 0}, {"topScrollcontentBread", 0}};
  return art;
}

}  // namespace artgen
