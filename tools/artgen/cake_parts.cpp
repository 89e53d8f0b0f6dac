/*
 * Draws the parts of a tiered cake as SVG shapes: sponge, icing, decorations on the side and top,
 * a toy figure, and the stand or board underneath. A Tier gives the centre and radii of its top
 * face and its height, with y growing downwards. tierFrontRow turns these into points along the
 * curved front and topSpots into places on the top face, and the decorations are drawn at those
 * points. The drawing functions add to the Svg they are given, so later shapes cover earlier ones
 * and callers must work from back to front.
 */
#include "tools/artgen/cake_parts.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}
const Colour kWhite = Colour::hex("#ffffff");

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<SpongeStyle>& tierStyles() {
  static const std::vector<SpongeStyle> styles = {{c("#fff0c9"), SpongePattern::kPlain, c("#ffffff")},
                                                  {c("#9a5b3a"), SpongePattern::kStripes, c("#f3d7b6")},
                                                  {c("#b5f2d6"), SpongePattern::kDots, c("#ffffff")},
                                                  {c("#fff07a"), SpongePattern::kZigzag, c("#ffffff")},
                                                  {c("#d7b8ff"), SpongePattern::kConfetti, c("#ffffff")},
                                                  {c("#ffadc6"), SpongePattern::kDots, c("#ffffff")}};
  return styles;
}

// Flavour and pattern wrap separately, the flavour at the length of its list and the pattern at 5,
// so one flavour can return with another pattern. Index 7 takes pattern 7 % 5 = 2, the dots. The
// index must not be negative. kZigzag is not in this list and comes only from tierStyles().
SpongeStyle spongeStyle(int index) {
  const auto& flavours = spongeFlavours();
  const Flavour& f = flavours[static_cast<size_t>(index) % flavours.size()];
  static const SpongePattern patterns[] = {SpongePattern::kPlain, SpongePattern::kStripes,
                                           SpongePattern::kDots, SpongePattern::kMarble,
                                           SpongePattern::kConfetti};
  const SpongePattern pattern = patterns[index % 5];
  // Keeps the pattern visible: a light sponge gets a darker shade of itself, any other a white
  // tinted with its own colour.
  const Colour accent = f.base.lightness() > 0.75 ? f.base.darker(0.25) : kWhite.mix(f.base, 0.15);
  return {.colour = f.base, .pattern = pattern, .accent = accent};
}

// Points run from left to right, evenly spaced by angle, so they crowd together towards the sides
// as they would on a round cake. `rel` is the depth down the side, 0 at the top rim and 1 at the
// bottom; `margin` is the share of the half circle left free at each end. With n = 3 and margin
// 0.1 the angles are 0.1, 0.5 and 0.9 of pi, and the middle point is at cx, cy + ry + rel * h.
Points tierFrontRow(const Tier& t, double rel, int n, double margin) {
  Points points;
  for (int i = 0; i < n; ++i) {
    // A single point goes to the middle; the general formula would divide zero by zero.
    const double a = M_PI * (margin + (1 - 2 * margin) * (n == 1 ? 0.5 : i / double(n - 1)));
    points.emplace_back(t.cx - t.rx * std::cos(a), t.cy + t.ry * std::sin(a) + rel * t.h);
  }
  return points;
}

namespace {
// A line that zigzags between two rows of the same length, starting on the first.
Path zigzagBetween(const Points& first, const Points& second) {
  Path zig;
  for (size_t i = 0; i < first.size(); ++i) {
    // Even points come from the first row and odd ones from the second at the same index, so the
    // line moves on sideways with each stroke.
    const Point& p = i % 2 == 0 ? first[i] : second[i];
    if (i == 0)
      zig.moveTo(p.first, p.second);
    else
      zig.lineTo(p.first, p.second);
  }
  return zig;
}
}  // namespace

