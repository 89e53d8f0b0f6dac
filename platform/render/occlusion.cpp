/*
 * Walks the steps from the topmost down, collecting opaque bounds, and removes each step that one
 * of them contains.
 */
#include "platform/render/occlusion.h"

#include <algorithm>

namespace pf {

namespace {
// The largest opaque areas seen so far are the ones worth testing against.
constexpr size_t kMaxCovers = 12;
}  // namespace

void dropHiddenOps(std::vector<DrawOp>& ops) {
  std::vector<SDL_Rect> covers;
  std::vector<bool> isHidden(ops.size(), false);
  for (size_t i = ops.size(); i-- > 0;) {
    const DrawOp& op = ops[i];
    if (op.quad.call == QuadCall::None || isEmptyRect(op.bounds)) {
      isHidden[i] = true;
      continue;
    }
    if (std::any_of(covers.begin(), covers.end(),
                    [&](const SDL_Rect& c) { return containsRect(c, op.bounds); })) {
      isHidden[i] = true;
      continue;
    }
    // A hidden opaque step never gets here; the cover that hides it already does its work.
    if (!op.isOpaque) continue;
    if (covers.size() < kMaxCovers) {
      covers.push_back(op.bounds);
    } else {
      auto smallest =
          std::min_element(covers.begin(), covers.end(),
                           [](const SDL_Rect& a, const SDL_Rect& b) { return areaOf(a) < areaOf(b); });
      // When the list is full, a larger area replaces the smallest, which can only miss hidden
      // steps, not drop visible ones.
      if (areaOf(*smallest) < areaOf(op.bounds)) *smallest = op.bounds;
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < ops.size(); ++i)
    if (!isHidden[i]) ops[kept++] = ops[i];
  ops.resize(kept);
}

}  // namespace pf
