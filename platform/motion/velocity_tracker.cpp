/*
 * Averages velocity from the oldest sample inside the window to the newest, ignoring the path
 * between: 30 px in 60 ms gives 0.5.
 */
#include "platform/motion/velocity_tracker.h"

namespace pf {

void VelocityTracker::addSample(double timeMs, Point position) {
  samples_.push_back({timeMs, position});
  while (samples_.size() > 2 && samples_.front().timeMs < timeMs - windowMs_) samples_.pop_front();
}

Point VelocityTracker::velocityPxPerMs(double nowMs) const {
  const Sample* oldest = nullptr;
  // Pruning runs only on adding and keeps two samples however old, so age is checked again here.
  for (const Sample& s : samples_) {
    if (s.timeMs >= nowMs - windowMs_) {
      oldest = &s;
      break;
    }
  }
  if (!oldest) return {};
  const Sample& newest = samples_.back();
  double spanMs = newest.timeMs - oldest->timeMs;
  // A lone sample spans 0 ms and would divide by zero.
  if (spanMs < 1) return {};
  return {(newest.position.x - oldest->position.x) / spanMs,
          (newest.position.y - oldest->position.y) / spanMs};
}

}  // namespace pf
