// Opening a dish through the app against loading its package alone, and the memory of many visits.
#include <benchmark/benchmark.h>

#include <fstream>

#include "app_run.h"
#include "catalogue/dish_catalogue.h"
#include "memory_readings.h"
#include "platform/assets/package_loader.h"
#include "platform/assets/symbol_registry.h"

namespace {

using bench::AppRun;
using bench::heapInUseMegabytes;
using bench::residentMegabytes;

// The next dish, until it shows.
void visitNextDish(AppRun& run) {
  run.shell().nextImage();
  run.waitForDish();
}

// One "Rss..." line of /proc/self/status, in megabytes.
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return 0;
}

// The next-dish path (home, then the open-dish step a tap runs) until the dish is handed to the
// composer, cycling through the catalogue.
void BM_OpenDishThroughTheApp(benchmark::State& state) {
  AppRun run;
  for (auto _ : state) visitNextDish(run);
}

// The same packages in the same order, loaded to completion and nothing else.
void BM_LoadPackageAlone(benchmark::State& state) {
  pf::Stage stage(1080, 1920);
  pf::VirtualClock clock;
  pf::Runtime runtime(stage, clock);
  pf::SymbolRegistry registry;
  const auto& order = app::themeCatalogue();
  size_t next = 1;
  for (auto _ : state) {
    pf::PackageLoader loader(pf::PackageLoaderOptions{
        .runtime = &runtime, .registry = &registry, .assets = pf::assetFolder(COOKING_ASSETS_DIR)});
    loader.load(order[next++ % order.size()].packagePath);
    while (!loader.isLoaded()) {
      runtime.waitForBackgroundWork();
      runtime.runFrame();
    }
  }
}

// Resident memory once the dish shows and the app has settled: the previous dish's unload has given
// its memory back (a few frames after the unload, on a worker) and no background work is running.
// Read at a moment that depends on how far that return had got, the figure moved by a megabyte or
// more from run to run.
double settledResidentMegabytes(AppRun& run) {
  for (int i = 0; i < 30; ++i) {
    run.host.runtime().waitForBackgroundWork();
    run.frame();
  }
  run.host.runtime().waitForBackgroundWork();
  return residentMegabytes();
}

// 200 dish visits in a row, cycling through all ten; resident memory after the first 10 and at the
// end, each read once the app has settled, and the heap in use at both.
void BM_TwoHundredVisitsMemory(benchmark::State& state) {
  for (auto _ : state) {
    AppRun run;
    double after10 = 0, heapAfter10 = 0;
    for (int visit = 1; visit <= 200; ++visit) {
      visitNextDish(run);
      if (visit == 10) {
        after10 = settledResidentMegabytes(run);
        heapAfter10 = heapInUseMegabytes();
        state.counters["anon_after10"] = statusMegabytes("RssAnon");
        state.counters["file_after10"] = statusMegabytes("RssFile");
      }
    }
    double after200 = settledResidentMegabytes(run);
    state.counters["MB_after_10"] = after10;
    state.counters["MB_after_200"] = after200;
    state.counters["MB_growth"] = after200 - after10;
    state.counters["heap_MB_growth"] = heapInUseMegabytes() - heapAfter10;
    state.counters["anon_after200"] = statusMegabytes("RssAnon");
    state.counters["file_after200"] = statusMegabytes("RssFile");
  }
}

}  // namespace

BENCHMARK(BM_OpenDishThroughTheApp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPackageAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoHundredVisitsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
