// The sliced encoder against a one-shot encode of the same picture at the same settings: total CPU
// time (goal: at most 1.05x), and its longest frame against the budget (goal: at most 1.1x; the
// last slice, with the PNG's end, included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "encoder_reference_pictures.h"
#include "encoder_timing.h"
#include "platform/codec/png_encoder.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace pf;

struct SlicedRun {
  double cpuMs = 0;           // start (the copy) and every slice
  double longestFrameMs = 0;  // wall time of the dearest frame
  int frames = 0;
};

SlicedRun encodeSliced(Runtime& runtime, const BitmapData& picture, double budgetMs) {
  AsyncPngEncoder encoder(runtime);
  SlicedRun run;
  double cpuBefore = bench::threadCpuMs();
  encoder.start(picture, budgetMs);
  while (encoder.isRunning()) {
    double wallBefore = bench::wallMs();
    runtime.runFrame();
    run.longestFrameMs = std::max(run.longestFrameMs, bench::wallMs() - wallBefore);
    ++run.frames;
  }
  run.cpuMs = bench::threadCpuMs() - cpuBefore;
  benchmark::DoNotOptimize(encoder.pngBytes().data());
  return run;
}

double encodeOneShotCpuMs(const BitmapData& picture) {
  std::vector<uint8_t> png;  // grown as the encoder grows its own, so that only slicing differs
  double before = bench::threadCpuMs();
  encodePng(picture.pixels().data(), {picture.width(), picture.height()},
            [&](const uint8_t* data, size_t size) {
              png.insert(png.end(), data, data + size);
              return true;
            });
  double spent = bench::threadCpuMs() - before;
  benchmark::DoNotOptimize(png.data());
  return spent;
}

void slicedAgainstOneShot(benchmark::State& state, BitmapData (*makePicture)()) {
  const BitmapData picture = makePicture();
  const double budgetMs = double(state.range(0));
  Stage stage(1080, 1920);
  VirtualClock clock;
  Runtime runtime(stage, clock);
  double slicedMs = 0, oneShotMs = 0, longestFrameMs = 0;
  int frames = 0;
  for (auto _ : state) {
    // Alternated so that both see the same machine load.
    oneShotMs += encodeOneShotCpuMs(picture);
    SlicedRun run = encodeSliced(runtime, picture, budgetMs);
    slicedMs += run.cpuMs;
    longestFrameMs = std::max(longestFrameMs, run.longestFrameMs);
    frames = run.frames;
  }
  state.counters["cpu_sliced_over_oneshot"] = slicedMs / oneShotMs;
  state.counters["longest_frame_over_budget"] = longestFrameMs / budgetMs;
  state.counters["oneshot_cpu_ms"] = oneShotMs / double(state.iterations());
  state.counters["frames"] = frames;
}

BENCHMARK_CAPTURE(slicedAgainstOneShot, dish, bench::dishPicture)
    ->Arg(20)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(slicedAgainstOneShot, textured, bench::texturedPicture)
    ->Arg(20)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
