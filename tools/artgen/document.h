// The app's own document (document.pkg.json): "Scene 1" (home screen with the dish strip, the
// more-apps panel, its cover and the exit dialog), "Scene 2" (dish screen overlay, spinner,
// saving overlay, the twelve-part sparkle clip) and the app's own symbols (the clear buttons).
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/package.h"
#include "tools/artgen/svg.h"

namespace artgen {

// A dish as it opens, for its home thumbnail.
struct DishPreview {
  std::string themeKey;
  Drawing picture;  // in dish coordinates
};

Package buildDocument(const std::vector<DishPreview>& previews);

}  // namespace artgen
