#include "platform/sdl/frame_pacer.h"

namespace pf {

namespace {
// How much earlier than the grid a vsync-paced frame may start: the present of the frame before
// has already waited for the display, and waiting longer would miss the next refresh.
constexpr double kVsyncSlackShare = 0.25;
}  // namespace

void FramePacer::noteFrameStart(double nowMs) {
  // Behind by more than a frame (a pause, a slow frame): start the grid again from now.
  if (!hasStarted_ || nowMs - dueMs_ > intervalMs_) dueMs_ = nowMs;
  dueMs_ += intervalMs_;
  hasStarted_ = true;
  hasPresented_ = false;
}

double FramePacer::nextFrameDueMs() const {
  if (!hasStarted_) return 0;
  if (isVsync_ && hasPresented_) return dueMs_ - intervalMs_ * kVsyncSlackShare;
  return dueMs_;
}

}  // namespace pf
