// Drawing the dish layer into the 750 x 1000 picture, for the dish with the most parts, against
// one full-frame copy of the picture: with the rasters kept from an earlier draw (what the capture
// tap or the preview costs once the rasters are made) and from nothing (one BitmapData::draw,
// which rasterises every part first).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "catalogue/dish_catalogue.h"
#include "encoder_timing.h"
#include "platform/assets/package_loader.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/bitmap_capture.h"
#include "platform/display/stage.h"
#include "platform/render/render_environment.h"
#include "platform/runtime/runtime.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidthPx = 750, kHeightPx = 1000;
constexpr uint32_t kFill = 0x80FF9900;

// Counts the object itself and everything beneath it, containers included: a container with two
// leaves gives 3, a lone leaf 1.
int countParts(const pf::DisplayObject& obj) {
  int n = 1;
  if (auto* c = dynamic_cast<const pf::Container*>(&obj))
    for (auto& child : c->children()) n += countParts(*child);
  return n;
}

// Loads every theme in the catalogue and keeps the "zoomall" layer with the most parts. Member
// order matters: stage and clock are built before the runtime that takes them, and the kept loader
// is destroyed before the runtime and registry it points to.
struct LargestDish {
  LargestDish()
      : stage(1080, 1920),
        runtime(stage, clock),
        render(pf::RenderEnvironmentDef{pf::assetFolder(COOKING_ASSETS_DIR)}) {
    int most = 0;
    for (auto& theme : app::themeCatalogue()) {
      auto loader = std::make_unique<pf::PackageLoader>(pf::PackageLoaderOptions{
          .runtime = &runtime, .registry = &symbols, .assets = pf::assetFolder(COOKING_ASSETS_DIR)});
      loader->load(theme.packagePath);
      while (!loader->isLoaded()) {
        runtime.waitForBackgroundWork();
        runtime.runFrame();
      }
      auto package = std::dynamic_pointer_cast<pf::Container>(loader->content());
      auto layer = package ? package->childByName("zoomall") : nullptr;
      // Strictly more, so a tie keeps the earlier theme: counts of 40, 55 and 55 choose the
      // second.
      if (layer && countParts(*layer) > most) {
        most = countParts(*layer);
        key = theme.key;
        zoomall = layer;
        // This releases the previous leader's loader. Other loaders go at the end of their turn,
        // so no more than two exist at once.
        kept = std::move(loader);
      }
    }
  }
  pf::Stage stage;
  pf::VirtualClock clock;
  pf::Runtime runtime;
  pf::RenderEnvironment render;
  pf::SymbolRegistry symbols;
  std::unique_ptr<pf::PackageLoader> kept;
  pf::Ref<> zoomall;
  std::string key;
};

// Built on the first call, which comes before the timed loop, and reused by later calls.
LargestDish& dish() {
  static LargestDish d;
  return d;
}

void BM_CaptureAgainstFullFrameCopy(benchmark::State& state) {
  LargestDish& d = dish();
  auto capture = d.render.makeCapture(kWidthPx, kHeightPx);
  pf::BitmapData picture(kWidthPx, kHeightPx, kFill), copy(kWidthPx, kHeightPx, kFill);
  // Untimed, so that the first turn's kept figure does not include making the rasters.
  capture->draw(picture, *d.zoomall);  // the rasters, once
  double keptMs = 0, freshMs = 0, copyMs = 0;
  int freshDraws = 0;
  for (auto _ : state) {
    double t0 = bench::threadCpuMs();
    // Part of the kept time. Without it, semi-transparent edges would build up over the previous
    // turn's drawing.
    picture.fill(kFill);
    capture->draw(picture, *d.zoomall);
    double t1 = bench::threadCpuMs();
    // Both pictures have the same dimensions, so this moves 750 x 1000 x 4 = 3,000,000 bytes.
    copy.pixels() = picture.pixels();
    double t2 = bench::threadCpuMs();
    keptMs += t1 - t0;
    copyMs += t2 - t1;
    benchmark::DoNotOptimize(copy.pixels().data());
    if (state.iterations() < 10 || freshDraws < 5) {
      // Created and filled before t3 is read, so the fresh time covers the draw alone.
      pf::BitmapData fresh(kWidthPx, kHeightPx, kFill);
      double t3 = bench::threadCpuMs();
      d.render.drawIntoBitmap(fresh, *d.zoomall, {});  // the dish is on no stage
      freshMs += bench::threadCpuMs() - t3;
      ++freshDraws;
    }
  }
  const double iterations = double(state.iterations());
  state.SetLabel(d.key);
  state.counters["kept_capture_over_copy"] = (keptMs / iterations) / (copyMs / iterations);
  // Fresh draws are averaged over their own count: 120 ms over 10 draws is 12 ms, which against a
  // 1 ms copy gives 12.
  state.counters["fresh_capture_over_copy"] = (freshMs / freshDraws) / (copyMs / iterations);
  state.counters["kept_capture_ms"] = keptMs / iterations;
  state.counters["fresh_capture_ms"] = freshMs / freshDraws;
  state.counters["copy_ms"] = copyMs / iterations;
}

}  // namespace

// The benchmark's own time column spans all the work in a turn, so the separate costs are found
// only in the counters.
BENCHMARK(BM_CaptureAgainstFullFrameCopy)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
