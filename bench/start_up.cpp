// The display thread's start-up as the headless host does it: the host made (fonts, stage,
// services), the app made with its document and the home screen entered. Once with the document
// read in the host's call to the app's factory, as the tests do, and once as the program does it,
// read ahead on a worker from before the host starts; the window host does more before it calls the
// factory (video, window, renderer), so its wait is at most the headless one.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app_run.h"

namespace {

void startUp(benchmark::State& state, bool isReadAhead) {
  double waitMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    auto run = std::make_unique<bench::AppRun>(
        "start-up", isReadAhead ? app::makeCookingAppReadingAhead(pf::assetFolder(COOKING_ASSETS_DIR))
                                : pf::AppFactory(app::makeCookingApp));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    waitMs += run->host.app()->startUpWaitMs();
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["document_wait_ms"] = benchmark::Counter(waitMs, benchmark::Counter::kAvgIterations);
}

void BM_StartUpReadingTheDocumentInTheFactory(benchmark::State& state) {
  startUp(state, false);
}
void BM_StartUpReadingTheDocumentAhead(benchmark::State& state) {
  startUp(state, true);
}

}  // namespace

BENCHMARK(BM_StartUpReadingTheDocumentInTheFactory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpReadingTheDocumentAhead)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