void spongeTier(Svg& svg, const Tier& t, const SpongeStyle& style, uint64_t seed) {
  const Colour& col = style.colour;
  // The gradient runs across the tier, lightest about a third of the way from the left and darkest
  // at the right, which makes the side look round.
  const std::string body =
      svg.linear({{0, col}, {0.35, col.lighter(0.3)}, {1, col.darker(0.08)}}, 0, 0, 1, 0);
  cylinder(svg, t.cx, t.cy, t.rx, t.ry, t.h, body, col.lighter(0.4), col.outline());
  const double inset = 10;
  switch (style.pattern) {
    case SpongePattern::kPlain: {
      // A plain sponge still looks baked: a golden top and the crumb's small holes on its side.
      svg.ellipse(t.cx, t.cy, t.rx * 0.97, t.ry * 0.94, Paint::solid(col.mix(c("#e0a557"), 0.35)));
      svg.ellipse(t.cx, t.cy, t.rx * 0.82, t.ry * 0.74, Paint::solid(col.mix(c("#e0a557"), 0.2)));
      Rng rng(seed);
      // The number of holes follows the size of the side: rx 240 and h 100 give 240 * 100 / 480 =
      // 50. The box reaches `ry` below the tier's height because the front of the bottom edge
      // curves down that far.
      for (const Point& p : scatter(seed, static_cast<int>(t.rx * t.h / 480), t.h * 0.09,
                                    cylinderFront(t.cx, t.cy, t.rx, t.ry, t.h, inset), t.cx - t.rx, t.cy,
                                    t.cx + t.rx, t.cy + t.h + t.ry)) {
        // Sizes are drawn in the order of the spots, so one more draw from `rng` in this loop
        // would change the holes that follow.
        const double w = rng.range(1.5, 3.2);
        svg.ellipse(p.first, p.second, w * 1.4, w, Paint::solid(col.darker(0.14)).withOpacity(0.7));
      }
      break;
    }
    case SpongePattern::kStripes:
      // Two bands, from 0.36 to 0.48 and from 0.68 to 0.80 of the height. Their slightly smaller
      // radius keeps their ends inside the tier's outline.
      for (double rel : {0.36, 0.68})
        cylinderBand(svg, t.cx, t.cy, t.rx - 2.5, t.ry, rel * t.h, (rel + 0.12) * t.h,
                     Paint::solid(style.accent));
      break;
    case SpongePattern::kDots: {
      // One dot for each 34 units of radius, at least 4. The lower row has one fewer and a wider
      // margin, so its dots fall roughly between the upper ones: rx 204 gives 6 above and 5 below.
      const int n = std::max(4, static_cast<int>(t.rx / 34));
      for (int row = 0; row < 2; ++row)
        for (const Point& p : tierFrontRow(t, row == 0 ? 0.35 : 0.72, n - row, row == 0 ? 0.1 : 0.16))
          svg.circle(p.first, p.second, t.h * 0.075, Paint::solid(style.accent));
      break;
    }
    case SpongePattern::kConfetti:
      sprinkleField(svg, seed, SprinkleShape::kRod, candyColours(), static_cast<int>(t.rx / 6), t.h * 0.13,
                    cylinderFront(t.cx, t.cy, t.rx, t.ry, t.h, inset), t.cx - t.rx, t.cy, t.cx + t.rx,
                    t.cy + t.h + t.ry);
      break;
    case SpongePattern::kMarble: {
      for (double rel : {0.35, 0.7}) {
        Points row = tierFrontRow(t, rel, 7, 0.08);
        // Moves neighbouring points up and down in turn, so that the smooth curve through them
        // becomes a wave.
        for (size_t i = 0; i < row.size(); ++i) row[i].second += (i % 2 == 0 ? -1 : 1) * t.h * 0.08;
        svg.path(Path::smoothOpen(row), Paint::line(style.accent, t.h * 0.06));
      }
      break;
    }
    case SpongePattern::kZigzag: {
      // Both rows need the same count and margin, or the strokes would lean unevenly.
      const Path zig = zigzagBetween(tierFrontRow(t, 0.4, 11, 0.06), tierFrontRow(t, 0.7, 11, 0.06));
      svg.path(zig, Paint::line(style.accent, t.h * 0.07));
      break;
    }
  }
  // Comes after the pattern so that the shine lies on top of it.
  gloss(svg, t.cx - t.rx * 0.6, t.cy + t.h * 0.5, t.rx * 0.06, t.h * 0.3, 0.3);
}

