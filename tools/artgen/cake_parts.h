// Cake pieces shared by the three cake dishes: sponge tiers with patterns, decorations around a
// tier's side, things on a tier's top, toy figurines and the cake stand.
#pragma once

#include <vector>

#include "tools/artgen/motifs.h"

namespace artgen {

// A cake tier: top face centre (cx, cy), radii rx, ry, side height h.
struct Tier {
  double cx, cy, rx, ry, h;
};

enum class SpongePattern { kPlain, kStripes, kDots, kConfetti, kMarble, kZigzag };

struct SpongeStyle {
  Colour colour{};
  SpongePattern pattern = SpongePattern::kPlain;
  Colour accent{};  // colour of the pattern
};

// Six tier styles in a fixed order (the last one pink with white dots).
const std::vector<SpongeStyle>& tierStyles();
// Fifteen sponge styles: the sponge flavours with patterns in turn.
SpongeStyle spongeStyle(int index);

void spongeTier(Svg& svg, const Tier& tier, const SpongeStyle& style, uint64_t seed);
// Icing poured over a tier's top, with drips down its side.
void tierIcing(Svg& svg, const Tier& tier, const Colour& colour, int drips, uint64_t seed);

// Eight kinds of decoration around the front of a tier.
enum class SideDecor { kPearls, kHearts, kDots, kRibbon, kStars, kFlowers, kShells, kZigzag };
inline constexpr int kSideDecorKinds = 8;
void sideDecoration(Svg& svg, const Tier& tier, SideDecor kind, const Colour& colour, const Colour& second);

// Things arranged on a tier's top face.
enum class TopDecor {
  kCandles,
  kStrawberries,
  kCherries,
  kRosettes,
  kFlowers,
  kMacarons,
  kBlueberries,
  kHearts,
  kStars,
  kLollipops,
  kCandyCanes,
  kWafers,
  kKiwi,
  kChocolates,
  kBigCherry
};
inline constexpr int kTopDecorKinds = 15;
// With `centreClear` the middle of the face is left free for a toy standing there.
void topDecoration(Svg& svg, const Tier& tier, TopDecor kind, const Colour& colour, bool centreClear = false);

// Eight toy figurines standing on (x, baseY).
inline constexpr int kToyKinds = 8;
void toyFigure(Svg& svg, double x, double baseY, double size, int kind);

// A cake stand whose plate top is centred on (cx, cy).
void cakeStand(Svg& svg, double cx, double cy, double rx, double ry, const Colour& colour);
// A flat cake board / plate centred on (cx, cy).
void cakeBoard(Svg& svg, double cx, double cy, double rx, double ry, const Colour& colour);

// Points along the front of a tier at relative height t (0 top edge, 1 bottom edge), n of them.
Points tierFrontRow(const Tier& tier, double t, int n, double margin = 0.12);

}  // namespace artgen
