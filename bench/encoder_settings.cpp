// The encoder's chosen compression settings against libpng's defaults (level 6, every filter tried
// per row): CPU time (goal: at most 0.65x) at a file size of at most 1.05x, on both pictures.
// Other candidates are measured alongside for the record.
#include <benchmark/benchmark.h>

#include <vector>

#include "encoder_reference_pictures.h"
#include "encoder_timing.h"
#include "platform/codec/png_row_encoder.h"

namespace {

using namespace pf;

struct Encoded {
  double cpuMs = 0;
  size_t bytes = 0;
};

// The reservation is made before the clock starts. The 750 x 1000 pictures hold 3,000,000 raw
// bytes and the room is 4,194,304, so growing the vector should not add to the time. Appending the
// output is timed, equally for both settings.
Encoded encodeWith(const BitmapData& picture, PngCompression compression) {
  std::vector<uint8_t> png;
  png.reserve(4 << 20);
  double before = bench::threadCpuMs();
  encodePng(picture.pixels().data(),
            {.widthPx = picture.width(), .heightPx = picture.height(), .compression = compression},
            [&](const uint8_t* data, size_t size) {
              png.insert(png.end(), data, data + size);
              return true;
            });
  // Braced initialisers are evaluated left to right, so the clock is read before the size.
  return {bench::threadCpuMs() - before, png.size()};
}

// Each turn encodes with the defaults and then the candidate, so a change in machine load falls on
// both sums. Iterations cancel in the time ratio: 300 ms against 500 ms gives 0.6 however many
// turns made them up. Sizes are not summed, because the picture stays the same.
void settingsAgainstDefaults(benchmark::State& state, BitmapData (*makePicture)(), PngCompression candidate) {
  const BitmapData picture = makePicture();
  double candidateMs = 0, defaultMs = 0;
  size_t candidateBytes = 0, defaultBytes = 0;
  for (auto _ : state) {
    Encoded d = encodeWith(picture, PngCompression::libpngDefaults());
    Encoded c = encodeWith(picture, candidate);
    defaultMs += d.cpuMs, candidateMs += c.cpuMs;
    defaultBytes = d.bytes, candidateBytes = c.bytes;
  }
  state.counters["cpu_over_default"] = candidateMs / defaultMs;
  state.counters["size_over_default"] = double(candidateBytes) / double(defaultBytes);
  state.counters["bytes"] = double(candidateBytes);
  state.counters["default_bytes"] = double(defaultBytes);
}

const PngCompression kChosen = PngCompression::fast();
// The candidates need names because SETTINGS takes exactly two arguments: the preprocessor would
// split a braced initialiser at its commas.
const PngCompression kSubLevel4{
    .zlibLevel = 4, .strategy = ZlibStrategy::Default, .filter = PngRowFilter::Sub};
const PngCompression kUpLevel6{
    .zlibLevel = 6, .strategy = ZlibStrategy::Filtered, .filter = PngRowFilter::Up};
const PngCompression kNoneRle{.zlibLevel = 6, .strategy = ZlibStrategy::Rle, .filter = PngRowFilter::None};
const PngCompression kNoneLevel2{
    .zlibLevel = 2, .strategy = ZlibStrategy::Default, .filter = PngRowFilter::None};

// One use registers two benchmarks: none_rle becomes dish_none_rle and textured_none_rle. The body
// ends without a semicolon, which the use supplies.
#define SETTINGS(name, compression)                                                                \
  BENCHMARK_CAPTURE(settingsAgainstDefaults, dish_##name, bench::dishPicture, compression)         \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->Iterations(10);                                                                            \
  BENCHMARK_CAPTURE(settingsAgainstDefaults, textured_##name, bench::texturedPicture, compression) \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->Iterations(10)

// The label is typed by hand, so it does not follow a change to PngCompression::fast().
SETTINGS(chosen_none_level4, kChosen);
SETTINGS(sub_level4, kSubLevel4);
SETTINGS(up_level6, kUpLevel6);
SETTINGS(none_rle, kNoneRle);
SETTINGS(none_level2, kNoneLevel2);

}  // namespace

BENCHMARK_MAIN();