// Thickness and drips scale with the tier's height, so a low tier gets proportionally less icing.
void tierIcing(Svg& svg, const Tier& t, const Colour& colour, int drips, uint64_t seed) {
  icingCap(svg, t.cx, t.cy, t.rx, t.ry, t.h * 0.14, drips, t.h * 0.38, colour, seed);
}

void sideDecoration(Svg& svg, const Tier& t, SideDecor kind, const Colour& colour, const Colour& second) {
  // The base count from which most kinds derive their own, with 5 as the least so that small tiers
  // are not left bare. A radius of 208 gives 8, and from that 16 pearls, 7 hearts or 11 shells.
  const int n = std::max(5, static_cast<int>(t.rx / 26));
  switch (kind) {
    case SideDecor::kPearls:
      for (const Point& p : tierFrontRow(t, 0.93, n * 2, 0.03))
        sprinkle(svg, SprinkleShape::kPearl, p.first, p.second, t.h * 0.2, 0, colour);
      break;
    case SideDecor::kHearts: {
      int i = 0;
      for (const Point& p : tierFrontRow(t, 0.55, n - 1, 0.12))
        heartCandy(svg, p.first, p.second, t.h * 0.3, (i++ % 2 == 0) ? colour : second);
      break;
    }
    case SideDecor::kDots: {
      // Rows at 0.3, 0.55 and 0.8 of the height. The middle one has one dot fewer, a wider margin
      // and the second colour, which staggers it against the other two.
      for (int row = 0; row < 3; ++row)
        for (const Point& p : tierFrontRow(t, 0.3 + row * 0.25, n - (row % 2), row % 2 == 0 ? 0.08 : 0.13))
          svg.circle(p.first, p.second, t.h * 0.06,
                     Paint::outlined(row % 2 == 0 ? colour : second, kThin * 0.7));
      break;
    }
    case SideDecor::kRibbon: {
      Paint band = Paint::outlined(svg.soft(colour, 0.3, 0.1), colour.outline(), kThin);
      // Two units wider than the tier, so that the ribbon wraps around the outside of the sponge.
      cylinderBand(svg, t.cx, t.cy, t.rx + 2, t.ry, t.h * 0.6, t.h * 0.8, band);
      // The bow sits at the front centre, where the surface is `ry` lower than at the sides, and
      // at 0.7 of the height, midway between the band's edges at 0.6 and 0.8.
      bow(svg, t.cx, t.cy + t.ry + t.h * 0.7, t.h * 0.55, second);
      break;
    }
    case SideDecor::kStars: {
      int i = 0;
      for (const Point& p : tierFrontRow(t, 0.5, n, 0.1)) {
        starCandy(svg, p.first, p.second + (i % 2 == 0 ? -1 : 1) * t.h * 0.12, t.h * 0.3,
                  i % 2 == 0 ? colour : second);
        ++i;
      }
      break;
    }
    case SideDecor::kFlowers: {
      int i = 0;
      for (const Point& p : tierFrontRow(t, 0.55, n - 1, 0.12))
        flower(svg, p.first, p.second, t.h * 0.16, (i++ % 2 == 0) ? colour : second, c("#ffe066"));
      break;
    }
    case SideDecor::kShells:
      for (const Point& p : tierFrontRow(t, 0.95, n + 3, 0.04))
        rosette(svg, p.first, p.second, t.h * 0.12, colour);
      break;
    case SideDecor::kZigzag: {
      const Path zig = zigzagBetween(tierFrontRow(t, 0.35, 13, 0.05), tierFrontRow(t, 0.62, 13, 0.05));
      // The same line is drawn twice, wide in the outline colour and then narrower in the fill
      // colour. This leaves a rim of 0.0175 of the height on each side.
      svg.path(zig, Paint::line(colour.outline(), t.h * 0.1));
      svg.path(zig, Paint::line(colour, t.h * 0.065));
      for (const Point& p : tierFrontRow(t, 0.82, n, 0.1))
        svg.circle(p.first, p.second, t.h * 0.045, Paint::solid(second));
      break;
    }
  }
}

