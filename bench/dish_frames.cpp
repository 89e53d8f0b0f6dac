// The dish screen's frames at 1080 x 1920 with the software renderer, as the window draws them
// (rasters made in the background). A frame is one display-thread step: the input of the frame, the
// frame's updates (scrollers, tweens, gestures) and the draw. Before every frame a plain memcpy of
// one frame is timed, the reference of every figure; each row counts the frames that drew.
//   - BM_PinchAgainstStillFrame: in alternating blocks, the screen painted again in full with
//     nothing moving (every raster ready: the still frame) and both fingers moving one step of a
//     pinch, so the dish is scaled and its leaves are drawn from stretched rasters while new ones
//     are made (goal: a pinch frame within 1.5x the still frame);
//   - BM_GlidingStripFrame: the bar up, an item strip gliding after a flick, the dish zoomed;
//   - BM_ContinuousPinchLongestStep: 3 s of pinching in and out, the longest step (no present:
//     the window benchmark has that).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app_run.h"
#include "composer/all_food_class.h"
#include "frame_figures.h"
#include "platform/headless/node_path.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/render/render_environment.h"
#include "platform/render/stage_renderer.h"
#include "software_view.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kFrameMs = 1000.0 / 60;

// The app in-process with the headless services, drawn with the software renderer.
struct DishScreen {
  DishScreen()
      : run("frames"),
        stage(run.stage()),
        runtime(run.runtime()),
        clock(run.host.virtualClock()),
        renderer(run.fonts(), kWidth, kHeight, pf::RasterTiming::Background) {}
  app::HomeView_android& shell() { return run.shell(); }
  app::AllFoodClass& composer() { return *shell().composer(); }

  // One display-thread step: the frame's updates and its draw.
  void step() {
    clock.advance(kFrameMs);
    runtime.runFrame();
    renderer->draw(stage);
  }
  // One step after one reference copy, noted in `figures`; its milliseconds.
  double timedStep(bench::FrameFigures& figures) {
    figures.beforeFrame();
    auto start = std::chrono::steady_clock::now();
    step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    figures.note(ms, bench::pixelsOf(renderer->lastDamage()));
    return ms;
  }
  void settle(int frames) {
    for (int i = 0; i < frames; ++i) {
      runtime.waitForBackgroundWork();
      step();
    }
    renderer->drawExact(stage);
  }
  pf::Point centreOf(pf::DisplayObject& obj) { return pf::visibleAreaOnStage(obj).center(); }
  void tap(pf::Point p) {
    stage.input().pointerDown(0, p, clock.nowMs());
    step();
    stage.input().pointerUp(0, p, clock.nowMs());
    step();
  }
  pf::DisplayObject* find(const std::string& name) { return stage.findDescendant(name).get(); }
  // The open-dish step, as a tap on the dish's thumbnail runs it.
  void openDish(const std::string& themeKey) { run.tapThumbnail(themeKey); }

  // The donut zoomed in by a quarter, its syrup strip (wider than the screen) up on the bar.
  void openZoomedDonutWithItsStrip() {
    openDish("donutThumb");
    while (shell().loader() && !shell().loader()->isLoaded()) {
      runtime.waitForBackgroundWork();
      step();
    }
    settle(2);
    tap(centreOf(*find("syrup")));
    settle(45);
    pinch({kWidth * 0.5, kHeight * 0.4}, 1.25, 20);  // to about 2.4, below the limit of 3
    settle(10);
  }

  // Two fingers across `centre`, spreading by `factor` in `steps` frames, then lifting.
  void pinch(pf::Point centre, double factor, int steps) {
    fingersAt(centre, 200, &pf::InputRouter::pointerDown);
    step();
    for (int i = 1; i <= steps; ++i) {
      fingersAt(centre, 200 * (1 + (factor - 1) * i / steps), &pf::InputRouter::pointerMove);
      step();
    }
    fingersAt(centre, 200 * factor, &pf::InputRouter::pointerUp);
    step();
  }
  void fingersAt(pf::Point centre, double spread, void (pf::InputRouter::*event)(int, pf::Point, double)) {
    (stage.input().*event)(1, {centre.x - spread / 2, centre.y}, clock.nowMs());
    (stage.input().*event)(2, {centre.x + spread / 2, centre.y}, clock.nowMs());
  }

