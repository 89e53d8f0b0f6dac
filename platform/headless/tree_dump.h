#pragma once
// The display tree as JSON, for scripted sessions and their checks.
//
//   { "frame": 12, "clockMs": 200, "scene": "Scene 1", "stage": { "width": 1080, "height": 1920 },
//     "root": { "name", "type", "visible", "x", "y", "width", "height", "scaleX", "scaleY",
//               "rotation", "alpha", "bounds": { "x", "y", "width", "height" } (on the stage),
//               "text" and "fontMode" (text fields), "filters": [ { "glow": {...} } ],
//               "children": [ ... ] } }
#include <cstdint>
#include <string>

#include "platform/display/stage.h"

namespace pf {

struct DumpHeader {
  uint64_t frame = 0;
  double clockMs = 0;
  std::string scene;
};

// Numbers are rounded to 1/10000 so that dumps compare across machines.
std::string dumpDisplayTree(const Stage& stage, const DumpHeader& header);

}  // namespace pf