namespace {

// Where the things of a top decoration stand on a tier's top face, back to front. Tall things
// (candles, lollipops) stand in a row across the face's middle, each clear of the next; the rest lie
// in a ring. With `centreClear` the middle is left to a toy standing there, so nothing hides behind
// or in front of it.
Points topSpots(const Tier& t, TopDecor kind, bool centreClear) {
  Points spots;
  if (kind == TopDecor::kBigCherry) return {{t.cx, t.cy}};
  if (kind == TopDecor::kCandles || kind == TopDecor::kLollipops) {
    // Positions as shares of the radius. The clear row has nothing between -0.52 and 0.52: at rx
    // 200 its things stand 104 and 160 units to either side of the middle.
    static const double row[] = {-0.78, -0.39, 0.0, 0.39, 0.78};
    static const double clearRow[] = {-0.8, -0.52, 0.52, 0.8};
    const double* shares = centreClear ? clearRow : row;
    const int n = centreClear ? 4 : 5;
    for (int i = 0; i < n; ++i)
      spots.emplace_back(t.cx + t.rx * shares[i], t.cy + t.ry * (i % 2 == 0 ? 0.12 : -0.12));
  } else if (centreClear) {  // three on each side of the middle
    for (double side : {-1.0, 1.0}) {
      spots.emplace_back(t.cx + side * t.rx * 0.84, t.cy);
      spots.emplace_back(t.cx + side * t.rx * 0.6, t.cy - t.ry * 0.42);
      spots.emplace_back(t.cx + side * t.rx * 0.6, t.cy + t.ry * 0.42);
    }
  } else {
    const int n = 7;
    for (int i = 0; i < n; ++i) {
      // Starts a little past the back of the face; without the extra 0.3 one spot would be exactly
      // at the back centre and the ring would be symmetrical.
      const double a = -M_PI / 2 + 2 * M_PI * i / n + 0.3;
      spots.emplace_back(t.cx + t.rx * 0.66 * std::cos(a), t.cy + t.ry * 0.55 * std::sin(a));
    }
  }
  // A smaller y is further back and must be drawn first, so that nearer things overlap it. The
  // order of spots with equal y is left open by std::sort.
  std::sort(spots.begin(), spots.end(), [](const Point& a, const Point& b) { return a.second < b.second; });
  return spots;
}

}  // namespace

