// Memory of stacking: 100 cycles, in one burger visit, of ten items tapped onto the plate and left to
// fall, then taken off with clear all. Drawn frame by frame this takes about a minute. Reports the heap in
// use and the resident memory after the first cycle and after the last; the goal is that the last ends within
// 0.5 MB of the first (the first cycle is the reference, measured in the same run).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app_run.h"
#include "composer/all_food_class.h"
#include "composer/stack_builder.h"
#include "memory_readings.h"
#include "platform/headless/node_path.h"
#include "platform/render/render_environment.h"
#include "platform/render/stage_renderer.h"
#include "software_view.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

using bench::heapInUseMegabytes;
using bench::residentMegabytes;

struct BurgerScreen {
  explicit BurgerScreen(bool drawn)
      : isDrawn(drawn),
        run("stack"),
        stage(run.stage()),
        runtime(run.runtime()),
        clock(run.host.virtualClock()),
        renderer(run.fonts(), kWidth, kHeight, pf::RasterTiming::Background) {
    run.tapThumbnail("burgerThumb");
    while (shell().loader() && !shell().loader()->isLoaded()) frames(1);
    frames(2);
  }
  app::HomeView_android& shell() { return run.shell(); }
  // Frames of 1/60 s, each drawn as the window draws a changing screen (when `isDrawn`).
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime.waitForBackgroundWork();
      clock.advance(1000.0 / 60);
      runtime.runFrame();
      if (isDrawn) renderer->draw(stage);
    }
  }
  void tap(const std::string& name) {
    pf::Point p = pf::visibleAreaOnStage(*stage.findDescendant(name)).center();
    stage.input().pointerDown(0, p, clock.nowMs());
    frames(1);
    stage.input().pointerUp(0, p, clock.nowMs());
    frames(1);
  }
  // Ten items of the Base strip (a base may go anywhere in the stack), their falls, then clear all,
  // which also closes the category.
  void cycle() {
    tap("base");
    frames(40);
    const char* items[] = {"topScrollcontentBase_classic", "topScrollcontentBase_wholewheat",
                           "topScrollcontentBase_brioche", "topScrollcontentBase_pink",
                           "topScrollcontentBase_charcoal"};
    for (int i = 0; i < 10; ++i) tap(items[i % 5]);
    frames(37);
    tap("clearAllBtn1");
    frames(2);
  }

  bool isDrawn;
  bench::AppRun run;
  pf::Stage& stage;
  pf::Runtime& runtime;
  pf::VirtualClock& clock;
  bench::SoftwareView renderer;
};

void hundredCycles(benchmark::State& state, bool isDrawn) {
  for (auto _ : state) {
    BurgerScreen screen(isDrawn);
    screen.cycle();
    malloc_trim(0);
    const double heapFirst = heapInUseMegabytes(), residentFirst = residentMegabytes();
    double heapMax = heapFirst;
    for (int i = 2; i <= 100; ++i) {
      screen.cycle();
      heapMax = std::max(heapMax, heapInUseMegabytes());
    }
    if (screen.shell().composer()->stackBuilder().itemCounter() != 1)
      state.SkipWithError("the plate was not cleared");
    malloc_trim(0);
    state.counters["heap_MB_after_1"] = heapFirst;
    state.counters["heap_MB_after_100"] = heapInUseMegabytes();
    state.counters["heap_MB_growth"] = heapInUseMegabytes() - heapFirst;
    state.counters["heap_MB_peak_over_first"] = heapMax - heapFirst;
    state.counters["resident_MB_growth"] = residentMegabytes() - residentFirst;
  }
}

// Every frame drawn, as the window draws while items fall: textures of the items come and go.
void BM_HundredStackAndClearCycles(benchmark::State& state) {
  hundredCycles(state, true);
}

// The same without drawing: the composer's own objects alone.
void BM_HundredStackAndClearCyclesUndrawn(benchmark::State& state) {
  hundredCycles(state, false);
}

}  // namespace

BENCHMARK(BM_HundredStackAndClearCycles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HundredStackAndClearCyclesUndrawn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
