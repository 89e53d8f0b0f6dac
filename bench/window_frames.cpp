// The real program in its 1080 x 1920 window under Xvfb, with the software renderer and with GL
// (llvmpipe), played through one session as a child plays it: the home screen at rest, the burger
// opened, at rest, ten items stacked, pinched out and in twice, at rest again, saved, then home and
// the home strip swiped back and forth. For each phase, from the program's own line a frame: the longest step
// from input to present, the mean step of the frames that drew, how many drew (a phase that drew nothing is
// said to, and holds nothing); processor time over the resting phases; resident memory at the resting dish
// and its peak (VmHWM) over the whole session. Beside every figure the bench times a plain memcpy of one
// frame between its looks at the program. The renderers' sessions alternate and repeat; a longest step is the
// longest of every session, the others are medians. Skipped without Xvfb or xdotool.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>

#include "window_places.h"
#include "window_session.h"

namespace {

using namespace bench::window;
using bench::FrameMemcpy;

constexpr int kRounds = 2;
constexpr double kRestS = 3;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One phase's figures over every session of a renderer.
struct PhaseFigures {
  void note(const Phase& p, bool hasRested) {
    unrested += hasRested ? 0 : 1;
    ++sessions;
    maxMs = std::max(maxMs, p.maxStepMs());
    meanMs.push_back(p.meanDrawnStepMs());
    latencyMs = std::max(latencyMs, p.maxLatencyMs());
    drawnMin = std::min(drawnMin, p.drawn());
    frames += int(p.frames.size());
    over16 += p.over(16);
  }
  void report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "max_ms"] = maxMs;
    state.counters[prefix + "mean_ms"] = median(meanMs);
    state.counters[prefix + "latency_max_ms"] = latencyMs;
    state.counters[prefix + "drawn_min"] = drawnMin == INT_MAX ? 0 : drawnMin;
    state.counters[prefix + "frames"] = frames;
    state.counters[prefix + "over_16ms"] = over16;
    state.counters[prefix + "unrested"] = unrested;
    state.counters[prefix + "sessions"] = sessions;
    memcpy.report(state, prefix);
  }
  double maxMs = 0, latencyMs = -1;
  std::vector<double> meanMs;
  int drawnMin = INT_MAX, frames = 0, over16 = 0;
  int unrested = 0, sessions = 0;  // sessions whose phase still drew when the wait ran out
  FrameMemcpy memcpy;
};

struct RendererFigures {
  std::map<std::string, PhaseFigures> phases;
  std::vector<double> homeRestCores, dishRestCores, pinchedRestCores, glideCores, steadyMB, peakMB;
  FrameMemcpy restMemcpy;
};

