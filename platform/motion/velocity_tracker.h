#pragma once
// Estimates how fast something the finger moves was going, from its recent positions.
#include <deque>

#include "platform/display/geometry.h"

namespace pf {

class VelocityTracker {
 public:
  // Only positions this recent count, so a finger that stops before lifting throws nothing.
  explicit VelocityTracker(double windowMs = 100) : windowMs_(windowMs) {}

  void reset() { samples_.clear(); }
  void addSample(double timeMs, Point position);
  // Pixels per millisecond over the samples within the window before `nowMs`; zero when they
  // span no time.
  Point velocityPxPerMs(double nowMs) const;

 private:
  struct Sample {
    double timeMs;
    Point position;
  };
  double windowMs_;
  std::deque<Sample> samples_;
};

}  // namespace pf
