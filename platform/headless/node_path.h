#pragma once
// Finding objects by dot-separated instance names, and where a finger can reach them.
#include <optional>
#include <string>
#include <vector>

#include "platform/display/container.h"

namespace pf {

// The first name is looked for anywhere under `root`, depth first with the topmost child first;
// each next name among the descendants of the one found before. nullptr when a name is missing.
DisplayObject* findByPath(Container& root, const std::vector<std::string>& path);

// The first match of `path` that shows on the screen, trying every object of each name in
// findByPath's order; when none shows, the first match (nullptr when there is none). A hidden or parked part
// never stands in for one of the same name that a child can see, as a title block hidden in one language
// would.
DisplayObject* findShowingByPath(Container& root, const std::vector<std::string>& path);

// The part of `obj`'s visible bounds that shows on the stage: cut by every ancestor's clip
// rectangle and by the stage's edges. Empty when none of it shows.
Rect visibleAreaOnStage(const DisplayObject& obj);

// Visible with every ancestor, on the stage, and some of it within the stage's edges.
bool showsOnScreen(const DisplayObject& obj);

}  // namespace pf
