/*
 * Compares two drawing lists by step key to find the changed rectangles, then shapes those
 * rectangles for redrawing. findDamage runs first; its raw list, which may hold empty or
 * overlapping areas, goes to settleDamage with the steps to draw and the output's bounds.
 */
#include "platform/render/frame_damage.h"

#include <algorithm>
#include <unordered_map>

#include "platform/render/damage_areas.h"

namespace pf {

namespace {

// Past this share of the output, drawing everything costs less than cutting it up.
constexpr double kWholeShare = 0.6;

}  // namespace

std::vector<SDL_Rect> findDamage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now) {
  std::vector<SDL_Rect> damage;
  std::unordered_map<uint64_t, std::vector<size_t>> earlier;
  earlier.reserve(before.size());
  // Filled from the last step to the first, so back() gives the earliest unused step when several
  // share a key.
  for (size_t i = before.size(); i-- > 0;) earlier[before[i].key].push_back(i);
  std::vector<bool> isMatched(before.size(), false);
  size_t lastMatched = 0;
  bool hasMatched = false;
  for (const DrawOp& op : now) {
    auto it = earlier.find(op.key);
    if (it == earlier.end() || it->second.empty()) {
      damage.push_back(op.bounds);
      continue;
    }
    size_t index = it->second.back();
    it->second.pop_back();
    isMatched[index] = true;
    // Drawn in another order relative to what came before it: what it overlaps changes.
    if (hasMatched && index < lastMatched) {
      // With A, B, C before and C, A, B now, C matches index 2, then A (0) and B (1) fall behind
      // it and are damaged.
      damage.push_back(op.bounds);
    } else {
      lastMatched = index;
      hasMatched = true;
    }
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (!isMatched[i]) damage.push_back(before[i].bounds);
  return damage;
}

void settleDamage(std::vector<SDL_Rect>& damage, const std::vector<DrawOp>& ops, const SDL_Rect& output) {
  for (SDL_Rect& r : damage) r = intersectRects(r, output);
  std::erase_if(damage, [](const SDL_Rect& r) { return isEmptyRect(r); });
  // Taking in a whole step can touch further steps, so the scan repeats until a round adds
  // nothing. It ends because areas only grow, and a step once inside one stays inside.
  for (bool isGrowing = true; isGrowing && !damage.empty();) {
    isGrowing = false;
    mergeAreas(damage, kMaxDamageAreas);
    for (const DrawOp& op : ops) {
      if (op.isCutExact) continue;
      SDL_Rect whole = intersectRects(op.bounds, output);
      if (isEmptyRect(whole)) continue;
      bool isTouched = std::any_of(damage.begin(), damage.end(), [&](auto& d) { return overlaps(d, whole); });
      if (!isTouched) continue;
      bool isInside =
          std::any_of(damage.begin(), damage.end(), [&](auto& d) { return containsRect(d, whole); });
      if (isInside) continue;
      damage.push_back(whole);
      isGrowing = true;
    }
  }
  int64_t total = 0;
  for (const SDL_Rect& r : damage) total += areaOf(r);
  // For a 1000 by 1000 output, areas adding up to 600000 pixels or more become the one full
  // rectangle.
  if (total >= int64_t(kWholeShare * double(areaOf(output)))) damage = {output};
}

}  // namespace pf
