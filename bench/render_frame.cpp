// The cost of a whole 1080 x 1920 frame with the software renderer: 60 alpha-blended leaves against
// a plain memcpy of one frame timed before every frame (goal: at most 6x), and the same leaves
// scaled and rotated, and faded. Each leaf is a 300 x 300 food drawing (opaque body, soft edges,
// translucent highlights) at a fixed random place; together they cover 2.6 frames. "Faded" gives
// every leaf an alpha of 0.85 as well.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

#include "frame_figures.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/render/render_environment.h"
#include "platform/render/stage_renderer.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920, kLeaves = 60;

// A food-like drawing with soft (semi-transparent) parts and anti-aliased edges.
std::shared_ptr<const pf::SvgDrawing> leafDrawing(int i) {
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 300 300\">"
      "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
      "stop-color=\"#f6c36b\"/>"
      "<stop offset=\"1\" stop-color=\"#c77b2a\"/></linearGradient></defs>"
      "<ellipse cx=\"150\" cy=\"160\" rx=\"140\" ry=\"120\" fill=\"url(#g)\" stroke=\"#5a3210\" "
      "stroke-width=\"6\"/>"
      "<ellipse cx=\"150\" cy=\"120\" rx=\"90\" ry=\"40\" fill=\"#ffffff\" fill-opacity=\"0.35\"/>"
      "<path d=\"M40 200 Q150 260 260 200\" fill=\"none\" stroke=\"#7a4a1a\" stroke-width=\"8\" "
      "stroke-opacity=\"0.6\"/>";
  for (int s = 0; s < 12; ++s) {
    svg += "<ellipse cx=\"" + std::to_string(70 + (s * 37) % 160) + "\" cy=\"" +
           std::to_string(90 + (s * 53) % 120) + "\" rx=\"7\" ry=\"4\" fill=\"#fff4d8\"/>";
  }
  svg += "</svg>";
  return std::make_shared<pf::SvgDrawing>("leaf" + std::to_string(i), svg, pf::Rect{0, 0, 300, 300});
}

class FrameBench {
 public:
  FrameBench(bool isTransformed, double leafAlpha) {
    env_ = std::make_unique<pf::RenderEnvironment>(
        pf::RenderEnvironmentDef{pf::assetFolder(COOKING_ASSETS_DIR)});
    surface_ = pf::makeArgbSurface(kWidth, kHeight);
    sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    renderer_ =
        std::make_unique<pf::StageRenderer>(sdl_.get(), env_->fonts(),
                                            pf::StageRendererDef{.rasterTiming = pf::RasterTiming::Immediate,
                                                                 .isTargetKept = true,
                                                                 .softwareTarget = surface_.get()});
    stage_ = std::make_shared<pf::Stage>(kWidth, kHeight, env_.get());
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-60, kWidth - 240), y(-60, kHeight - 240), scale(0.8, 1.3),
        rotation(5, 40);
    for (int i = 0; i < kLeaves; ++i) {
      auto leaf = std::make_shared<pf::Shape>(leafDrawing(i % 10));
      leaf->setPosition(x(random), y(random));
      leaf->setAlpha(leafAlpha);
      if (isTransformed) {
        leaf->setScale(scale(random));
        leaf->setRotation(rotation(random));
      }
      stage_->addChild(leaf);
    }
    renderer_->drawExact(*stage_);  // rasters are made once, before timing
  }
  ~FrameBench() {
    stage_.reset();
    renderer_.reset();
    sdl_.reset();
  }
  // The whole frame (what the target already shows is not reused), after one reference copy;
  // its milliseconds.
  double draw(bench::FrameFigures& figures) {
    figures.beforeFrame();
    auto start = std::chrono::steady_clock::now();
    renderer_->invalidate();
    renderer_->draw(*stage_);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    figures.note(ms, bench::pixelsOf(renderer_->lastDamage()));
    return ms;
  }

 private:
  std::unique_ptr<pf::RenderEnvironment> env_;
  pf::SurfacePtr surface_;
  pf::RendererPtr sdl_;
  std::unique_ptr<pf::StageRenderer> renderer_;
  pf::Ref<pf::Stage> stage_;
};

void leaves(benchmark::State& state, bool isTransformed, double alpha) {
  FrameBench bench(isTransformed, alpha);
  bench::FrameFigures figures;
  for (auto _ : state) state.SetIterationTime(bench.draw(figures) / 1000);
  figures.report(state);
}

void BM_Frame60AlphaLeaves(benchmark::State& state) {
  leaves(state, false, 1.0);
}
BENCHMARK(BM_Frame60AlphaLeaves)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_Frame60ScaledRotatedLeaves(benchmark::State& state) {
  leaves(state, true, 1.0);
}
BENCHMARK(BM_Frame60ScaledRotatedLeaves)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_Frame60FadedLeaves(benchmark::State& state) {
  leaves(state, false, 0.85);
}
BENCHMARK(BM_Frame60FadedLeaves)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_Frame60FadedScaledRotatedLeaves(benchmark::State& state) {
  leaves(state, true, 0.85);
}
BENCHMARK(BM_Frame60FadedScaledRotatedLeaves)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
