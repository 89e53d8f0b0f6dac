#include "platform/codec/png_encoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/runtime/runtime.h"

namespace pf {

double steadyClockMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

AsyncPngEncoder::AsyncPngEncoder(Runtime& runtime, AsyncPngEncoderDef def)
    : runtime_(runtime), def_(std::move(def)) {
  if (!def_.workClockMs) def_.workClockMs = steadyClockMs;
}

AsyncPngEncoder::~AsyncPngEncoder() = default;

int64_t AsyncPngEncoder::pixelsEncoded() const {
  if (!isRunning_) return pngBytes_.empty() ? 0 : pixelsTotal_;
  return int64_t(rows_ ? rows_->rowsWritten() : 0) * widthPx_;
}

ServiceStatus AsyncPngEncoder::start(const BitmapData& bitmap, double budgetMs) {
  if (auto refused = begin(bitmap, budgetMs); !refused) return refused;
  copy_ = bitmap.pixels();
  pixels_ = copy_.data();
  return ServiceStatus::ok();
}

ServiceStatus AsyncPngEncoder::start(std::shared_ptr<const BitmapData> picture, double budgetMs) {
  if (!picture) return ServiceStatus::failure("PNG encoder: no picture");
  if (auto refused = begin(*picture, budgetMs); !refused) return refused;
  shared_ = std::move(picture);
  pixels_ = shared_->pixels().data();
  return ServiceStatus::ok();
}

ServiceStatus AsyncPngEncoder::begin(const BitmapData& bitmap, double budgetMs) {
  if (isRunning_) {
    return ServiceStatus::failure("PNG encoder: already encoding (" + std::to_string(pixelsEncoded()) +
                                  " of " + std::to_string(pixelsTotal_) +
                                  " pixels); wait for its completion");
  }
  if (std::isnan(budgetMs)) return ServiceStatus::failure("PNG encoder: the frame budget is not a number");
  if (bitmap.width() <= 0 || bitmap.height() <= 0) {
    return ServiceStatus::failure("PNG encoder: the bitmap is empty (" + std::to_string(bitmap.width()) +
                                  " x " + std::to_string(bitmap.height()) + ")");
  }
  budgetMs_ = budgetMs < 1 ? 1 : budgetMs;
  widthPx_ = bitmap.width();
  heightPx_ = bitmap.height();
  pixelsTotal_ = int64_t(widthPx_) * heightPx_;
  output_.clear();
  pngBytes_.clear();
  recentStepsMs_.fill(0);
  nextStep_ = 0;
  longestStepMs_ = 0;
  rows_ = std::make_unique<PngRowEncoder>(
      PngRowEncoderDef{
          .widthPx = widthPx_, .heightPx = heightPx_, .compression = def_.compression, .alpha = def_.alpha},
      [this](const uint8_t* data, size_t size) {
        output_.insert(output_.end(), data, data + size);
        return true;
      });
  if (auto begun = rows_->begin(); !begun) {
    rows_.reset();
    return begun;
  }
  isRunning_ = true;
  slices_ = runtime_.onEnterFrame.subscribe(this, [this] { runSlice(); });
  return ServiceStatus::ok();
}

void AsyncPngEncoder::runSlice() {
  const double deadlineMs = def_.workClockMs() + budgetMs_;
  // A row starts only if one as dear as the dearest of the last few still fits, so that the slice
  // stays within the budget (the compressor's periodic flushes are among them); a row that was
  // slow once (the thread was held up) stops counting after a few more. The last row goes with the
  // PNG's end, which may cost as much as the dearest step of the whole picture, so that progress
  // never reports every pixel done: the frame that writes the last row completes. The first row of
  // a slice always runs, so that a budget smaller than one row still makes progress.
  bool hasStepped = false;
  double nowMs = def_.workClockMs();
  while (rows_->rowsWritten() < heightPx_) {
    bool isLastRow = heightPx_ - rows_->rowsWritten() == 1;
    double stepMs = isLastRow ? 2 * longestStepMs_ : dearestRecentStepMs();
    if (hasStepped && nowMs + stepMs > deadlineMs) break;
    auto written = rows_->writeRow(pixels_ + size_t(rows_->rowsWritten()) * size_t(widthPx_));
    if (!written) return endWith(written);
    double afterMs = def_.workClockMs();
    recentStepsMs_[nextStep_++ % recentStepsMs_.size()] = afterMs - nowMs;
    longestStepMs_ = std::max(longestStepMs_, afterMs - nowMs);
    nowMs = afterMs;
    hasStepped = true;
  }
  if (rows_->rowsWritten() == heightPx_) return endWith(rows_->finish());
  peakWorkingBytes_ = rows_->peakWorkingBytes();
  onProgress.emit(PngEncodeProgress{pixelsEncoded(), pixelsTotal_});
}

double AsyncPngEncoder::dearestRecentStepMs() const {
  return *std::max_element(recentStepsMs_.begin(), recentStepsMs_.end());
}

void AsyncPngEncoder::endWith(const ServiceStatus& finished) {
  slices_.disconnect();
  peakWorkingBytes_ = rows_->peakWorkingBytes();
  rows_.reset();
  std::vector<uint32_t>().swap(copy_);
  shared_.reset();
  pixels_ = nullptr;
  isRunning_ = false;
  if (!finished) {
    std::vector<uint8_t>().swap(output_);
    onError.emit(finished.message);
    return;
  }
  pngBytes_ = std::move(output_);
  output_ = {};
  onComplete.emit(PngEncodeProgress{pixelsTotal_, pixelsTotal_});
}

}  // namespace pf
