#pragma once
// Merging the areas a frame draws again into few: a pair that costs little more drawn as one is
// merged, then the cheapest pairs while there are more than `mostAreas`. The cheapest pair goes
// first (of equals, the earliest), so the result depends only on the areas and their order.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

// The pixels drawn in vain when `a` and `b` are drawn as the one rectangle around both.
int64_t mergeWaste(const SDL_Rect& a, const SDL_Rect& b);

// Merges `areas` in place; the merged area takes the place of the earlier of its pair.
void mergeAreas(std::vector<SDL_Rect>& areas, size_t mostAreas);

}  // namespace pf