void topDecoration(Svg& svg, const Tier& t, TopDecor kind, const Colour& colour, bool centreClear) {
  const Points ring = topSpots(t, kind, centreClear);
  // Sizes below are shares of this, so they grow with the tier until the cap at 70, reached at a
  // radius of about 219. A radius of 150 gives 48.
  const double s = std::min(t.rx * 0.32, 70.0);
  int i = 0;
  for (const Point& p : ring) {
    const double x = p.first, y = p.second;
    // Goes round the first six candy colours, so the list needs at least six, and the seventh
    // thing in a ring repeats the first colour. `i` counts in drawing order, back to front, so
    // colours and tilts do not simply alternate from left to right.
    const Colour& alt = candyColours()[static_cast<size_t>(i) % 6];
    switch (kind) {
      case TopDecor::kCandles:
        candle(svg, x, y + 4, s * 1.5, s * 0.32, i % 2 == 0 ? colour : alt, kWhite);
        break;
      case TopDecor::kStrawberries:
        strawberry(svg, x, y - s * 0.3, s * 0.9, (i % 2 == 0) ? -12 : 12);
        break;
      case TopDecor::kCherries:
        cherry(svg, x, y - s * 0.2, s * 0.3);
        break;
      case TopDecor::kRosettes:
        rosette(svg, x, y - s * 0.1, s * 0.35, colour);
        break;
      case TopDecor::kFlowers:
        flower(svg, x, y - s * 0.2, s * 0.38, i % 2 == 0 ? colour : alt, c("#ffe066"));
        break;
      case TopDecor::kMacarons:
        macaron(svg, x, y - s * 0.3, s * 0.38, i % 2 == 0 ? colour : alt);
        break;
      case TopDecor::kBlueberries:
        // Each spot gets a pair side by side, so a full ring of seven spots holds fourteen
        // berries.
        blueberry(svg, x - s * 0.15, y - s * 0.1, s * 0.2);
        raspberry(svg, x + s * 0.18, y - s * 0.12, s * 0.2);
        break;
      case TopDecor::kHearts:
        heartCandy(svg, x, y - s * 0.35, s * 0.7, i % 2 == 0 ? colour : alt);
        break;
      case TopDecor::kStars:
        starCandy(svg, x, y - s * 0.35, s * 0.8, i % 2 == 0 ? colour : alt);
        break;
      case TopDecor::kLollipops:
        lollipop(svg, x, y - s * 1.2, s * 0.35, s * 1.2, alt, kWhite);
        break;
      case TopDecor::kCandyCanes:
        candyCane(svg, x, y, s * 1.1, i % 2 == 0 ? -8 : 8);
        break;
      case TopDecor::kWafers:
        wafer(svg, x, y + 4, s * 1.2, s * 0.28, i % 2 == 0 ? -10 : 10);
        break;
      case TopDecor::kKiwi:
        kiwiSlice(svg, x, y - s * 0.3, s * 0.4, 0);
        break;
      case TopDecor::kChocolates:
        chocolateDrop(svg, x, y - s * 0.15, s * 0.6);
        break;
      case TopDecor::kBigCherry:
        // The swirl goes first because the cherry sits on it.
        creamSwirl(svg, x, y + s * 0.2, s * 1.6, s * 1.1, kWhite.mix(colour, 0.1));
        cherry(svg, x, y - s * 0.95, s * 0.38);
        break;
    }
    ++i;
  }
}

