#pragma once
// PNG encoding that never holds up the display thread: start() copies the bitmap, then each frame
// encodes rows of the copy for at most the budget and reports progress, until a frame finishes the
// picture and reports completion instead. Display thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/png_row_encoder.h"
#include "platform/display/bitmap.h"
#include "platform/display/signal.h"
#include "platform/services/service_status.h"

namespace pf {

class Runtime;

struct PngEncodeProgress {
  int64_t pixelsEncoded = 0;
  int64_t pixelsTotal = 0;
  double percent() const { return pixelsTotal ? 100.0 * double(pixelsEncoded) / double(pixelsTotal) : 0; }
};

// Milliseconds from any fixed origin; how long a slice has run is read from it.
using WorkClockMs = std::function<double()>;
// The wall time of the display thread (steady clock): what a frame's budget is spent from.
double steadyClockMs();

struct AsyncPngEncoderDef {
  PngCompression compression = PngCompression::fast();
  // Straight unless the bitmaps given to start() hold premultiplied colour.
  AlphaKind alpha = AlphaKind::Straight;
  WorkClockMs workClockMs = steadyClockMs;  // tests give a scripted one
};

class AsyncPngEncoder {
 public:
  // `runtime` drives the slices and must outlive the encoder.
  explicit AsyncPngEncoder(Runtime& runtime, AsyncPngEncoderDef def = {});
  ~AsyncPngEncoder();
  AsyncPngEncoder(const AsyncPngEncoder&) = delete;
  AsyncPngEncoder& operator=(const AsyncPngEncoder&) = delete;

  // Copies `bitmap` now and encodes the copy from the next frame on, spending at most `budgetMs`
  // of each frame (values below 1 count as 1). Refused while an encoding runs, and for an empty
  // bitmap or a budget that is not a number; a refusal changes nothing.
  ServiceStatus start(const BitmapData& bitmap, double budgetMs);
  // The same without the copy, for a picture that no one changes any more: the encoder holds on to
  // it until the encoding has ended.
  ServiceStatus start(std::shared_ptr<const BitmapData> picture, double budgetMs);
  bool isRunning() const { return isRunning_; }

  // The PNG, once onComplete has been emitted; empty before, while running and after a failure.
  const std::vector<uint8_t>& pngBytes() const { return pngBytes_; }
  PngEncodeProgress progress() const { return {pixelsEncoded(), pixelsTotal_}; }

  // Emitted after every frame's slice except the last.
  Signal<const PngEncodeProgress&> onProgress;
  // Emitted on the frame that finishes, instead of progress; pngBytes() is ready.
  Signal<const PngEncodeProgress&> onComplete;
  // The encoding could not go on (out of memory); no completion follows.
  Signal<const std::string&> onError;
  // Handlers must not destroy the encoder while it emits; drop it from a later frame instead.

  // libpng's and zlib's memory for the current or last encoding, at most (bytes); the copy of the
  // bitmap and the PNG bytes themselves are not counted.
  size_t peakWorkingBytes() const { return peakWorkingBytes_; }

 private:
  void runSlice();
  void endWith(const ServiceStatus& finished);
  int64_t pixelsEncoded() const;
  double dearestRecentStepMs() const;
  ServiceStatus begin(const BitmapData& bitmap, double budgetMs);

  Runtime& runtime_;
  AsyncPngEncoderDef def_;
  bool isRunning_ = false;
  double budgetMs_ = 1;
  int widthPx_ = 0, heightPx_ = 0;
  int64_t pixelsTotal_ = 0;
  std::vector<uint32_t> copy_;
  std::shared_ptr<const BitmapData> shared_;
  const uint32_t* pixels_ = nullptr;  // the copy's or the shared picture's
  std::vector<uint8_t> output_;
  std::vector<uint8_t> pngBytes_;
  std::unique_ptr<PngRowEncoder> rows_;
  // The last rows' costs: the dearest is what the next row may cost.
  std::array<double, 16> recentStepsMs_{};
  size_t nextStep_ = 0;
  double longestStepMs_ = 0;  // of the whole picture: what the last row with the PNG's end may cost
  size_t peakWorkingBytes_ = 0;
  Connection slices_;  // while encoding: a slice every frame
};

}  // namespace pf
