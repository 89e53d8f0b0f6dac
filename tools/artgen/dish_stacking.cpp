// "burgerThumb" and "sandwichThumb": the stacking dishes. Every ingredient is painted from the same
// view, from the side and a little from above, in a 400 x 200 box, resting on the bottom edge across
// its width so that it sits on what is under it. When another ingredient lands on it, its lower band
// (about y 134 to 192) stays in sight, so each painter keeps its character there and fills that band
// across its width, reaching up to about y 120 so that it meets the one above.
#include <cmath>
#include <functional>
#include <iterator>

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
  // The painter is moved into the closure, so the result does not depend on the caller's copy.
  // Shifting by -kBottom first makes y 192 the fixed line of the scaling: with factor 1.25, y 142
  // becomes 192 - 50 * 1.25 = 129.5 while 192 stays put. Scaling without the shift would push the
  // resting edge down to 240.
  return [factor, paint = std::move(paint)](Svg& svg) {
    svg.push(
        Affine::translate(0, -kBottom).then(Affine::scale(1, factor)).then(Affine::translate(0, kBottom)));
    paint(svg);
    svg.pop();
  };
}

// ---- Breads

// A bun's base seen from the side: a flat cut face on top (a thin band of crumb, seen a little from
// above), the crust puffing out a little below it and curving under to a flat bottom, so that it
// reads as bread, and ten of them as a pile of buns rather than of bowls.
void bunBottom(Svg& svg, const Colour& crust) {
  Path p;
  p.moveTo(34, 118)
      .lineTo(366, 118)
      .cubicTo(380, 118, 386, 132, 386, 148)
      .cubicTo(386, 172, 372, 186, 340, 189)
      .quadTo(200, 196, 60, 189)
      .cubicTo(28, 186, 14, 172, 14, 148)
      .cubicTo(14, 132, 20, 118, 34, 118)
      .close();
  svg.path(p, Paint::outlined(svg.linear({{0, crust.lighter(0.2)}, {0.45, crust}, {1, crust.darker(0.18)}}),
                              crust.outline(), kLine));
  Path crumb;
  crumb.moveTo(36, 121).quadTo(200, 114, 364, 121).quadTo(200, 131, 36, 121).close();
  svg.path(crumb, Paint::solid(c("#ffe6b0")));
  // The baked skin catches the light along its middle; a darker line marks where it turns under.
  gloss(svg, 112, 150, 56, 7, 0.28);
  gloss(svg, 262, 152, 40, 6, 0.2);
  Path under;
  under.moveTo(48, 176).quadTo(200, 186, 352, 176);
  svg.path(under, Paint::line(crust.darker(0.25), 3).withOpacity(0.6));
}

