#pragma once
// Checks that an SVG drawing of a package can be shown: well-formed XML (read by expat, no DOCTYPE)
// within a size and a nesting cap, with one <svg> root whose viewBox matches the area the package
// declares, and that SDL_image rasterises. Thread-safe; meant for worker threads (rasterising is
// too slow for the display thread).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"

namespace pf {

// A drawing is refused past these: far beyond what the artwork uses (at most 140 KB and six levels
// deep) and within the rasteriser's own limit of 128 nested elements.
inline constexpr size_t kMaxSvgBytes = 8u << 20;
inline constexpr int kMaxSvgDepth = 64;

// The first fault found, as a short phrase ("ends inside <g> (truncated?)"), or "" when sound.
std::string findSvgFault(std::string_view svg, const Rect& declaredViewBox);

// Only the XML structure and the root element (no rasterising); "" when sound.
std::string findSvgStructureFault(std::string_view svg, const Rect& declaredViewBox);

// Only whether SDL_image rasterises the document; "" when it does.
std::string findSvgRasterFault(std::string_view svg);

struct RasterFault {
  int index = -1;  // the first drawing (in the given order) that fails; -1 when all rasterise
  std::string fault;
};
// Rasterises many drawings, spread over up to `maxThreads` threads (drawings are independent).
RasterFault findFirstRasterFault(const std::vector<std::string_view>& svgs, int maxThreads);

}  // namespace pf
