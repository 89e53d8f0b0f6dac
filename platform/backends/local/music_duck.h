#pragma once
// The music's gain while effects play: it eases down to kDuckedGain when an effect starts and back
// up to 1 when the last one ends, over about kDuckEaseSeconds, one small step a sample, so that the
// loop never jumps (a jump in level is a click). Used on the mixer's own thread.
#include <cstdint>

namespace pf {

inline constexpr double kDuckedGain = 0.4;
inline constexpr double kDuckEaseSeconds = 0.08;

class MusicDuck {
 public:
  explicit MusicDuck(int sampleRate);
  // Scales `frames` frames of interleaved 16-bit samples of `channels` channels in place.
  void apply(int16_t* samples, int frames, int channels, bool isEffectPlaying);
  double gain() const { return gain_; }

 private:
  double step_;
  double gain_ = 1;
};

}  // namespace pf
