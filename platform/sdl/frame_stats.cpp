/*
 * Collects frame timings and prints them to stderr. noteInput adds up handling time between
 * frames; noteFrame folds that into the frame's step and stores it if anything was drawn; report,
 * called from noteFrame, prints the period's figures and empties the lists. Start times and input
 * ticks use -1 for none. Unless COOKING_FRAME_STATS turns it on, the note methods return at once.
 */
#include "platform/sdl/frame_stats.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace pf {

namespace {

constexpr double kReportPeriodMs = 2000;

struct Summary {
  double meanMs = 0, p95Ms = 0, maxMs = 0;
};

// Takes a copy because it sorts. The 95th percentile is the value at index size * 0.95, cut to a
// whole number: 50 values give 47.5, so index 47, the third largest. An empty list gives zeros.
Summary summarise(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  double sum = std::accumulate(values.begin(), values.end(), 0.0);
  size_t p95 = std::min(values.size() - 1, size_t(values.size() * 0.95));
  return {.meanMs = sum / values.size(), .p95Ms = values[p95], .maxMs = values.back()};
}

}  // namespace

FrameStats::FrameStats() {
  const char* setting = std::getenv("COOKING_FRAME_STATS");
  isPerFrame_ = setting && std::strcmp(setting, "frames") == 0;
  isOn_ = isPerFrame_ || (setting && std::strcmp(setting, "1") == 0);
}

void FrameStats::noteInput(uint32_t receivedTicks, double handleMs) {
  if (!isOn_) return;
  inputMs_ += handleMs;
  // Kept through frames that draw nothing: an event received at tick 500 and first shown at 530 is
  // reported as 30 ms.
  if (firstInputTicks_ < 0) firstInputTicks_ = receivedTicks;
}

void FrameStats::noteFrame(double startMs, double updateMs, double drawMs, int64_t drawnPx) {
  if (!isOn_) return;
  if (periodStartMs_ < 0) periodStartMs_ = startMs;
  ++frames_;
  const bool hasDrawn = drawnPx > 0;
  // The frame's step: its input handled, its update, its drawing and present.
  const double stepMs = inputMs_ + updateMs + drawMs;
  if (isPerFrame_) {
    std::fprintf(stderr,
                 "window: frame at %.1f ms: input %.2f update %.2f draw %.2f step %.2f ms, %lld px drawn",
                 startMs, inputMs_, updateMs, drawMs, stepMs, static_cast<long long>(drawnPx));
    if (hasDrawn && firstInputTicks_ >= 0)
      std::fprintf(stderr, ", input to present %lld ms",
                   static_cast<long long>(SDL_GetTicks() - firstInputTicks_));
    std::fprintf(stderr, "\n");
  }
  // Cleared whether or not the frame drew, so the input time of an undrawn frame stays out of the
  // next one's step.
  inputMs_ = 0;
  if (hasDrawn) {
    firstInputTicks_ = -1;
    workMs_.push_back(stepMs);
    if (lastDrawnStartMs_ >= 0) intervalMs_.push_back(startMs - lastDrawnStartMs_);
    lastDrawnStartMs_ = startMs;
  } else {
    lastDrawnStartMs_ = -1;  // intervals are between consecutive drawn frames only
  }
  if (startMs - periodStartMs_ >= kReportPeriodMs) report(startMs);
}

void FrameStats::noteFirstFrame(double nowMs, bool isComplete) {
  if (!isOn_) return;
  std::fprintf(stderr, "window: first frame shown %.1f ms after the window opened, %s\n", nowMs,
               isComplete ? "complete" : "artwork still missing");
}

void FrameStats::noteAppMade(double madeMs, double waitMs) {
  if (!isOn_) return;
  std::fprintf(stderr, "window: app made in %.1f ms, %.1f ms of it waiting for its read ahead\n", madeMs,
               waitMs);
}

void FrameStats::report(double nowMs) {
  // A period without drawn frames prints nothing, but the counts below still start afresh.
  if (!workMs_.empty()) {
    Summary work = summarise(workMs_), interval = summarise(intervalMs_);
    std::fprintf(stderr,
                 "window: %.1f s: %d frames, %zu drawn; work per drawn frame mean %.2f p95 %.2f max %.2f ms; "
                 "drawn-frame interval mean %.2f p95 %.2f max %.2f ms\n",
                 (nowMs - periodStartMs_) / 1000, frames_, workMs_.size(), work.meanMs, work.p95Ms,
                 work.maxMs, interval.meanMs, interval.p95Ms, interval.maxMs);
  }
  periodStartMs_ = nowMs;
  frames_ = 0;
  workMs_.clear();
  intervalMs_.clear();
  // Breaks the chain, so no interval reaches across two periods.
  lastDrawnStartMs_ = -1;
}

}  // namespace pf