// `baseY` is the ground under the feet and everything is measured up from it in shares of `size`.
// At size 100 the head's centre is 68 above the ground and its top 94. Ears and horn stick out
// beyond that, the long ears to about 123, so `size` is not the full height.
void toyFigure(Svg& svg, double x, double baseY, double size, int kind) {
  struct Look {
    Colour body;
    Colour belly;
    int ears;  // 0 round, 1 long, 2 pointy, 3 none (duck/penguin), 4 horn, 5 frog eyes
  };
  // The table needs an entry for each of the kToyKinds kinds. The tests on `kind` further down (2,
  // 6 and 7) mean positions in this table, so moving an entry means changing them too.
  static const Look looks[] = {{c("#c68a54"), c("#f2d1a6"), 0}, {c("#ffffff"), c("#ffd6e5"), 1},
                               {c("#ffd83d"), c("#fff3a8"), 3}, {c("#ffa94d"), c("#ffe0bd"), 2},
                               {c("#fdf7ff"), c("#ffd6f5"), 4}, {c("#7ed957"), c("#d4f7b8"), 5},
                               {c("#3d4a66"), c("#ffffff"), 3}, {c("#ffb3c7"), c("#ffe0ea"), 0}};
  const Look& look = looks[kind % kToyKinds];
  // Kind 6 has a dark body, so its outline is darkened further to stand out from it.
  const Colour line = look.body.outline().darker(kind == 6 ? 0.4 : 0.0);
  const double s = size;
  const double headY = baseY - s * 0.68, headR = s * 0.26;
  // Feet and body.
  svg.ellipse(x - s * 0.12, baseY - s * 0.04, s * 0.1, s * 0.06, Paint::outlined(look.body, line, kThin));
  svg.ellipse(x + s * 0.12, baseY - s * 0.04, s * 0.1, s * 0.06, Paint::outlined(look.body, line, kThin));
  svg.ellipse(x, baseY - s * 0.26, s * 0.24, s * 0.22,
              Paint::outlined(svg.glossy(look.body, 0.3, 0.12), line, kThin));
  svg.ellipse(x, baseY - s * 0.24, s * 0.14, s * 0.14, Paint::solid(look.belly));
  // Ears behind the head.
  const Paint earPaint = Paint::outlined(look.body, line, kThin);
  // Drawn before the head, whose circle then hides their lower parts. Style 4 has nothing here
  // because its horn belongs in front and follows the head.
  switch (look.ears) {
    case 0:
      svg.circle(x - headR * 0.8, headY - headR * 0.75, headR * 0.38, earPaint);
      svg.circle(x + headR * 0.8, headY - headR * 0.75, headR * 0.38, earPaint);
      break;
    case 1:
      svg.ellipse(x - headR * 0.45, headY - headR * 1.35, headR * 0.24, headR * 0.75, earPaint);
      svg.ellipse(x + headR * 0.45, headY - headR * 1.35, headR * 0.24, headR * 0.75, earPaint);
      svg.ellipse(x - headR * 0.45, headY - headR * 1.3, headR * 0.1, headR * 0.5, Paint::solid(look.belly));
      svg.ellipse(x + headR * 0.45, headY - headR * 1.3, headR * 0.1, headR * 0.5, Paint::solid(look.belly));
      break;
    case 2:
      svg.polygon({{x - headR * 0.95, headY - headR * 0.2},
                   {x - headR * 0.75, headY - headR * 1.3},
                   {x - headR * 0.15, headY - headR * 0.85}},
                  earPaint);
      svg.polygon({{x + headR * 0.95, headY - headR * 0.2},
                   {x + headR * 0.75, headY - headR * 1.3},
                   {x + headR * 0.15, headY - headR * 0.85}},
                  earPaint);
      break;
    case 5:
      svg.circle(x - headR * 0.5, headY - headR * 0.8, headR * 0.38, earPaint);
      svg.circle(x + headR * 0.5, headY - headR * 0.8, headR * 0.38, earPaint);
      break;
    default:
      break;
  }
  svg.circle(x, headY, headR, Paint::outlined(svg.glossy(look.body, 0.3, 0.1), line, kThin));
  if (look.ears == 4) {
    svg.polygon({{x - headR * 0.18, headY - headR * 0.8},
                 {x, headY - headR * 1.8},
                 {x + headR * 0.18, headY - headR * 0.8}},
                Paint::outlined(c("#ffd23f"), kThin));
    svg.circle(x - headR * 0.7, headY - headR * 0.6, headR * 0.3, Paint::outlined(c("#ff7ac8"), kThin * 0.8));
    svg.circle(x - headR * 0.95, headY - headR * 0.1, headR * 0.26,
               Paint::outlined(c("#b36bff"), kThin * 0.8));
  }
  // The pale face patch has to come after the head and before the eyes, which lie within it.
  if (kind == 6) svg.ellipse(x, headY + headR * 0.2, headR * 0.7, headR * 0.62, Paint::solid(look.belly));
  // Face.
  const Colour eye = c("#2b1d1d");
  // Style 5 has its eyes up on the two bumps drawn as its ears, with a white disc behind each
  // pupil.
  const double eyeY = look.ears == 5 ? headY - headR * 0.8 : headY - headR * 0.05;
  if (look.ears == 5) {
    svg.circle(x - headR * 0.5, eyeY, headR * 0.2, Paint::solid(kWhite));
    svg.circle(x + headR * 0.5, eyeY, headR * 0.2, Paint::solid(kWhite));
  }
  // The factor 1.25 moves the pupil from 0.4 to 0.5 of the head's radius, the centre of the bump
  // and its white disc.
  svg.circle(x - headR * 0.4 * (look.ears == 5 ? 1.25 : 1), eyeY, headR * 0.11, Paint::solid(eye));
  svg.circle(x + headR * 0.4 * (look.ears == 5 ? 1.25 : 1), eyeY, headR * 0.11, Paint::solid(eye));
  svg.circle(x - headR * 0.62, headY + headR * 0.3, headR * 0.13,
             Paint::solid(c("#ff7a9c")).withOpacity(0.7));
  svg.circle(x + headR * 0.62, headY + headR * 0.3, headR * 0.13,
             Paint::solid(c("#ff7a9c")).withOpacity(0.7));
  // One of three mouths: a beak for kinds 2 and 6, a snout with nostrils for kind 7, and a smile
  // for the rest. Kind 7 shares the round ears of kind 0 but takes its own branch, so it does not
  // get the small dark nose as well.
  if (kind == 2 || kind == 6) {
    svg.ellipse(x, headY + headR * 0.3, headR * 0.3, headR * 0.14,
                Paint::outlined(c("#ff9f1c"), kThin * 0.8));
  } else if (kind == 7) {
    svg.ellipse(x, headY + headR * 0.32, headR * 0.3, headR * 0.2,
                Paint::outlined(look.body.darker(0.1), line, kThin * 0.8));
    svg.circle(x - headR * 0.1, headY + headR * 0.32, headR * 0.05, Paint::solid(line));
    svg.circle(x + headR * 0.1, headY + headR * 0.32, headR * 0.05, Paint::solid(line));
  } else {
    Path smile;
    // The control point is at 0.5 of the head's radius below its centre and the ends at 0.3, so
    // the smile dips to 0.4.
    smile.moveTo(x - headR * 0.2, headY + headR * 0.3)
        .quadTo(x, headY + headR * 0.5, x + headR * 0.2, headY + headR * 0.3);
    svg.path(smile, Paint::line(eye, kThin * 0.8));
    if (look.ears == 0 || look.ears == 2)
      svg.ellipse(x, headY + headR * 0.16, headR * 0.12, headR * 0.08, Paint::solid(eye));
  }
}

