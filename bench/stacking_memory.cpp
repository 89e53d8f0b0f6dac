// Memory of stacking: 100 cycles, in one burger visit, of ten items tapped onto the plate and left to
// fall, then taken off with clear all. Drawn frame by frame this takes about a minute. Reports the heap in
// use and the resident memory after the first cycle and after the last; the goal is that the last ends within
// 0.5 MB of the first (the first cycle is the reference, measured in the same run).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "composer/all_food_class.h"
#include "composer/stack_builder.h"
#include "platform/assets/package_loader.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/node_path.h"
#include "platform/host/host_front_end.h"
#include "platform/render/render_environment.h"
#include "platform/render/stage_renderer.h"
#include "shell/cooking_app.h"
#include "shell/home_view.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

double heapInUseMegabytes() {
  struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct BurgerScreen {
  explicit BurgerScreen(bool drawn)
      : isDrawn(drawn),
        out(fs::temp_directory_path() / ("cooking-bench-stack-" + std::to_string(::getpid()))),
        host(pf::HostFrontEndDef{
            options(out), COOKING_ASSETS_DIR, pf::HostClockKind::Virtual, {}, pf::makeHeadlessServices}),
        stage(host.stage()),
        runtime(host.runtime()),
        clock(host.virtualClock()),
        surface(pf::makeArgbSurface(kWidth, kHeight)),
        sdl(SDL_CreateSoftwareRenderer(surface.get())) {
    host.startApp(app::makeCookingApp);
    renderer = std::make_unique<pf::StageRenderer>(
        sdl.get(), host.render().fonts(),
        pf::StageRendererDef{pf::RasterTiming::Background, true, surface.get()});
    pf::PointerEvent tapOnThumbnail;
    tapOnThumbnail.currentTarget = stage.findDescendant("burgerThumb").get();
    shell().buttonClick(&tapOnThumbnail);
    while (shell().loader() && !shell().loader()->isLoaded()) frames(1);
    frames(2);
  }
  ~BurgerScreen() {
    renderer.reset();
    host.close();
    fs::remove_all(out);
  }
  static pf::HostOptions options(const fs::path& out) {
    pf::HostOptions o;
    o.isHeadless = true;
    o.galleryPermission = pf::GalleryPermissionMode::Granted;
    o.outDir = out.string();
    return o;
  }
  app::HomeView_android& shell() { return static_cast<app::CookingApp&>(*host.app()).shell(); }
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
  fs::path out;
  pf::HostFrontEnd host;
  pf::Stage& stage;
  pf::Runtime& runtime;
  pf::VirtualClock& clock;
  pf::SurfacePtr surface;
  pf::RendererPtr sdl;
  std::unique_ptr<pf::StageRenderer> renderer;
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
    if (screen.shell().composer()->stackBuilder().itemCount() != 1)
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
