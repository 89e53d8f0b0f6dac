// 200 dish visits in the real program's window under Xvfb, renderer included (software and GL on
// llvmpipe): from the burger, each visit taps the finish button and then the preview's next-dish
// button, as a child goes from dish to dish, cycling through all ten, and waits until the app has
// opened the next dish (the analytics event of each opening) and the program rests. Resident memory after the
// first 10 visits and after the 200th, each once the program has rested for two seconds (an unloaded
// package's memory is given back a few frames after it goes). Five runs of each renderer; the goal is at most
// 2 MB of growth in every one. The ten runs play at once, each on its own virtual display: memory does not
// depend on the pace, and one after the other they would take many minutes. Skipped without Xvfb or xdotool.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "window_places.h"
#include "window_session.h"

namespace {

using namespace bench::window;

constexpr int kRuns = 5;
constexpr int kVisits = 200;

struct VisitRun {
  double after10MB = 0, after200MB = 0;
  std::string error;
};

// One visit: finish, the preview's next dish, until the app has opened it (its analytics event)
// and the window rests. A loaded machine may show the preview after the window has rested a
// moment, so an unanswered next is tapped again, and then the finish too. False when the next dish
// never opened.
bool visit(ProgramRun& run, const Places& at, int opened) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    size_t from = run.mark();
    run.click(at.saveBtn);
    run.rest(from, 0.1);
    for (int next = 0; next < 2; ++next) {
      from = run.mark();
      run.click(at.nextButton);
      if (run.waitForDishesOpened(opened + 1, 6)) {
        run.rest(from, 0.1);
        return true;
      }
    }
  }
  return false;
}

// What went wrong, with the program's last lines on standard error.
VisitRun fail(ProgramRun& run, const std::string& what) {
  run.log().poll();
  std::fprintf(stderr, "%s; the program's last lines:\n%s", what.c_str(), run.log().tail(12).c_str());
  return VisitRun{.error = what};
}

// Under a narrower processor mask than the machine's (the two-core pass), each run gets cores of
// its own, as many as the mask has: ten programs on the same two would take the better part of an
// hour, and each one still sees a two-core device. Pins the calling thread, whose children (the
// display, the program, xdotool) inherit it.
void pinToOwnCores(int index) {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) != 0) return;
  const int allowed = CPU_COUNT(&mask);
  const int online = int(sysconf(_SC_NPROCESSORS_ONLN));
  if (allowed <= 0 || allowed >= online) return;
  cpu_set_t own;
  CPU_ZERO(&own);
  for (int i = 0; i < allowed; ++i) CPU_SET((index * allowed + i) % online, &own);
  sched_setaffinity(0, sizeof own, &own);
}

VisitRun visits(Renderer renderer, int index, const Places& at) {
  pinToOwnCores(index);
  VisitRun out;
  Display display("visits-" + std::string(nameOf(renderer)) + std::to_string(index));
  if (!display.isReady()) return VisitRun{.error = "no virtual display"};
  ProgramRun run(display, renderer, "visits");
  if (!run.waitForWindow()) return VisitRun{.error = "the program's window did not appear"};
  if ((renderer == Renderer::Software) != (run.rendererName() == "software"))
    return VisitRun{.error = "the program drew with '" + run.rendererName() + "'"};
  closePanel(run, at);
  size_t from = run.mark();
  if (!openDish(run, at)) return fail(run, "the first dish did not open");
  run.rest(from, 0.3);
  for (int v = 1; v <= kVisits; ++v) {
    if (!visit(run, at, v)) return fail(run, "visit " + std::to_string(v) + " did not open the next dish");
    if (v == 10 || v == kVisits) {
      sleepSeconds(2);
      const double mb = run.residentMegabytes();
      if (mb <= 0) return fail(run, "no resident memory to read at visit " + std::to_string(v));
      (v == 10 ? out.after10MB : out.after200MB) = mb;
    }
  }
  return out;
}

void BM_TwoHundredWindowVisits(benchmark::State& state) {
  const std::optional<Places> places = placesOrSkip(state, Display("visits-probe").isReady());
  if (!places) return;
  const Places& at = *places;
  for (auto _ : state) {
    std::map<Renderer, std::vector<VisitRun>> runs;
    for (Renderer r : {Renderer::Software, Renderer::Gl}) runs[r].resize(kRuns);
    std::vector<std::thread> players;
    for (Renderer r : {Renderer::Software, Renderer::Gl})
      for (int i = 0; i < kRuns; ++i)
        players.emplace_back([&, r, i] {
          // Each of the ten runs has its own cores (pinToOwnCores).
          runs[r][size_t(i)] = visits(r, (r == Renderer::Software ? 0 : kRuns) + i, at);
        });
    for (auto& p : players) p.join();
    for (auto& [renderer, list] : runs) {
      const std::string r = std::string(nameOf(renderer)) + "_";
      int within = 0;
      double worst = -1e9, least = 1e9;
      for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].error.empty()) {
          state.SkipWithError((std::string(nameOf(renderer)) + ": " + list[i].error).c_str());
          return;
        }
        const double growth = list[i].after200MB - list[i].after10MB;
        state.counters[r + "run" + std::to_string(i + 1) + "_growth_MB"] = growth;
        within += growth <= 2 ? 1 : 0;
        worst = std::max(worst, growth);
        least = std::min(least, growth);
      }
      state.counters[r + "runs"] = double(list.size());
      state.counters[r + "runs_within_2MB"] = within;
      state.counters[r + "growth_worst_MB"] = worst;
      state.counters[r + "growth_least_MB"] = least;
      state.counters[r + "after10_MB"] = list[0].after10MB;
    }
  }
}
BENCHMARK(BM_TwoHundredWindowVisits)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
