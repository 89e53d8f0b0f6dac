#pragma once
// Small signal-processing pieces the effects and the music share: a seeded noise source, filters,
// envelopes and a reverb that wraps around a loop.
#include <array>
#include <cstdint>

#include "tools/soundgen/signal.h"

namespace soundgen {

// Deterministic white noise (splitmix64): the same seed gives the same samples everywhere.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  double next();  // uniform in [-1, 1)

 private:
  std::uint64_t state_;
};

// A topology-preserving state-variable filter: stable while its cutoff moves every sample, which
// the whooshes need.
class StateVariableFilter {
 public:
  struct Outputs {
    double low, band, high;
  };
  Outputs process(double input, double cutoffHz, double q);

 private:
  double s1_ = 0, s2_ = 0;
};

// A biquad section (the audio EQ cookbook's forms), direct form I.
class Biquad {
 public:
  static Biquad lowPass(double cutoffHz, double q = 0.7071);
  static Biquad highPass(double cutoffHz, double q = 0.7071);
  static Biquad highShelf(double cornerHz, double gainDb, double q = 0.7071);
  double process(double x);
  void reset() { x1_ = x2_ = y1_ = y2_ = 0; }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// 0 at 0, 1 at 1, smooth at both ends (a raised cosine); clamped outside.
double smoothStep(double x);

// Effects start and end in silence: `lead` seconds of it, then a raised-cosine fade of `fade`
// seconds into the sound, and the same mirrored at the end. The sound is moved later by `lead`.
Signal withSoftEdges(const Signal& sound, double lead, double fade);

// Scales a signal by `gain`.
void scale(Signal& signal, double gain);

// A small feedback-delay-network room: `wet` of it mixed under the dry signal, its tail falling
// 60 dB in `decaySeconds`. The output is as long as the input (an effect leaves room for its tail).
Signal reverb(const Signal& dry, double wet, double decaySeconds);
// The same for one period of a loop: the tail of its end rings on into its start, exactly as when
// the loop is played round and round.
Signal reverbLoop(const Signal& dry, double wet, double decaySeconds);

}  // namespace soundgen
