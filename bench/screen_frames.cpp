// The app's screens drawn at 1080 x 1920 by the software renderer, against a plain memcpy of one
// frame timed before every frame (goal: every screen's whole frame within 6x that copy; opening a
// dish, no frame over 16 ms). Only the drawing is timed; the app's own frame work runs between.
// Every row counts the frames that drew something (painted any area); one that drew nothing says so.
//
// "Full" draws the whole frame (as after the window was uncovered or resized), "Next" the frame
// the window draws after the previous one (only for screens where something moves: a resting
// screen's next frame draws nothing, which the window's resting figures measure). A screen is one
// row of screens(): a name, how to reach it and what changes from frame to frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "app_run.h"
#include "catalogue/dish_catalogue.h"
#include "frame_figures.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/motion/pinch_recognizer.h"
#include "platform/render/stage_renderer.h"
#include "software_view.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

double elapsedMs(SteadyClock::time_point since) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - since).count();
}

// The app with a software renderer drawing its stage into a frame of the stage's size.
struct ScreenRun {
  explicit ScreenRun(pf::RasterTiming timing = pf::RasterTiming::Immediate,
                     const std::string& device = "android-phone")
      : app("app", app::makeCookingApp, device),
        renderer(app.fonts(), app.stage().stageWidth(), app.stage().stageHeight(), timing) {}
  // Frames of the app, each drawn as the window draws it.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      app.frame();
      renderer->draw(app.stage());
    }
  }
  // One draw after one reference copy, noted in `figures`; its milliseconds.
  double timedDraw(bool isFull, bench::FrameFigures& figures) {
    figures.beforeFrame();
    if (isFull) renderer->invalidate();
    auto start = SteadyClock::now();
    renderer->draw(app.stage());
    double ms = elapsedMs(start);
    figures.note(ms, bench::pixelsOf(renderer->lastDamage()));
    return ms;
  }

  bench::AppRun app;
  bench::SoftwareView renderer;
};

// The more-apps panel shows over the home screen on its first visit; its play button closes it.
void closeMoreAppsPanel(ScreenRun& run) {
  run.frames(3);
  auto play = run.app.stage().findDescendant("start");
  if (!play || !play->isVisibleOnStage()) return;
  pf::GesturePlayer player(run.app.runtime(), [&](int n) {
    run.frames(n);
    return true;
  });
  player.tap(play->visibleBounds(nullptr).center());
  run.frames(30);
}

// Flings the home strip one way or the other whenever it has come to rest.
void keepHomeStripGliding(ScreenRun& run) {
  pf::KineticScroller* scroller = run.app.shell().homeScroll();
  if (!scroller || scroller->isMoving()) return;
  static bool isLeftward = true;
  double y = 0.4 * run.app.stage().stageHeight() + 200;
  double from = isLeftward ? 900 : 180, to = isLeftward ? 300 : 780;
  isLeftward = !isLeftward;
  pf::GesturePlayer player(run.app.runtime(), [&](int n) {
    run.frames(n);
    return true;
  });
  player.drag({from, y}, {to, y}, 0.1);
}

// Pinches the dish's zoomall through the platform's pinch recogniser, about the point between the
// fingers, as the composer's zoom does.
struct ZoomallPinch {
  explicit ZoomallPinch(ScreenRun& run) : run_(run) {
    auto zoomall = run.app.stage().findDescendant("zoomall");
    recognizer_ = std::make_unique<pf::PinchRecognizer>(run.app.runtime(), zoomall);
    std::weak_ptr<pf::DisplayObject> weak = zoomall;
    zooming_ = recognizer_->onChanged.subscribe(this, [weak](const pf::PinchReport& r) {
      auto z = weak.lock();
      if (!z || !z->parent()) return;
      pf::Point local = z->parent()->globalToLocal(r.stagePoint);
      double scale = std::clamp(z->scaleX() * r.scaleFactor, 1.0, 3.0);
      double k = scale / z->scaleX();
      z->setScale(scale);
      z->setPosition(local.x - (local.x - z->x()) * k, local.y - (local.y - z->y()) * k);
    });
  }
  // One finger step of a pinch in or out, spread over `frames` frames each drawn by `onFrame`.
  void pinch(double factor, const std::function<void()>& onFrame) {
    pf::GesturePlayer player(run_.app.runtime(), [&](int n) {
      for (int i = 0; i < n; ++i) {
        run_.app.frame();
        onFrame();
      }
      return true;
    });
    player.pinch({540, 900}, factor, 0.5);
  }
  ScreenRun& run_;
  std::unique_ptr<pf::PinchRecognizer> recognizer_;
  pf::Connection zooming_;
};

