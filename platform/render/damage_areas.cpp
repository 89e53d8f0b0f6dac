#include "platform/render/damage_areas.h"

#include <algorithm>

#include "platform/render/draw_op.h"

namespace pf {

int64_t mergeWaste(const SDL_Rect& a, const SDL_Rect& b) {
  return areaOf(uniteRects(a, b)) - areaOf(a) - areaOf(b) + areaOf(intersectRects(a, b));
}

// Each area keeps its cheapest partner among the later ones, so that a merge looks again only at
// the areas whose partner it changed: a new screen's frame brings a couple of hundred areas, and
// comparing every pair again after each merge cost the display thread 12 ms.
void mergeAreas(std::vector<SDL_Rect>& areas, size_t mostAreas) {
  const size_t n = areas.size();
  struct Partner {
    int64_t waste = 0;
    size_t index = 0;  // n: none
  };
  std::vector<bool> isLive(n, true);
  std::vector<Partner> partner(n);
  auto findPartner = [&](size_t i) {
    Partner best{0, n};
    for (size_t j = i + 1; j < n; ++j) {
      if (!isLive[j]) continue;
      int64_t waste = mergeWaste(areas[i], areas[j]);
      if (best.index == n || waste < best.waste) best = {waste, j};
    }
    partner[i] = best;
  };
  for (size_t i = 0; i < n; ++i) findPartner(i);
  for (size_t live = n;;) {
    size_t first = n;
    for (size_t i = 0; i < n; ++i) {
      if (isLive[i] && partner[i].index != n && (first == n || partner[i].waste < partner[first].waste))
        first = i;
    }
    if (first == n) break;
    const size_t second = partner[first].index;
    const bool isCheap = partner[first].waste <= (areaOf(areas[first]) + areaOf(areas[second])) / 8;
    if (!isCheap && live <= mostAreas) break;
    areas[first] = uniteRects(areas[first], areas[second]);
    isLive[second] = false;
    --live;
    for (size_t i = 0; i < n; ++i) {
      if (!isLive[i]) continue;
      if (i == first || partner[i].index == first || partner[i].index == second) {
        findPartner(i);
      } else if (i < first) {
        int64_t waste = mergeWaste(areas[i], areas[first]);
        if (waste < partner[i].waste || (waste == partner[i].waste && first < partner[i].index))
          partner[i] = {waste, first};
      }
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i)
    if (isLive[i]) areas[kept++] = areas[i];
  areas.resize(kept);
}

}  // namespace pf