  // A quick flick along the strip: it glides on for a second or more after the finger lifts.
  void flickStrip(double direction) {
    pf::DisplayObject* strip = find("topScrollcontentsyrups");
    pf::Point p = centreOf(*strip);
    stage.input().pointerDown(0, p, clock.nowMs());
    step();
    for (int i = 1; i <= 4; ++i) {
      stage.input().pointerMove(0, {p.x + direction * 60 * i, p.y}, clock.nowMs());
      step();
    }
    stage.input().pointerUp(0, {p.x + direction * 240, p.y}, clock.nowMs());
  }

  bench::AppRun run;
  pf::Stage& stage;
  pf::Runtime& runtime;
  pf::VirtualClock& clock;
  bench::SoftwareView renderer;
};

// One block each of still frames and of pinch frames an iteration, so that both meet the same
// machine.
void BM_PinchAgainstStillFrame(benchmark::State& state) {
  DishScreen screen;
  screen.openZoomedDonutWithItsStrip();
  const pf::Point centre{kWidth * 0.5, kHeight * 0.4};
  bench::FrameFigures still, pinch;
  for (auto _ : state) {
    double ms = 0;
    for (int i = 0; i < 60; ++i) {
      // Nothing moves; the whole frame is painted again, every raster ready.
      screen.renderer->invalidate();
      screen.timedStep(still);
    }
    screen.fingersAt(centre, 200, &pf::InputRouter::pointerDown);
    screen.step();
    for (int i = 0; i < 60; ++i) {
      // Out to 1.2 times the spread and back, 30 frames each way: every step rescales the dish.
      const double t = i / 30.0;
      screen.fingersAt(centre, 200 * (1 + 0.2 * (t < 1 ? t : 2 - t)), &pf::InputRouter::pointerMove);
      ms += screen.timedStep(pinch);
    }
    screen.fingersAt(centre, 200, &pf::InputRouter::pointerUp);
    screen.settle(20);  // the rasters of the resting scale back before the next still block
    state.SetIterationTime(ms / 1000);
  }
  still.report(state, "still_");
  pinch.report(state, "pinch_");
  // The still frames and the pinch frames share one reference: every copy of both blocks.
  bench::FrameMemcpy both;
  both.add(still.memcpy());
  both.add(pinch.memcpy());
  both.report(state);
}

void BM_GlidingStripFrame(benchmark::State& state) {
  DishScreen screen;
  screen.openZoomedDonutWithItsStrip();
  pf::KineticScroller* scroller = screen.composer().topScroll();
  double direction = -1;
  screen.flickStrip(direction);
  bench::FrameFigures figures;
  for (auto _ : state) {
    if (!scroller->isMoving()) {
      direction = -direction;
      screen.flickStrip(direction);
    }
    state.SetIterationTime(screen.timedStep(figures) / 1000);
  }
  figures.report(state);
}

// 3 s of frames of a pinch that goes in and out without a pause; the longest single step.
void BM_ContinuousPinchLongestStep(benchmark::State& state) {
  bench::FrameFigures figures;  // every frame of every run
  for (auto _ : state) {
    state.PauseTiming();
    DishScreen screen;
    screen.openZoomedDonutWithItsStrip();
    state.ResumeTiming();
    const pf::Point centre{kWidth * 0.45, kHeight * 0.42};
    screen.fingersAt(centre, 160, &pf::InputRouter::pointerDown);
    screen.step();
    const int frames = 180;
    for (int i = 0; i < frames; ++i) {
      // Two full pinches in and out, between the fitted scale and 3 and clamped at both ends.
      const double t = std::sin(i * 2 * M_PI / 90);
      const double spread = 160 * (1.8 + 1.3 * t);
      screen.fingersAt(centre, spread, &pf::InputRouter::pointerMove);
      screen.timedStep(figures);
    }
    screen.fingersAt(centre, 160, &pf::InputRouter::pointerUp);
  }
  figures.report(state);
}

}  // namespace

BENCHMARK(BM_PinchAgainstStillFrame)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlidingStripFrame)->UseManualTime()->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContinuousPinchLongestStep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
