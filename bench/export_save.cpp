// Saving a picture through the app as a child does it (finish, half a second in the preview,
// capture), against the encoder alone:
// - CPU of the whole process from the capture tap to the picture on disk, against one one-shot
//   encode of the same picture with the same settings (goal: at most 1.15x); also what the preview
//   spends ahead of the tap (the dish's rasters and its picture, drawn while the child looks);
// - the longest display-thread frame from the finish tap to the file, over 20 saves of different
//   dishes, against the encoder's 20 ms budget (goal: at most 1.1x; without drawing: the window
//   benchmark has the frame while saving with its renderer);
// and a plain memcpy of one frame timed between the saves, beside the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app_run.h"
#include "encoder_timing.h"
#include "export/picture_export.h"
#include "export/running_saves.h"
#include "export/save_job.h"
#include "frame_memcpy.h"
#include "platform/assets/package_loader.h"
#include "platform/backends/headless/headless_services.h"
#include "platform/codec/png_row_encoder.h"
#include "platform/headless/node_path.h"
#include "platform/host/host_front_end.h"
#include "shell/cooking_app.h"
#include "shell/dish_visit.h"
#include "shell/home_view.h"

namespace {

constexpr double kBudgetMs = 20;

// The app as the headless host runs it, each frame timed, with taps by path.
struct AppRun {
  AppRun() : run("save"), host(run.host) {
    frame();
    // The more-apps panel of the first home visit goes with its play button.
    for (const char* play : {"appName1.start", "appName2.start"}) {
      if (isTappable(play)) {
        tap(play);
        break;
      }
    }
  }
  app::HomeView_android& shell() { return run.shell(); }
  app::PictureExport& pictureExport() { return *shell().dishVisit()->pictureExport(); }
  pf::Runtime& runtime() { return host.runtime(); }

  // One frame; its display-thread time in ms.
  double frame() {
    host.virtualClock().advance(runtime().frameIntervalMs());
    double before = bench::wallMs();
    runtime().runFrame();
    return bench::wallMs() - before;
  }
  pf::DisplayObject* find(const std::string& path) {
    std::vector<std::string> parts;
    for (size_t from = 0, dot; from <= path.size(); from = dot + 1) {
      dot = path.find('.', from);
      if (dot == std::string::npos) dot = path.size();
      parts.push_back(path.substr(from, dot - from));
    }
    return pf::findByPath(host.stage(), parts);
  }
  bool isTappable(const std::string& path) {
    pf::DisplayObject* target = find(path);
    return target && target->isVisibleOnStage() && !pf::visibleAreaOnStage(*target).isEmpty();
  }
  // A finger down for a frame, then up; the up is handled in the frame this returns the time of.
  double tap(const std::string& path) {
    pf::DisplayObject* target = find(path);
    if (!target) return 0;
    pf::Point p = pf::visibleAreaOnStage(*target).center();
    pf::Stage& stage = host.stage();
    runtime().post([this, &stage, p] { stage.input().pointerDown(1, p, host.clock().nowMs()); });
    frame();
    runtime().post([this, &stage, p] { stage.input().pointerUp(1, p, host.clock().nowMs()); });
    return frame();
  }
  void openNextDish() {
    shell().nextImage();
    while (shell().loader() && !shell().loader()->isLoaded()) {
      runtime().waitForBackgroundWork();
      frame();
    }
    frame();
  }

  bench::AppRun run;
  pf::HostFrontEnd& host;
};

struct SaveRun {
  double cpuMs = 0;           // the process, from the capture tap to the file on disk
  double previewCpuMs = 0;    // the process, from the finish tap to the capture tap
  double longestFrameMs = 0;  // the dearest display-thread frame from the finish tap to the file
};

SaveRun saveOnce(AppRun& run) {
  SaveRun save;
  const double finishTapped = bench::processCpuMs();
  save.longestFrameMs = run.tap("saveBtn");
  // The child looks at the preview for half a second, at 60 frames a second.
  // The picture is drawn meanwhile, once the dish's rasters are made.
  for (int i = 0; i < 30; ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
    save.longestFrameMs = std::max(save.longestFrameMs, run.frame());
  }
  const double before = bench::processCpuMs();
  save.previewCpuMs = before - finishTapped;
  save.longestFrameMs = std::max(save.longestFrameMs, run.tap("captureButton"));
  auto isSaving = [&] {
    for (auto& job : run.shell().runningSaves().jobs())
      if (!job->isFinished()) return true;
    return false;
  };
  while (isSaving()) {
    // As the headless host does: the gallery write finishes before the next frame.
    run.runtime().waitForBackgroundWork();
    save.longestFrameMs = std::max(save.longestFrameMs, run.frame());
  }
  save.cpuMs = bench::processCpuMs() - before;
  run.tap("alertButton");
  return save;
}

double oneShotCpuMs(const pf::BitmapData& picture) {
  std::vector<uint8_t> png;
  const double before = bench::threadCpuMs();
  pf::encodePng(picture.pixels().data(), {picture.width(), picture.height()},
                [&](const uint8_t* data, size_t size) {
                  png.insert(png.end(), data, data + size);
                  return true;
                });
  const double spent = bench::threadCpuMs() - before;
  benchmark::DoNotOptimize(png.data());
  return spent;
}

// Twenty saves, two of each dish in catalogue order.
void BM_SaveAgainstOneShotEncode(benchmark::State& state) {
  for (auto _ : state) {
    AppRun run;
    double saveCpuMs = 0, previewCpuMs = 0, encodeCpuMs = 0, worstRatio = 0, longestFrameMs = 0;
    bench::FrameMemcpy memcpy;
    for (int save = 0; save < 20; ++save) {
      if (save % 2 == 0) run.openNextDish();
      SaveRun s = saveOnce(run);
      // The memcpy reference between saves, outside the processor time a save is read over.
      memcpy.time(5);
      double reference = oneShotCpuMs(*run.pictureExport().picture());
      saveCpuMs += s.cpuMs;
      previewCpuMs += s.previewCpuMs;
      encodeCpuMs += reference;
      worstRatio = std::max(worstRatio, s.cpuMs / reference);
      longestFrameMs = std::max(longestFrameMs, s.longestFrameMs);
    }
    state.counters["cpu_tap_to_file_over_oneshot"] = saveCpuMs / encodeCpuMs;
    state.counters["worst_save_over_its_oneshot"] = worstRatio;
    // What the preview spends ahead of the tap (the rasters and the picture), and all of it.
    state.counters["cpu_preview_over_oneshot"] = previewCpuMs / encodeCpuMs;
    state.counters["cpu_finish_to_file_over_oneshot"] = (previewCpuMs + saveCpuMs) / encodeCpuMs;
    state.counters["oneshot_cpu_ms"] = encodeCpuMs / 20;
    state.counters["longest_frame_over_budget"] = longestFrameMs / kBudgetMs;
    state.counters["longest_frame_ms"] = longestFrameMs;
    memcpy.report(state);
  }
}

}  // namespace

BENCHMARK(BM_SaveAgainstOneShotEncode)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