// `cx`, `cy` is the centre of the plate's top, where the cake stands. The shapes go from the
// ground up, so that the foot covers the end of the stem and the plate covers its beginning.
void cakeStand(Svg& svg, double cx, double cy, double rx, double ry, const Colour& colour) {
  svg.ellipse(cx, cy + ry * 2.6 + 40, rx * 0.55, ry * 0.45, Paint::solid(c("#000000")).withOpacity(0.12));
  // The stem ends at the foot's centre. With ry 50 it starts at cy + 30 and is 120 long, ending at
  // cy + 150, which is also cy + 2.4 * 50 + 30. Change the two together or the stem and foot come
  // apart.
  svg.rect(cx - rx * 0.1, cy + ry * 0.6, rx * 0.2, ry * 1.8 + 30, 8,
           Paint::outlined(svg.soft(colour, 0.3, 0.15), colour.outline(), kLine));
  svg.ellipse(cx, cy + ry * 2.4 + 30, rx * 0.42, ry * 0.4,
              Paint::outlined(svg.soft(colour, 0.3, 0.15), colour.outline(), kLine));
  // The plate's front edge, 14 deep; the ellipse after it closes the top.
  cylinderBand(svg, cx, cy, rx, ry, 0, 14, Paint::outlined(colour.darker(0.15), colour.outline(), kLine));
  svg.ellipse(cx, cy, rx, ry,
              Paint::outlined(svg.linear({{0, colour.lighter(0.5)}, {1, colour.lighter(0.1)}}),
                              colour.outline(), kLine));
}

void cakeBoard(Svg& svg, double cx, double cy, double rx, double ry, const Colour& colour) {
  // Lower and slightly larger than the board, so a strip of shadow shows at the front. With ry 60
  // it reaches cy + 89 and the board's edge cy + 76, which leaves 13 units visible.
  svg.ellipse(cx, cy + 26, rx * 1.02, ry * 1.05, Paint::solid(c("#000000")).withOpacity(0.12));
  cylinderBand(svg, cx, cy, rx, ry, 0, 16, Paint::outlined(colour.darker(0.2), colour.outline(), kLine));
  svg.ellipse(cx, cy, rx, ry,
              Paint::outlined(svg.linear({{0, colour.lighter(0.45)}, {1, colour}}), colour.outline(), kLine));
  // A thin pale ring inside the rim, drawn last because the board's filled top would cover it.
  svg.ellipse(cx, cy, rx * 0.86, ry * 0.8, Paint::line(kWhite.withAlpha(0.7), 4));
}

}  // namespace artgen