// One session; an empty string when it went through, else what went wrong.
std::string playSession(Display& display, Renderer renderer, int round, const Places& at,
                        RendererFigures& out) {
  ProgramRun run(display, renderer, std::string(nameOf(renderer)) + std::to_string(round));
  auto fail = [&](const std::string& what) {
    run.log().poll();
    std::fprintf(stderr, "%s: %s; the program's last lines:\n%s", nameOf(renderer), what.c_str(),
                 run.log().tail(12).c_str());
    return what;
  };
  if (!run.waitForWindow()) return fail("the program's window did not appear");
  const std::string drawnWith = run.rendererName();
  if ((renderer == Renderer::Software) != (drawnWith == "software"))
    return std::string("asked for ") + nameOf(renderer) + ", the program drew with '" + drawnWith + "'";
  auto& phases = out.phases;
  // A phase that still draws when the wait runs out is counted so and the session goes on.
  auto phase = [&](const std::string& name, size_t from, double quietS) {
    bool hasRested = run.settle(phases[name].memcpy, from, quietS);
    phases[name].note(run.log().since(from), hasRested);
  };
  FrameMemcpy& idle = out.restMemcpy;
  closePanel(run, at);
  out.homeRestCores.push_back(run.coresOver(idle, kRestS));

  size_t from = run.mark();
  if (!openDish(run, at)) return fail("the burger did not open");
  phase("open", from, 0.4);
  sleepSeconds(1);  // the home screen's memory given back
  out.dishRestCores.push_back(run.coresOver(idle, kRestS));
  out.steadyMB.push_back(run.residentMegabytes());

  from = run.mark();
  run.click(at.category);
  run.settle(phases["stack"].memcpy, from, 0.1);
  for (int i = 0; i < 10; ++i) {
    run.click(at.items[size_t(i) % at.items.size()]);
    for (int k = 0; k < 5; ++k) phases["stack"].memcpy.timeOnce();
  }
  phase("stack", from, 0.4);

  from = run.mark();
  for (int i = 0; i < 2; ++i) {
    run.wheelPinch(at.dishCentre, 8);
    phases["pinch"].memcpy.time(3);
    run.wheelPinch(at.dishCentre, -8);
    phases["pinch"].memcpy.time(3);
  }
  phase("pinch", from, 0.5);
  out.pinchedRestCores.push_back(run.coresOver(idle, kRestS));

  from = run.mark();
  run.click(at.saveBtn);
  run.settle(idle, from, 0.4);
  from = run.mark();
  run.click(at.captureButton);
  for (const double start = nowSeconds(); run.galleryCount() == 0 && nowSeconds() - start < 60;) {
    phases["save"].memcpy.timeOnce();
    sleepSeconds(0.05);
  }
  if (run.galleryCount() == 0) return fail("the picture was not saved");
  phase("save", from, 0.3);
  from = run.mark();
  run.click(at.alertButton);
  run.settle(idle, from, 0.3);
  from = run.mark();
  run.key("Escape");  // the back key: home from the preview
  run.settle(idle, from, 0.5);

  from = run.mark();
  const double cpuBefore = cpuSeconds(run.pid()), start = nowSeconds();
  for (int i = 0; i < 4; ++i) {
    run.swipe(900, 200, at.homeStripY);
    run.settle(phases["glide"].memcpy, run.mark(), 0.05, 0.5);
    run.swipe(200, 900, at.homeStripY);
    run.settle(phases["glide"].memcpy, run.mark(), 0.05, 0.5);
  }
  out.glideCores.push_back((cpuSeconds(run.pid()) - cpuBefore) / (nowSeconds() - start));
  phase("glide", from, 0.5);
  out.peakMB.push_back(run.peakResidentMegabytes());
  return run.isRunning() ? "" : fail("the program stopped");
}

void BM_WindowSession(benchmark::State& state) {
  Display display;
  const std::optional<Places> places = placesOrSkip(state, display.isReady());
  if (!places) return;
  const Places& at = *places;
  std::map<Renderer, RendererFigures> figures;
  std::map<Renderer, std::string> failures;  // a renderer's figures are left out when a session failed
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (Renderer renderer : {Renderer::Software, Renderer::Gl}) {
        std::string error = playSession(display, renderer, round, at, figures[renderer]);
        if (!error.empty()) failures[renderer] = error;
      }
    }
  }
  for (auto& [renderer, error] : failures) {
    std::fprintf(stderr, "%s: %s\n", nameOf(renderer), error.c_str());
    figures.erase(renderer);
  }
  if (figures.empty()) state.SkipWithError("every session failed (see the log)");
  for (auto& [renderer, f] : figures) {
    const std::string r = std::string(nameOf(renderer)) + "_";
    for (auto& [name, p] : f.phases) p.report(state, r + name + "_");
    state.counters[r + "home_rest_cores"] = median(f.homeRestCores);
    state.counters[r + "dish_rest_cores"] = median(f.dishRestCores);
    state.counters[r + "pinched_dish_rest_cores"] = median(f.pinchedRestCores);
    state.counters[r + "glide_cores"] = median(f.glideCores);
    f.restMemcpy.report(state, r + "rest_");
    state.counters[r + "steady_dish_MB"] = median(f.steadyMB);
    state.counters[r + "peak_MB"] = median(f.peakMB);
    double worst = 0;
    for (size_t i = 0; i < f.peakMB.size(); ++i) worst = std::max(worst, f.peakMB[i] / f.steadyMB[i]);
    state.counters[r + "peak_over_steady_worst"] = worst;
  }
}
BENCHMARK(BM_WindowSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
