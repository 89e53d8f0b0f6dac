/*
 * Music samples are scaled by a gain that moves one fixed step a frame towards its target and
 * carries over between apply calls.
 */
#include "platform/backends/local/music_duck.h"

#include <algorithm>
#include <cmath>

namespace pf {

// At 48000 Hz the step is 0.6 / 3840 = 0.00015625, so a full ease takes 3840 frames.
MusicDuck::MusicDuck(int sampleRate)
    : step_((1 - kDuckedGain) / (kDuckEaseSeconds * std::max(sampleRate, 1))) {}

void MusicDuck::apply(int16_t* samples, int frames, int channels, bool isEffectPlaying) {
  const double target = isEffectPlaying ? kDuckedGain : 1.0;
  for (int f = 0; f < frames; ++f) {
    if (gain_ < target)
      gain_ = std::min(target, gain_ + step_);
    else if (gain_ > target)
      gain_ = std::max(target, gain_ - step_);
    // The exact comparison holds because std::min lands on 1.0 itself.
    if (gain_ == 1.0) continue;
    for (int c = 0; c < channels; ++c) {
      int16_t& s = samples[f * channels + c];
      s = static_cast<int16_t>(std::lround(s * gain_));
    }
  }
}

}  // namespace pf
