#pragma once
// Random child input as session-script lines: taps on named parts and at random points, drags,
// one- and two-finger pinches, double taps, the back key, leaving and coming back, answers to the
// gallery question, waits; now and then a screenshot or a dump. Deterministic for a seed.
#include <cstdint>
#include <random>
#include <string>

namespace pf {
class Stage;
}

namespace monkey {

class EventGenerator {
 public:
  explicit EventGenerator(uint64_t seed) : random_(seed) {}
  // The next line, chosen with what `stage` shows now (the names a finger can reach).
  std::string next(pf::Stage& stage);

 private:
  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  // A point on the stage, or (rarely) far outside it.
  std::string point(const pf::Stage& stage, bool isMaybeOutside);
  std::string namedPart(pf::Stage& stage);

  std::mt19937_64 random_;
  // Children tap the same thing again and again: the part of a burst of taps, and how many are left.
  std::string burstName_;
  int burstLeft_ = 0;
};

}  // namespace monkey
