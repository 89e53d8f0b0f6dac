// Rasterising one SVG leaf of 300 x 300 pixels (what showing a new leaf, or a leaf at a new
// scale, costs on a worker thread), and its hit mask.
#include <benchmark/benchmark.h>

#include "platform/render/svg_raster.h"

namespace {

// Times two separate jobs on one drawing of a bun: rasterising it for a 300 x 300 target and
// computing its hit mask. Each benchmark builds the drawing once, outside its loop, so assembling
// the SVG text is not measured.
pf::SvgDrawing leafDrawing() {
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 750 1000\">"
      "<defs><radialGradient id=\"g\" cx=\"0.5\" cy=\"0.4\" r=\"0.6\"><stop offset=\"0\" "
      "stop-color=\"#ffe3a3\"/>"
      "<stop offset=\"1\" stop-color=\"#d88a32\"/></radialGradient></defs>"
      "<path d=\"M60 600 C60 300 690 300 690 600 L690 660 Q375 720 60 660 Z\" fill=\"url(#g)\" "
      "stroke=\"#5a3210\" "
      "stroke-width=\"14\"/>"
      "<path d=\"M120 560 C200 420 550 420 630 560\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.4\" "
      "stroke-width=\"24\" stroke-linecap=\"round\"/>";
  for (int s = 0; s < 24; ++s) {
    // The remainders keep centres within x 150 to 599 and y 430 to 589. For s = 5 that is 150 +
    // 485 % 450 = 185 and 430 + 305 % 160 = 575, turned by 145 degrees. The rotation repeats the
    // centre's expressions so that each seed turns in place; change both together.
    svg += "<ellipse cx=\"" + std::to_string(150 + (s * 97) % 450) + "\" cy=\"" +
           std::to_string(430 + (s * 61) % 160) + "\" rx=\"14\" ry=\"8\" transform=\"rotate(" +
           std::to_string((s * 29) % 180) + " " + std::to_string(150 + (s * 97) % 450) + " " +
           std::to_string(430 + (s * 61) % 160) +
           ")\" fill=\"#fff6dc\" stroke=\"#b07a3a\" stroke-width=\"2\"/>";
  }
  svg += "</svg>";
  return pf::SvgDrawing("bun", svg, pf::Rect{0, 0, 750, 1000});
}

void BM_RasteriseSvgLeaf300(benchmark::State& state) {
  pf::SvgDrawing drawing = leafDrawing();
  for (auto _ : state) {
    // The surface is released at the end of each pass, so freeing it counts in the time.
    pf::SurfacePtr s = pf::rasteriseSvg(drawing, pf::planStretched(drawing.bounds(), 300, 300));
    benchmark::DoNotOptimize(s.get());
  }
}
BENCHMARK(BM_RasteriseSvgLeaf300)->Unit(benchmark::kMillisecond);

void BM_SvgHitMask(benchmark::State& state) {
  pf::SvgDrawing drawing = leafDrawing();
  for (auto _ : state) {
    // Calls the mask builder directly, so every pass computes a new mask.
    pf::AlphaMask mask = pf::makeSvgHitMask(drawing);
    benchmark::DoNotOptimize(mask.alpha.data());
  }
}
BENCHMARK(BM_SvgHitMask)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
