// Merging a frame's areas: what is merged, and the same merges as comparing every pair after each
// one, which is what the kept partners stand in for.
#include "platform/render/damage_areas.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "platform/render/draw_op.h"

namespace pf {
namespace {

// As x, y, w, h, for comparing and printing.
std::vector<std::array<int, 4>> sides(const std::vector<SDL_Rect>& areas) {
  std::vector<std::array<int, 4>> out;
  for (const SDL_Rect& r : areas) out.push_back({r.x, r.y, r.w, r.h});
  return out;
}

// Every pair compared after each merge: the cheapest pair, the earliest of equals.
void mergeByEveryPair(std::vector<SDL_Rect>& areas, size_t mostAreas) {
  for (;;) {
    size_t bestI = 0, bestJ = 0;
    int64_t bestWaste = 0;
    bool hasPair = false;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        int64_t waste = mergeWaste(areas[i], areas[j]);
        if (!hasPair || waste < bestWaste) bestI = i, bestJ = j, bestWaste = waste, hasPair = true;
      }
    }
    if (!hasPair) return;
    bool isCheap = bestWaste <= (areaOf(areas[bestI]) + areaOf(areas[bestJ])) / 8;
    if (!isCheap && areas.size() <= mostAreas) return;
    areas[bestI] = uniteRects(areas[bestI], areas[bestJ]);
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(bestJ));
  }
}

TEST(DamageAreas, MergesWhatCostsLittleMoreAsOneAndAtMostTheLimit) {
  struct Case {
    const char* name;
    std::vector<SDL_Rect> areas;
    size_t mostAreas;
    std::vector<SDL_Rect> merged;
  };
  // A row of small areas far from each other, in two close pairs.
  const std::vector<SDL_Rect> apart = {
      {0, 0, 10, 10}, {100, 0, 10, 10}, {400, 0, 10, 10}, {500, 0, 10, 10}, {900, 0, 10, 10}};
  const Case cases[] = {
      {"none", {}, 8, {}},
      {"one", {{5, 5, 10, 10}}, 8, {{5, 5, 10, 10}}},
      {"overlapping halves", {{0, 0, 60, 100}, {40, 0, 60, 100}}, 8, {{0, 0, 100, 100}}},
      {"one inside another", {{10, 10, 5, 5}, {0, 0, 100, 100}}, 8, {{0, 0, 100, 100}}},
      {"far apart, within the limit", apart, 8, apart},
      {"far apart, past the limit: the closest pairs go first",
       apart,
       3,
       {{0, 0, 110, 10}, {400, 0, 110, 10}, {900, 0, 10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SDL_Rect> areas = c.areas;
    mergeAreas(areas, c.mostAreas);
    EXPECT_EQ(sides(areas), sides(c.merged));
  }
}

// Many areas, on a coarse grid so that equal costs are common: the same result as comparing
// every pair, whatever their number.
TEST(DamageAreas, MergesAsComparingEveryPairWould) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 random(seed);
    const int count = int(random() % 220);
    const int step = seed % 3 == 0 ? 40 : 1;
    std::vector<SDL_Rect> areas;
    for (int i = 0; i < count; ++i) {
      areas.push_back({int(random() % 27) * step, int(random() % 48) * step, int(1 + random() % 6) * step,
                       int(1 + random() % 6) * step});
    }
    std::vector<SDL_Rect> expected = areas;
    const size_t mostAreas = 1 + seed % 9;
    mergeByEveryPair(expected, mostAreas);
    mergeAreas(areas, mostAreas);
    ASSERT_EQ(sides(areas), sides(expected)) << "seed " << seed << ", " << count << " areas";
  }
}

}  // namespace
}  // namespace pf