// The value of topping picks the scattering: 1 sesame, 2 oats, 3 poppy seeds, and any other value
// leaves the crust plain. The gloss is painted after the seeds, so it lies over them as well.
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
      // A turn of at most 40 degrees either way keeps the seeds roughly level while making them
      // look strewn.
      svg.push(Affine::rotate(rng.range(-40, 40), s.first, s.second));
      svg.ellipse(s.first, s.second, 8, 4.5, Paint::outlined(c("#fff8e1"), c("#c8a25a"), 1.5));
      svg.pop();
    }
  } else if (topping == 2) {  // oats
    // The upper limit follows the dome: at x 200 a flake may start below y 60, at x 340 only below
    // 102, so none floats beside the curved crust. The limit of 160 keeps flakes clear of the cut
    // edge. Poppy seeds use the same region.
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

// A slice of bread lying flat, seen from the side: crust round a band of crumb. The bottom slice is
// flat; the top one is the loaf's domed top, its crust browner there. Both rest on their whole
// width.
void breadSlice(Svg& svg, const Colour& crumb, const Colour& crust, bool top, bool seeds) {
  const double topY = top ? 96 : 112;
  Path p;
  if (top) {
    p.moveTo(18, 184)
        .lineTo(18, 122)
        .cubicTo(18, 100, 70, 92, 200, 92)
        .cubicTo(330, 92, 382, 100, 382, 122)
        .lineTo(382, 184)
        .quadTo(382, kBottom, 372, kBottom)
        .lineTo(28, kBottom)
        .quadTo(18, kBottom, 18, 184)
        .close();
  } else {
    p.moveTo(20, 122)
        .quadTo(20, topY, 32, topY)
        .lineTo(368, topY)
        .quadTo(380, topY, 380, 122)
        .lineTo(380, 180)
        .quadTo(380, kBottom, 366, kBottom)
        .lineTo(34, kBottom)
        .quadTo(20, kBottom, 20, 180)
        .close();
  }
  svg.path(p, Paint::outlined(svg.soft(top ? crust.darker(0.05) : crust, 0.1, 0.15), crust.outline(), kLine));
  // The crumb inside the crust.
  Path face;
  if (top) {
    face.moveTo(32, 178)
        .lineTo(32, 126)
        .cubicTo(32, 112, 80, 106, 200, 106)
        .cubicTo(320, 106, 368, 112, 368, 126)
        .lineTo(368, 178)
        .close();
  } else {
    face.moveTo(32, 122).lineTo(368, 122).lineTo(368, 180).lineTo(32, 180).close();
  }
  svg.path(face, Paint::solid(crumb));
  if (top) gloss(svg, 130, 99, 60, 3.5, 0.35);
  Rng rng(3);
  const double holesFrom = top ? 114 : 128;
  for (const Point& h : scatter(
           top ? 21 : 22, 16, 34,
           [&](double x, double y) { return y > holesFrom && y < 174 && x > 44 && x < 356; }, 40, 80, 360,
           178)) {
    const double ry = rng.range(2, 3.5);
    const double rx = rng.range(3, 6);
    svg.ellipse(h.first, h.second, rx, ry, Paint::solid(crumb.darker(0.12)));
  }
  if (seeds)
    for (const Point& s : scatter(
             9, 20, 24, [&](double x, double y) { return y > holesFrom && y < 174 && x > 44 && x < 356; }, 40,
             80, 360, 178)) {
      svg.push(Affine::rotate(rng.range(0, 180), s.first, s.second));
      svg.ellipse(s.first, s.second, 6, 3, Paint::solid(c("#7a5a32")));
      svg.pop();
    }
}

// ---- Round slices
//
// Tomato, cucumber, pickle, onion, egg, salami, mozzarella and pepper rings are round slices lying
// flat, drawn as everything on the stack is: from the side and a little from above, each showing its
// thin edge and, above it, its top face as a flat ellipse. They lie in overlapping rows, the back
// one higher up and the front one on the resting edge, so that together they fill the box from
// y 114 down and a child sees their faces.

constexpr double kSliceTop = 114;
constexpr double kSliceBottom = 192;

// The face's pattern, drawn inside the face ellipse (cx, cy, rx, ry).
using FacePainter = std::function<void(Svg&, double cx, double cy, double rx, double ry)>;

struct SliceLook {
  Colour edge{};  // the slice's side
  Colour face{};  // its cut face
  FacePainter pattern;
  double thickness = 10;   // of the edge
  double flatness = 0.26;  // face height over width: how far from above the slice is seen
};

// One slice whose face is centred on (cx, faceY); `side` is the fill of its edge.
void roundSlice(Svg& svg, double cx, double faceY, double rx, const SliceLook& look,
                const std::string& side) {
  const double ry = rx * look.flatness;
  const Colour line = look.edge.outline();
  Path edge;
  edge.moveTo(cx - rx, faceY).lineTo(cx - rx, faceY + look.thickness);
  lowerArc(edge, cx, faceY + look.thickness, rx, ry);
  edge.lineTo(cx + rx, faceY);
  upperArcReverse(edge, cx, faceY, rx, ry);
  edge.close();
  svg.path(edge, Paint::outlined(side, line, kThin));
  svg.ellipse(cx, faceY, rx, ry, Paint::outlined(look.face, line, kThin * 0.8));
  if (look.pattern) look.pattern(svg, cx, faceY, rx, ry);
}

// A row of `count` slices of radius rx across the box, each a little over the one on its left.
void sliceRow(Svg& svg, int count, double rx, double faceY, const SliceLook& look, const std::string& side) {
  const double first = 6 + rx, last = 394 - rx;
  for (int i = 0; i < count; ++i)
    roundSlice(svg, first + (last - first) * i / (count - 1), faceY, rx, look, side);
}

// Rows from the back, each a little smaller and with one slice more than the row in front of it so
// that its slices lie between those, down to the front row resting on the edge: as many rows as it
// takes for each to overlap the next, with no gap between them.
void sliceHeap(Svg& svg, int frontCount, double rx, const SliceLook& look) {
  constexpr double kOverlap = 10;
  // Their edges, rounded by the light from the left (one gradient, in each slice's own box).
  const std::string side = svg.linear(
      {{0, look.edge.darker(0.12)}, {0.3, look.edge.lighter(0.18)}, {1, look.edge.darker(0.2)}}, 0, 0, 1, 0);
  const double frontHeight = look.thickness + 2 * rx * look.flatness;
  const double span = kSliceBottom - frontHeight - kSliceTop;  // from the back row's top to the front's
  int rows = 2;
  while (span / (rows - 1) > look.thickness + 2 * rx * 0.85 * look.flatness - kOverlap) ++rows;
  for (int row = 0; row < rows; ++row) {
    const double share = double(row) / (rows - 1);
    const double rowRx = rx * (0.85 + 0.15 * share);
    const int count = (rows - 1 - row) % 2 == 1 ? frontCount + 1 : frontCount;
    sliceRow(svg, count, rowRx, kSliceTop + span * share + rowRx * look.flatness, look, side);
  }
}

// Bright flesh with its skin round it, seed chambers of pale jelly with yellow seeds between pale
// walls, and a pale core.
SliceLook tomatoLook(const Colour& skin, const Colour& flesh, const Colour& seedJelly) {
  return {.edge = skin,
          .face = flesh,
          .pattern =
              [=](Svg& svg, double cx, double cy, double rx, double ry) {
                svg.ellipse(cx, cy, rx - 3, ry - 1.5, Paint::line(skin, 5));
                for (int k = 0; k < 4; ++k) {
                  const double a = k * M_PI / 2 + 0.5;
                  const double x = cx + std::cos(a) * rx * 0.48, y = cy + std::sin(a) * ry * 0.46;
                  svg.ellipse(x, y, rx * 0.22, ry * 0.32, Paint::solid(seedJelly));
                  svg.ellipse(x, y, rx * 0.1, ry * 0.1, Paint::solid(c("#ffe680")));
                }
                svg.ellipse(cx, cy, rx * 0.16, ry * 0.24, Paint::solid(flesh.lighter(0.45)));
              },
          .thickness = 11};
}

SliceLook cucumberLook() {
  const Colour skin = c("#2e8b3a");
  return {.edge = skin,
          .face = c("#d8f5b8"),
          .pattern =
              [=](Svg& svg, double cx, double cy, double rx, double ry) {
                svg.ellipse(cx, cy, rx - 3, ry - 1.5, Paint::line(skin, 5));
                svg.ellipse(cx, cy, rx * 0.55, ry * 0.55, Paint::solid(c("#c2e89a")));
                for (int k = 0; k < 6; ++k) {
                  const double a = k * M_PI / 3;
                  svg.ellipse(cx + std::cos(a) * rx * 0.36, cy + std::sin(a) * ry * 0.36, 4, 2,
                              Paint::solid(c("#f4ffe4")));
                }
              },
          .thickness = 10};
}

SliceLook pickleLook() {
  const Colour skin = c("#6f8f26");
  return {.edge = skin,
          .face = c("#b9d36b"),
          .pattern =
              [=](Svg& svg, double cx, double cy, double rx, double ry) {
                // A crinkle-cut rim and a few pale seeds.
                Points rim;
                for (int k = 0; k < 24; ++k) {
                  const double a = k * M_PI / 12, inset = k % 2 == 0 ? 3 : 6;
                  rim.emplace_back(cx + std::cos(a) * (rx - inset), cy + std::sin(a) * (ry - inset * 0.5));
                }
                svg.path(Path::polygon(rim), Paint::line(skin, 4));
                for (int k = 0; k < 3; ++k) {
                  const double a = k * 2 * M_PI / 3 + 0.4;
                  svg.ellipse(cx + std::cos(a) * rx * 0.3, cy + std::sin(a) * ry * 0.3, 3.5, 2,
                              Paint::solid(c("#e8f2b0")));
                }
              },
          .thickness = 9};
}

SliceLook onionLook(const Colour& skin, const Colour& flesh) {
  return {.edge = flesh.mix(skin, 0.25),
          .face = flesh,
          .pattern =
              [=](Svg& svg, double cx, double cy, double rx, double ry) {
                svg.ellipse(cx, cy, rx - 3, ry - 1.5, Paint::line(skin, 5));
                svg.ellipse(cx, cy, rx * 0.68, ry * 0.68, Paint::line(skin.lighter(0.25), 3));
                svg.ellipse(cx, cy, rx * 0.4, ry * 0.4, Paint::line(skin.lighter(0.4), 2.5));
              },
          .thickness = 8};
}

SliceLook eggSliceLook() {
  return {.edge = c("#fffdf6"),
          .face = c("#ffffff"),
          .pattern =
              [](Svg& svg, double cx, double cy, double rx, double ry) {
                svg.ellipse(cx, cy + 1, rx * 0.52, ry * 0.56, Paint::outlined(c("#ffc933"), c("#d9a000"), 2));
              },
          .thickness = 12};
}

SliceLook salamiLook() {
  const Colour red = c("#b3262a");
  return {.edge = c("#7e2a22"),
          .face = red,
          .pattern =
              [=](Svg& svg, double cx, double cy, double rx, double ry) {
                Rng rng(static_cast<uint64_t>(cx));
                for (int k = 0; k < 7; ++k) {
                  const double a = rng.range(0, 2 * M_PI);
                  const double d = rng.range(0.15, 0.75);
                  svg.ellipse(cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, 3, 1.6,
                              Paint::solid(c("#ffe8e0")));
                }
                gloss(svg, cx - rx * 0.3, cy - ry * 0.3, rx * 0.3, ry * 0.18, 0.35);
              },
          .thickness = 8};
}

SliceLook mozzarellaLook() {
  return {.edge = c("#f7f0dc"),
          .face = c("#fffdf5"),
          .pattern = [](Svg& svg, double cx, double cy, double rx,
                        double ry) { gloss(svg, cx - rx * 0.25, cy - ry * 0.2, rx * 0.35, ry * 0.25, 0.9); },
          .thickness = 12};
}

// Rings cut across a pepper: its hollow shows as the darker inner wall.
SliceLook pepperRingLook(const Colour& colour) {
  return {.edge = colour,
          .face = colour.lighter(0.1),
          .pattern =
              [=](Svg& svg, double cx, double cy, double rx, double ry) {
                svg.ellipse(cx, cy + 1, rx * 0.74, ry * 0.62,
                            Paint::outlined(colour.darker(0.3), colour.outline(), 2));
                gloss(svg, cx - rx * 0.5, cy - ry * 0.4, rx * 0.16, ry * 0.12, 0.6);
              },
          .thickness = 10};
}

// ---- Fillings

void patty(Svg& svg, const Colour& meat, bool breaded, bool grill) {
  std::vector<std::pair<double, double>> pts = {{28, 150}};
  // Thirteen points from x 40 to about 360 alternate between y 118 and 123, which the smoothing
  // turns into a bumpy upper edge. The points added afterwards go round the right side and back
  // along the bottom, so the outline does not cross itself.
  for (int i = 0; i <= 12; ++i) pts.emplace_back(40 + i * 26.7, 118 + (i % 2 == 0 ? 0 : 5));
  pts.emplace_back(372, 150);
  pts.emplace_back(360, 186);
  pts.emplace_back(200, 190);
  pts.emplace_back(40, 186);
  svg.path(Path::smoothClosed(pts), Paint::outlined(svg.soft(meat, 0.18, 0.22), meat.outline(), kLine));
  Rng rng(9);
  // Breading is many light crumbs, plain meat fewer dark specks. The grill marks are decided
  // separately, so a patty can have both, as the fish one does.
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
      .lineTo(382, 194)
      .lineTo(360, 184)
      .quadTo(340, 198, 320, 185)
      .lineTo(246, 186)
      .quadTo(228, 198, 210, 186)
      .lineTo(134, 185)
      .quadTo(114, 198, 96, 184)
      .lineTo(42, 184)
      .lineTo(18, 194)
      .lineTo(2, 140)
      .close();
  svg.path(p, Paint::outlined(svg.soft(cheese, 0.3, 0.1), cheese.outline(), kThin + 1));
  // The slice's top edge, seen a little from above.
  Path top;
  top.moveTo(10, 122).lineTo(390, 122).lineTo(394, 134).lineTo(6, 134).close();
  svg.path(top, Paint::solid(cheese.lighter(0.35)));
  if (holes)
    for (const Point& h : Points{{70, 154}, {150, 166}, {236, 152}, {318, 162}, {360, 144}, {112, 142}})
      svg.ellipse(h.first, h.second, 13, 7, Paint::solid(cheese.darker(0.2)));
}

struct SauceLook {
  Colour top{};     // where the light falls
  Colour bottom{};  // in its own shade
  Colour line{};
};

// A spread of sauce lying on what is under it, seen from the side: an uneven glossy top, thinning
// out at both ends, its lower edge on the resting edge and drips of different lengths running down
// over the front of the ingredient below.
void sauce(Svg& svg, const SauceLook& look) {
  static const double crest[] = {118, 112, 117, 110, 116, 111, 118, 113};
  Path band;
  band.moveTo(6, 178).quadTo(8, 140, 30, 128);
  for (int i = 0; i < 8; ++i) {
    const double x = 30 + i * 43;
    band.quadTo(x + 21, crest[i] - 6, x + 43, crest[i] + 2);
  }
  band.quadTo(392, 138, 394, 178);
  // The lower edge, right to left, with a drip at each of these places (centre, length).
  static const double drips[][2] = {{352, 6}, {300, 10}, {236, 4}, {180, 9}, {120, 5}, {62, 8}};
  double x = 394;
  for (const auto& drip : drips) {
    const double centre = drip[0], bottom = 188 + drip[1];
    band.quadTo((x + centre) / 2 + 6, 191, centre + 9, 188);
    band.cubicTo(centre + 10, bottom + 3, centre - 10, bottom + 3, centre - 9, 188);
    x = centre - 9;
  }
  band.quadTo(26, 190, 6, 178).close();
  svg.path(band, Paint::outlined(
                     svg.linear({{0, look.top}, {0.4, look.top.mix(look.bottom, 0.45)}, {1, look.bottom}}),
                     look.line, kThin + 1));
  // Where the light runs along its top, and a streak on its front.
  Path shine;
  shine.moveTo(40, 134).quadTo(120, 124, 200, 130).quadTo(270, 136, 350, 126);
  svg.path(shine, Paint::line(c("#ffffff"), 5).withOpacity(0.5));
  gloss(svg, 110, 158, 30, 4, 0.35, -3);
  gloss(svg, 286, 162, 22, 3.5, 0.3, 2);
}

// A fried egg seen from the side: the white spread flat with a crisp golden edge, the yolk a glossy
// dome standing up out of it.
void friedEgg(Svg& svg) {
  svg.path(Path::smoothClosed({{10, 168},
                               {22, 122},
                               {80, 114},
                               {150, 118},
                               {250, 113},
                               {330, 118},
                               {386, 124},
                               {392, 176},
                               {350, 190},
                               {250, 186},
                               {160, 191},
                               {60, 188}}),
           Paint::outlined(svg.soft(c("#fffdf8"), 0.5, 0.03), c("#c9a870"), kThin + 1));
  Path crisp;
  crisp.moveTo(26, 182).quadTo(110, 194, 200, 186).quadTo(290, 180, 376, 184);
  svg.path(crisp, Paint::line(c("#e0a040"), 5).withOpacity(0.75));
  Path yolk;
  yolk.moveTo(136, 164).cubicTo(132, 108, 268, 108, 264, 164).quadTo(200, 176, 136, 164).close();
  svg.path(yolk, Paint::outlined(svg.glossy(c("#ffb300"), 0.35, 0.1), c("#d08000"), kThin + 1));
  gloss(svg, 180, 132, 20, 8, 0.75, -10);
}

void leafyBand(Svg& svg, const Colour& leafColour, bool jagged) {
  std::vector<std::pair<double, double>> pts;
  pts.emplace_back(8, 150);
  for (int i = 0; i <= 10; ++i) pts.emplace_back(20 + i * 36, i % 2 == 0 ? 126 : 134);
  pts.emplace_back(394, 150);
  for (int i = 11; i >= 0; --i) pts.emplace_back(12 + i * 34, i % 2 == 0 ? (jagged ? 196 : 192) : 184);
  svg.path(Path::smoothClosed(pts),
           Paint::outlined(svg.soft(leafColour, 0.25, 0.15), leafColour.outline(), kThin + 1));
  for (int i = 0; i < 8; ++i) {
    const double x = 40 + i * 46;
    svg.lineSegment(x, 142, x + 12, 180, leafColour.lighter(0.45), 3, 0.8);
  }
}

// A rocket leaf: narrow, its edges in rounded lobes.
void rocketLeaf(Svg& svg, double x, double y, double length, double angle, const Colour& colour) {
  constexpr double kWidth = 15;
  static const double upper[] = {0.45, 0.2, 0.8, 0.3, 1.0, 0.4, 0.85};
  static const double lower[] = {0.35, 0.7, 0.25, 0.9, 0.35, 0.8, 0.3};
  Points outline = {{x, y}};
  for (int k = 0; k < 7; ++k) outline.emplace_back(x + length * (0.1 + 0.12 * k), y - kWidth * upper[k]);
  outline.emplace_back(x + length, y);
  for (int k = 6; k >= 0; --k) outline.emplace_back(x + length * (0.14 + 0.12 * k), y + kWidth * lower[k]);
  svg.push(Affine::rotate(angle, x, y));
  svg.path(Path::smoothClosed(outline),
           Paint::outlined(svg.soft(colour, 0.2, 0.1), colour.outline(), kThin * 0.7));
  svg.lineSegment(x, y, x + length * 0.9, y, colour.darker(0.3), 2);
  svg.pop();
}

// A sprig of curly parsley or cress: a scalloped round.
void curlySprig(Svg& svg, double x, double y, double r, const Colour& colour) {
  Points edge;
  for (int k = 0; k < 10; ++k) {
    const double a = k * 2 * M_PI / 10;
    const double rr = r * (k % 2 == 0 ? 1.0 : 0.84);
    edge.emplace_back(x + std::cos(a) * rr, y + std::sin(a) * rr * 0.85);
  }
  svg.path(Path::smoothClosed(edge),
           Paint::outlined(svg.glossy(colour, 0.3, 0.1), colour.outline(), kThin * 0.7));
  svg.circle(x - r * 0.2, y - r * 0.2, r * 0.25, Paint::solid(colour.lighter(0.3)));
}

// A bed of herbs seen from the side: leaves lying over each other in three rows, the front ones
// hanging over the edge onto what is below, on a band of darker leaves that keeps the bed whole.
// kind 0: broad basil leaves, 1: lobed rocket, 2: curly parsley or cress in small sprigs.
void herbBed(Svg& svg, const Colour& colour, int kind) {
  const Colour under = colour.darker(0.1);
  svg.rect(26, 118, 348, 68, 22, Paint::outlined(under, under.outline(), kThin * 0.8));
  for (int row = 0; row < 3; ++row) {
    const double y = 134 + row * 17;
    const Colour shade = row == 1 ? colour.darker(0.08) : colour.lighter(row == 0 ? 0.1 : 0.0);
    if (kind == 2) {
      const int count = row == 1 ? 8 : 9;
      for (int i = 0; i < count; ++i) curlySprig(svg, 34 + i * 41.5 + (row == 1 ? 20 : 0), y + 2, 19, shade);
      continue;
    }
    // Leaves grow out from a stem towards one side or the other, inside the box; the front row droops.
    const double length = kind == 0 ? 96 : 100;
    const int count = row == 1 ? 4 : 5;
    const double step = (372 - length) / 4;
    for (int i = 0; i < count; ++i) {
      const double from = 14 + i * step + (row == 1 ? step / 2 : 0);
      const bool right = (i + row) % 2 == 0;
      const double droop = row == 2 ? 9 : (row == 1 ? 3 : -6);
      const double stem = right ? from : from + length;
      const double angle = right ? droop : 180 - droop;
      if (kind == 0)
        leaf(svg, stem, y, length, 36, angle, shade);
      else
        rocketLeaf(svg, stem, y, length, angle, shade);
    }
  }
}

// A slice of ham folded in soft waves, its rim of fat along the top, resting on its whole width.
void hamSlice(Svg& svg, const Colour& meat) {
  Path p;
  p.moveTo(10, 126);
  for (int i = 0; i < 6; ++i) p.quadTo(40 + i * 64, 104, 74 + i * 64, 120);
  p.lineTo(392, 134)
      .quadTo(384, 196, 330, 186)
      .quadTo(266, 198, 200, 186)
      .quadTo(134, 198, 70, 186)
      .quadTo(16, 196, 10, 126)
      .close();
  svg.path(p, Paint::outlined(svg.soft(meat, 0.25, 0.1), meat.outline(), kThin + 1));
  Path fat;
  fat.moveTo(20, 126);
  for (int i = 0; i < 6; ++i) fat.quadTo(46 + i * 62, 108, 76 + i * 62, 123);
  svg.path(fat, Paint::line(meat.lighter(0.55), 5));
  Path fold;
  fold.moveTo(40, 166).quadTo(120, 156, 200, 166).quadTo(280, 176, 360, 164);
  svg.path(fold, Paint::line(meat.darker(0.12), 3).withOpacity(0.6));
}

void bacon(Svg& svg) {
  for (int row = 0; row < 2; ++row) {
    Path strip;
    const double y = 146 + row * 22;
    strip.moveTo(16, y);
    for (int i = 0; i < 6; ++i) strip.quadTo(46 + i * 62, y - 14, 78 + i * 62, y);
    strip.lineTo(388, y + 20);
    for (int i = 5; i >= 0; --i) strip.quadTo(46 + i * 62, y + 26, 16 + i * 62, y + 20);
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
    svg.rect(x - 54, 140, 108, 50, 14, Paint::outlined(svg.soft(meat, 0.2, 0.15), meat.outline(), kThin + 1));
    svg.lineSegment(x - 24, 146, x - 8, 182, c("#9a5b2a"), 6, 0.8);
    svg.lineSegment(x + 10, 146, x + 26, 182, c("#9a5b2a"), 6, 0.8);
  }
}

// ---- Plates

void roundPlate(Svg& svg, const Colour& rim) {
  // Plates have their own coordinates: about 520 wide and centred on x 260, where ingredients are
  // centred on 200. The order is shadow, body, coloured ring and inner well, each over the last.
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
  // The front edge comes before the top, which overlaps it by 2 at y 120 to 122, so no seam shows
  // between them.
  front.moveTo(6, 120)
      .lineTo(514, 120)
      .lineTo(514, 146)
      .quadTo(514, 156, 500, 156)
      .lineTo(20, 156)
      .quadTo(6, 156, 6, 146)
      .close();
  svg.path(front, Paint::outlined(wood.darker(0.2), wood.outline(), kLine));
  Path top;
  // The top is narrower at the back, x 44 to 476, than at the front, 6 to 514, so the board seems
  // to recede.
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

// For ingredients that already fill their band; the painter is stored unchanged.
Ingredient make(const std::string& word, Painter paint) {
  return Ingredient{word, std::move(paint)};
}
// For thin ingredients. The factor is chosen per shape to bring its upper edge near y 120: sauce
// crests at 136 become 192 - 56 * 1.25 = 122.
Ingredient make(const std::string& word, double thickness, Painter paint) {
  return Ingredient{word, thick(thickness, std::move(paint))};
}

Ingredient slices(const std::string& word, int count, double rx, SliceLook look) {
  return make(word, [count, rx, look = std::move(look)](Svg& s) { sliceHeap(s, count, rx, look); });
}

// The sauces, warm in their own shade so that none turns grey (mayonnaise least of all).
const SauceLook kKetchup{.top = c("#ff4d45"), .bottom = c("#cf1a22"), .line = c("#7e1216")};
const SauceLook kMustard{.top = c("#ffdc55"), .bottom = c("#f0ae00"), .line = c("#9a6a00")};
const SauceLook kMayo{.top = c("#fffdf3"), .bottom = c("#fbe6ad"), .line = c("#cfa756")};
const SauceLook kBarbecue{.top = c("#9c4a2a"), .bottom = c("#5a2212"), .line = c("#351208")};
const SauceLook kPesto{.top = c("#86cc55"), .bottom = c("#4b9a2c"), .line = c("#2c6418")};

SliceLook redTomato() {
  return tomatoLook(c("#e8322f"), c("#ff5a4a"), c("#ffb08a"));
}
SliceLook yellowTomato() {
  return tomatoLook(c("#f5b000"), c("#ffd95e"), c("#fff0a8"));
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
       {make("ketchup", [](Svg& s) { sauce(s, kKetchup); }),
        make("mustard", [](Svg& s) { sauce(s, kMustard); }), make("mayo", [](Svg& s) { sauce(s, kMayo); }),
        make("bbq", [](Svg& s) { sauce(s, kBarbecue); }), make("pesto", [](Svg& s) { sauce(s, kPesto); })}},
      {"topScrollcontentEgg",
       {make("fried", [](Svg& s) { friedEgg(s); }), slices("sliced", 5, 46, eggSliceLook())}},
      {"topScrollcontentTomato",
       {slices("red", 4, 60, redTomato()), slices("yellow", 4, 60, yellowTomato()),
        slices("cucumber", 4, 58, cucumberLook()), slices("pickle", 5, 52, pickleLook())}},
      {"topScrollcontentVegetable",
       {make("lettuce", 1.2, [](Svg& s) { leafyBand(s, c("#6fcf3f"), false); }),
        make("cabbage", 1.2, [](Svg& s) { leafyBand(s, c("#a04ad0"), true); }),
        slices("onion", 4, 60, onionLook(c("#b65aa8"), c("#fbe8ff"))),
        slices("pepper", 4, 58, pepperRingLook(c("#ff4a3a"))),
        slices("greenpepper", 4, 58, pepperRingLook(c("#4caf50")))}},
      {"topScrollcontentHerb",
       {make("basil", [](Svg& s) { herbBed(s, c("#3da33d"), 0); }),
        make("rocket", [](Svg& s) { herbBed(s, c("#2f8f46"), 1); }),
        make("parsley", [](Svg& s) { herbBed(s, c("#5cbf3a"), 2); })}},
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
       {make("ham", [](Svg& s) { hamSlice(s, c("#ff9aa8")); }), slices("salami", 5, 46, salamiLook()),
        make("turkey", [](Svg& s) { hamSlice(s, c("#f3d2b0")); }),
        make("bacon", 1.45, [](Svg& s) { bacon(s); }),
        make("chicken", 1.6, [](Svg& s) { grilledChicken(s); })}},
      {"topScrollcontentTomato",
       {slices("red", 4, 60, redTomato()), slices("cucumber", 4, 58, cucumberLook()),
        slices("pickle", 5, 52, pickleLook()), slices("yellow", 4, 60, yellowTomato())}},
      {"topScrollcontentOnion",
       {slices("red", 4, 60, onionLook(c("#b65aa8"), c("#fbe8ff"))),
        slices("white", 4, 60, onionLook(c("#d9cfa6"), c("#ffffff"))),
        make("lettuce", 1.2, [](Svg& s) { leafyBand(s, c("#6fcf3f"), false); }),
        slices("pepper", 4, 58, pepperRingLook(c("#ffb300")))}},
      {"topScrollcontentCheese",
       {make("cheddar", [](Svg& s) { cheeseSlice(s, c("#ffb020"), false); }),
        make("swiss", [](Svg& s) { cheeseSlice(s, c("#ffe27a"), true); }),
        slices("mozzarella", 4, 60, mozzarellaLook())}},
      {"topScrollcontentSauce",
       {make("mayo", [](Svg& s) { sauce(s, kMayo); }), make("mustard", [](Svg& s) { sauce(s, kMustard); }),
        make("ketchup", [](Svg& s) { sauce(s, kKetchup); }),
        make("pesto", [](Svg& s) { sauce(s, kPesto); })}},
      {"topScrollcontentHerb",
       {make("basil", [](Svg& s) { herbBed(s, c("#3da33d"), 0); }),
        make("rocket", [](Svg& s) { herbBed(s, c("#2f8f46"), 1); }),
        make("cress", [](Svg& s) { herbBed(s, c("#8bd44a"), 2); })}},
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
