// The sliced encoder's peak extra memory against the bitmap's size (goal: at most 0.25x).
// Counted: everything libpng and zlib allocate (through the encoder's own allocator) plus any
// row buffer. Not counted, and reported apart: the copy of the bitmap that start() must take
// (exactly 1x) and the PNG bytes, which are the result.
#include <benchmark/benchmark.h>

#include "encoder_reference_pictures.h"
#include "platform/codec/png_encoder.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace pf;

void peakExtraMemory(benchmark::State& state, BitmapData (*makePicture)(), AlphaKind alpha) {
  const BitmapData picture = makePicture();
  const double bitmapBytes = double(picture.pixels().size() * sizeof(uint32_t));
  Stage stage(1080, 1920);
  VirtualClock clock;
  Runtime runtime(stage, clock);
  size_t peakWorking = 0, pngBytes = 0;
  for (auto _ : state) {
    AsyncPngEncoderDef def;
    def.alpha = alpha;
    AsyncPngEncoder encoder(runtime, def);
    encoder.start(picture, 20);
    while (encoder.isRunning()) runtime.runFrame();
    peakWorking = std::max(peakWorking, encoder.peakWorkingBytes());
    pngBytes = encoder.pngBytes().size();
  }
  state.counters["extra_over_bitmap"] = double(peakWorking) / bitmapBytes;
  state.counters["extra_bytes"] = double(peakWorking);
  state.counters["png_over_bitmap"] = double(pngBytes) / bitmapBytes;
}

BENCHMARK_CAPTURE(peakExtraMemory, dish, bench::dishPicture, AlphaKind::Straight)->Iterations(3);
BENCHMARK_CAPTURE(peakExtraMemory, textured, bench::texturedPicture, AlphaKind::Straight)->Iterations(3);
BENCHMARK_CAPTURE(peakExtraMemory, dish_premultiplied, bench::dishPicture, AlphaKind::Premultiplied)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