// A screen: how to reach it from start-up, and what happens between two frames.
struct Screen {
  std::string name;
  std::function<void(ScreenRun&)> reach;
  std::function<void(ScreenRun&)> step = [](ScreenRun& run) { run.app.frame(); };
  bool isMoving = false;  // whether its next frame has something to draw
};

std::vector<Screen> screens() {
  std::vector<Screen> out;
  out.push_back({"HomeWithMoreAppsPanel", [](ScreenRun& run) { run.frames(3); }});
  out.push_back({"HomeStill", closeMoreAppsPanel});
  out.push_back({"HomeGliding", closeMoreAppsPanel,
                 [](ScreenRun& run) {
                   keepHomeStripGliding(run);
                   run.app.frame();
                 },
                 true});
  for (const auto& theme : app::themeCatalogue()) {
    out.push_back({"DishAtRest/" + theme.key, [key = theme.key](ScreenRun& run) {
                     closeMoreAppsPanel(run);
                     run.app.tapThumbnail(key);
                     run.app.waitForDish();
                     run.frames(30);
                   }});
  }
  return out;
}

// Two seconds of frames a row: enough for a stable median, and the suite stays short.
constexpr int kFramesPerRow = 120;

// The screens whose layout a shape of screen changes most, also on a 20:9 phone and on a
// foldable's inner screen (where the panel's backdrop shows beside its card). Their next frames
// are drawn too, resting or not: on the foldable a resting dish draws again every frame.
const char* const kShapeProfiles[] = {"android-phone-20-9", "android-foldable"};
const char* const kShapeScreens[] = {"HomeWithMoreAppsPanel", "HomeStill", "DishAtRest/burgerThumb",
                                     "DishAtRest/pizzaThumb"};

bool isShapeScreen(const Screen& screen) {
  return std::find(std::begin(kShapeScreens), std::end(kShapeScreens), screen.name) !=
         std::end(kShapeScreens);
}

void registerScreen(const Screen& screen, const std::string& device) {
  const std::string where = device.empty() ? "" : device + "/";
  for (bool isFull : {true, false}) {
    if (!isFull && !screen.isMoving && device.empty()) continue;
    benchmark::RegisterBenchmark(((device.empty() ? "BM_Frame" : "BM_ShapeFrame") +
                                  std::string(isFull ? "Full/" : "Next/") + where + screen.name)
                                     .c_str(),
                                 [screen, isFull, device](benchmark::State& state) {
                                   ScreenRun run(pf::RasterTiming::Immediate,
                                                 device.empty() ? "android-phone" : device);
                                   screen.reach(run);
                                   run.renderer->draw(run.app.stage());
                                   bench::FrameFigures figures;
                                   for (auto _ : state) {
                                     screen.step(run);
                                     state.SetIterationTime(run.timedDraw(isFull, figures) / 1000);
                                   }
                                   figures.report(state);
                                 })
        ->UseManualTime()
        ->Iterations(kFramesPerRow)
        ->Unit(benchmark::kMillisecond);
  }
}

void registerScreens() {
  for (const Screen& screen : screens()) {
    registerScreen(screen, "");
    if (isShapeScreen(screen))
      for (const char* device : kShapeProfiles) registerScreen(screen, device);
  }
}

