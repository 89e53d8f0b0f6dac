/*
 * Draws one ball of ice cream as layered SVG shapes and supplies the table of flavours that colour
 * and texture it. The outline from scoopPath goes down first, then a shade line along the skirt,
 * then the texture, and a highlight last, so the order of calls is the stacking order. Scattered
 * textures use insideScoop to stay on the ball, and their seed makes the same scoop come out alike
 * on each run.
 */
#include "tools/artgen/frozen.h"

#include <cmath>

namespace artgen {

// Entries without an accent keep the struct's default; they use the plain and confetti textures,
// which never read it.
const std::vector<ScoopFlavour>& scoopFlavours() {
  static const std::vector<ScoopFlavour> list = {
      {"strawberry", Colour::hex("#ff9fc0"), ScoopTexture::kSpecks, Colour::hex("#e8385f")},
      {"mint chip", Colour::hex("#a8f0d0"), ScoopTexture::kChips, Colour::hex("#4a2a1c")},
      {"chocolate", Colour::hex("#8b5a3c"), ScoopTexture::kPlain},
      {"vanilla", Colour::hex("#fff1c9"), ScoopTexture::kSpecks, Colour::hex("#6d4c2f")},
      {"blueberry", Colour::hex("#a9b8ff"), ScoopTexture::kRipple, Colour::hex("#5262d6")},
      {"lemon", Colour::hex("#fff176"), ScoopTexture::kPlain},
      {"pistachio", Colour::hex("#c5e1a5"), ScoopTexture::kCrumbs, Colour::hex("#7cb342")},
      {"bubblegum", Colour::hex("#ff86dc"), ScoopTexture::kConfetti},
      {"orange", Colour::hex("#ffb74d"), ScoopTexture::kPlain},
      {"grape", Colour::hex("#c39bff"), ScoopTexture::kRipple, Colour::hex("#7e57c2")},
      {"caramel", Colour::hex("#e8b36a"), ScoopTexture::kRipple, Colour::hex("#a0522d")},
      {"cookies and cream", Colour::hex("#fbf8f3"), ScoopTexture::kCrumbs, Colour::hex("#3a2a24")},
      {"tutti frutti", Colour::hex("#fff5e1"), ScoopTexture::kConfetti}};
  return list;
}

Path scoopPath(double cx, double cy, double r) {
  std::vector<std::pair<double, double>> points;
  // A ball from its lower left, over the top, to its lower right.
  for (int i = 0; i <= 14; ++i) {
    // With y growing downwards, the sweep runs from 0.88 pi (158 degrees, lower left) through 1.5
    // pi (the top, at i = 7) to 2.12 pi (lower right).
    const double a = M_PI * (0.88 + 1.24 * i / 14.0);
    points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  // Scalloped skirt from right to left, a little narrower than the ball.
  const int scallops = 7;
  for (int i = 0; i <= scallops * 2; ++i) {
    const double t = i / double(scallops * 2);
    const double x = cx + r * (0.9 - 1.8 * t);
    // Odd points hang at 0.76 r and even ones sit at 0.6 r, giving seven lobes. The squared term
    // lifts the ends by 0.12 r, so the skirt starts at 0.48 r and meets the ball smoothly.
    const double y = cy + r * (i % 2 == 0 ? 0.6 : 0.76) - r * 0.12 * std::pow(std::abs(t - 0.5) * 2, 2);
    points.emplace_back(x, y);
  }
  return Path::smoothClosed(points);
}

// The cut at 0.52 r keeps toppings above the scallops, which begin lower in the middle.
bool insideScoop(double x, double y, double cx, double cy, double r) {
  return insideEllipse(x, y, cx, cy, r * 0.86, r * 0.86) && y < cy + r * 0.52;
}

void iceCreamScoop(Svg& svg, double cx, double cy, double r, const ScoopFlavour& f, uint64_t seed) {
  const Colour line = f.base.outline();
  svg.path(scoopPath(cx, cy, r), Paint::outlined(svg.glossy(f.base, 0.4, 0.12), line, kLine));
  // A soft shade along the skirt and a curl line.
  Path curl;
  curl.moveTo(cx - r * 0.85, cy + r * 0.34).quadTo(cx, cy + r * 0.52, cx + r * 0.85, cy + r * 0.34);
  svg.path(curl, Paint::line(f.base.darker(0.18), 4));
  // The radius shrinks again here: texture centres stay within 0.817 r of the middle and less than
  // 0.494 r below it.
  auto inside = [&](double x, double y) { return insideScoop(x, y, cx, cy, r * 0.95); };
  Rng rng(seed);
  switch (f.texture) {
    case ScoopTexture::kPlain:
      break;
    case ScoopTexture::kSpecks:
      for (const Point& p : scatter(seed, 26, r * 0.16, inside, cx - r, cy - r, cx + r, cy + r))
        svg.ellipse(p.first, p.second, r * 0.025, r * 0.04, Paint::solid(f.accent).withOpacity(0.8));
      break;
    case ScoopTexture::kChips:
      for (const Point& p : scatter(seed, 14, r * 0.25, inside, cx - r, cy - r, cx + r, cy + r))
        chocolateDrop(svg, p.first, p.second, r * 0.13);
      break;
    case ScoopTexture::kCrumbs:
      for (const Point& p : scatter(seed, 16, r * 0.22, inside, cx - r, cy - r, cx + r, cy + r)) {
        // This generator sizes the crumbs; scatter runs its own from the same seed.
        const double s = r * rng.range(0.05, 0.09);
        svg.polygon({{p.first - s, p.second},
                     {p.first, p.second - s},
                     {p.first + s * 1.2, p.second + s * 0.3},
                     {p.first + s * 0.2, p.second + s}},
                    Paint::solid(f.accent));
      }
      break;
    // Nine points zigzag from -0.78 r to 0.78 r; the thin light stroke must follow the wide one to
    // show.
    case ScoopTexture::kRipple: {
      Points wave;
      for (int i = 0; i <= 8; ++i)
        wave.emplace_back(cx - r * 0.78 + i * r * 0.195, cy - r * 0.05 + (i % 2 == 0 ? -1 : 1) * r * 0.12);
      svg.path(Path::smoothOpen(wave), Paint::line(f.accent, r * 0.1));
      svg.path(Path::smoothOpen(wave), Paint::line(f.accent.lighter(0.3), r * 0.035));
      break;
    }
    case ScoopTexture::kConfetti: {
      const std::vector<Colour>& candy = candyColours();
      // Cycles through the first six candy colours, leaving out white and the last red.
      int i = 0;
      for (const Point& p : scatter(seed, 20, r * 0.2, inside, cx - r, cy - r, cx + r, cy + r))
        svg.circle(p.first, p.second, r * 0.045, Paint::solid(candy[(i++) % 6]));
      break;
    }
  }
  gloss(svg, cx - r * 0.4, cy - r * 0.5, r * 0.26, r * 0.13, 0.55, -35);
}

}  // namespace artgen
