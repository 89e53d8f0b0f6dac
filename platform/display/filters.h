#pragma once
// Filters applied when an object is drawn.
#include <cstdint>

namespace pf {

// A soft halo of `color` around the object's drawn shape.
struct GlowFilter {
  uint32_t color = 0xFF0000;  // 0xRRGGBB
  double alpha = 1.0;         // 0..1
  double blurX = 6;           // pixels
  double blurY = 6;
  double strength = 2;  // multiplies the halo's opacity, 0..255
  int quality = 1;      // passes of the box blur, 1..15
  bool operator==(const GlowFilter&) const = default;
};

}  // namespace pf