// Pinching the burger's zoomall in and out: every frame shows it at a new scale.
void BM_FramePinchingZoomall(benchmark::State& state) {
  // Rasters for the new scales are made in the background, as in the window.
  ScreenRun run(pf::RasterTiming::Background);
  closeMoreAppsPanel(run);
  run.app.tapThumbnail("burgerThumb");
  run.app.waitForDish();
  run.frames(10);
  // The dish as the child sees it before pinching: every raster in. Frames here follow each other
  // without a pause, so without this the whole pinch can be over before the first raster lands, and
  // the frames then draw nothing.
  run.renderer->drawExact(run.app.stage());
  run.frames(2);
  ZoomallPinch pinch(run);
  // The counters cover every frame of every pinch, in and out alike.
  bench::FrameFigures figures;
  bool isOut = true;
  while (state.KeepRunningBatch(1)) {
    double pinchMs = 0;
    pinch.pinch(isOut ? 1.8 : 1 / 1.8, [&] { pinchMs += run.timedDraw(false, figures); });
    isOut = !isOut;
    state.SetIterationTime(pinchMs / 1000);
  }
  figures.report(state);
}

// From the tap on a thumbnail to the dish shown with every raster drawn, at 60 frames a second
// with the rasters made in the background: the longest frame's work (the app's frame and the
// drawing) and how many frames took over 16 ms.
void BM_OpeningDish(benchmark::State& state, const std::string& themeKey) {
  bench::FrameFigures figures;
  double longestMs = 0;
  int slowFrames = 0, frameCount = 0;
  for (auto _ : state) {
    ScreenRun run(pf::RasterTiming::Background);
    closeMoreAppsPanel(run);
    run.app.runtime().waitForBackgroundWork();
    run.renderer->drawExact(run.app.stage());
    double runMs = 0;
    auto frameStart = SteadyClock::now();
    run.app.tapThumbnail(themeKey);
    for (int frame = 0; frame < 600; ++frame) {
      run.app.frame();
      run.renderer->draw(run.app.stage());
      double ms = elapsedMs(frameStart);
      figures.note(ms, bench::pixelsOf(run.renderer->lastDamage()));
      runMs += ms;
      longestMs = std::max(longestMs, ms);
      slowFrames += ms > 16 ? 1 : 0;
      ++frameCount;
      bool isShown = run.app.shell().loader() && run.app.shell().loader()->isLoaded() &&
                     run.renderer->drawer().wasPassComplete() && !run.renderer->drawer().hasPendingWork();
      if (isShown) break;
      // The reference copy in the pause before the next frame is due, as the display thread would
      // sleep there.
      auto pauseStart = SteadyClock::now();
      figures.beforeFrame();
      std::this_thread::sleep_for(
          std::chrono::duration<double, std::milli>(std::max(0.0, 1000.0 / 60 - ms - elapsedMs(pauseStart))));
      frameStart = SteadyClock::now();
    }
    state.SetIterationTime(runMs / 1000);
  }
  figures.report(state);
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["frames_over_16ms"] = double(slowFrames) / double(state.iterations());
  state.counters["frames_per_opening"] = double(frameCount) / double(state.iterations());
}

// The renderer's textures and kept copies at home after start-up, and at home again after ten
// dishes, each drawn until all of it showed (goal: at most 1.25x).
void BM_DrawnMemoryAfterTenDishes(benchmark::State& state) {
  for (auto _ : state) {
    ScreenRun run;
    closeMoreAppsPanel(run);
    run.renderer->drawExact(run.app.stage());
    run.frames(2);  // the turned and stretched copies the software target keeps
    double homeMB = double(run.renderer->bytesHeld()) / (1 << 20);
    for (const auto& theme : app::themeCatalogue()) {
      run.app.tapThumbnail(theme.key);
      run.app.waitForDish();
      run.frames(2);
      run.renderer->drawExact(run.app.stage());
      run.app.shell().goToHome();
      run.frames(3);
    }
    run.frames(30);
    run.renderer->drawExact(run.app.stage());
    run.frames(2);
    double afterMB = double(run.renderer->bytesHeld()) / (1 << 20);
    state.counters["home_MB"] = homeMB;
    state.counters["after_ten_dishes_MB"] = afterMB;
    state.counters["ratio"] = afterMB / homeMB;
  }
}

}  // namespace

BENCHMARK(BM_DrawnMemoryAfterTenDishes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FramePinchingZoomall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char** argv) {
  registerScreens();
  for (const auto& theme : app::themeCatalogue()) {
    benchmark::RegisterBenchmark(("BM_OpeningDish/" + theme.key).c_str(), BM_OpeningDish, theme.key)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
