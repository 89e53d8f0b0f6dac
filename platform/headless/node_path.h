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

// The part of `obj`'s visible bounds that shows on the stage: cut by every ancestor's clip
// rectangle and by the stage's edges. Empty when none of it shows.
Rect visibleAreaOnStage(const DisplayObject& obj);

}  // namespace pf
