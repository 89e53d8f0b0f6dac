// Merging the areas a frame draws again when a new screen comes over a dish (the saving overlay
// brings about 200: every step of the dish under it), against a memcpy of one frame timed between
// the merges.
#include "platform/render/damage_areas.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "frame_memcpy.h"
#include "platform/render/frame_damage.h"

namespace {

// Step bounds scattered over a 1080 x 1920 frame, from 20 to 400 pixels a side.
std::vector<SDL_Rect> scatteredAreas(int count) {
  std::mt19937 random(27);
  std::vector<SDL_Rect> areas;
  for (int i = 0; i < count; ++i) {
    int w = 20 + int(random() % 380), h = 20 + int(random() % 380);
    areas.push_back({int(random() % unsigned(1080 - w)), int(random() % unsigned(1920 - h)), w, h});
  }
  return areas;
}

void BM_MergeDamageAreas(benchmark::State& state) {
  const std::vector<SDL_Rect> areas = scatteredAreas(int(state.range(0)));
  bench::FrameMemcpy memcpy;
  for (auto _ : state) {
    memcpy.timeOnce();
    std::vector<SDL_Rect> merged = areas;
    auto start = std::chrono::steady_clock::now();
    pf::mergeAreas(merged, pf::kMaxDamageAreas);
    benchmark::DoNotOptimize(merged.data());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  memcpy.report(state);
}
BENCHMARK(BM_MergeDamageAreas)
    ->Arg(20)
    ->Arg(200)
    ->Iterations(200)  // each beside a memcpy, which would otherwise take most of a minute
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
