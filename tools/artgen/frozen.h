// Ice-cream pieces shared by the cone and the sundae-glass dishes: scoops with flavour textures.
#pragma once

#include <vector>

#include "tools/artgen/motifs.h"

namespace artgen {

enum class ScoopTexture { kPlain, kSpecks, kChips, kRipple, kConfetti, kCrumbs };

struct ScoopFlavour {
  const char* name;
  Colour base{};
  ScoopTexture texture = ScoopTexture::kPlain;
  Colour accent = Colour::hex("#5a3220");  // colour of specks, chips or ripple
};

// Thirteen scoop flavours in a fixed order.
const std::vector<ScoopFlavour>& scoopFlavours();

// The outline of a scoop: a ball with a scalloped skirt at the bottom.
Path scoopPath(double cx, double cy, double r);
// A scoop centred on (cx, cy) with radius r.
void iceCreamScoop(Svg& svg, double cx, double cy, double r, const ScoopFlavour& flavour, uint64_t seed);
// The inside test for the visible body of a scoop (for sprinkles).
bool insideScoop(double x, double y, double cx, double cy, double r);

}  // namespace artgen
