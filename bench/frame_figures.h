#pragma once
// The figures of a row of drawn frames: each frame's milliseconds and whether it drew anything (the
// area its draw painted), with the memcpy reference timed once before every frame. A row whose
// frames drew nothing says so: the table shows "draws nothing" and never counts it as holding.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame_memcpy.h"

namespace bench {

inline int64_t pixelsOf(const std::vector<SDL_Rect>& areas) {
  int64_t px = 0;
  for (const SDL_Rect& a : areas) px += int64_t(a.w) * a.h;
  return px;
}

class FrameFigures {
 public:
  // The reference copy that goes before the next frame.
  void beforeFrame() { memcpy_.timeOnce(); }
  void note(double ms, int64_t drawnPx) {
    ms_.push_back(ms);
    if (drawnPx > 0) drawnMs_.push_back(ms);
  }
  size_t frames() const { return ms_.size(); }
  size_t drawn() const { return drawnMs_.size(); }
  // The mean of the frames that drew something (the others cost nearly nothing and would flatter it).
  double meanDrawnMs() const {
    double sum = 0;
    for (double ms : drawnMs_) sum += ms;
    return drawnMs_.empty() ? 0 : sum / double(drawnMs_.size());
  }
  double maxMs() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }
  FrameMemcpy& memcpy() { return memcpy_; }

  // Counters: <prefix>frame_ms (mean of the drawn frames), max_ms, frames, drawn_frames, memcpy_ms.
  void report(benchmark::State& state, const std::string& prefix = "") const {
    state.counters[prefix + "frame_ms"] = meanDrawnMs();
    state.counters[prefix + "max_ms"] = maxMs();
    state.counters[prefix + "frames"] = double(frames());
    state.counters[prefix + "drawn_frames"] = double(drawn());
    memcpy_.report(state, prefix);
  }

 private:
  std::vector<double> ms_, drawnMs_;
  FrameMemcpy memcpy_;
};

}  // namespace bench
