#pragma once
// Time sources for the frame loop. All timing in the app reads the runtime's clock, so a virtual
// clock makes a session deterministic.
#include <chrono>

namespace pf {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock started.
  virtual double nowMs() const = 0;
};

class RealClock : public Clock {
 public:
  double nowMs() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Moves only when told to.
class VirtualClock : public Clock {
 public:
  double nowMs() const override { return nowMs_; }
  void advance(double ms) { nowMs_ += ms; }

 private:
  double nowMs_ = 0;
};

}  // namespace pf
