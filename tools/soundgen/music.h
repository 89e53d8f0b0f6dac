#pragma once
// The two music loops: a cheerful 4/4 tune for the home screen and a music-box waltz for the dish
// screen, in major keys at a calm tempo. Each is one period of a loop, a whole number of bars at
// a whole number of samples a beat; notes that ring past the end, and the room's tail, go on at
// the start, so the loop plays round without a seam.
#include <cstddef>

#include "tools/soundgen/signal.h"

namespace soundgen {

struct LoopTiming {
  int bpm;
  int beatsPerBar;
  int bars;
  std::size_t samplesPerBeat() const { return static_cast<std::size_t>(kSampleRate) * 60 / bpm; }
  bool beatIsWholeSamples() const { return static_cast<std::size_t>(kSampleRate) * 60 % bpm == 0; }
  std::size_t samples() const { return samplesPerBeat() * beatsPerBar * bars; }
};

LoopTiming homeMusicTiming();
LoopTiming dishMusicTiming();
Signal homeMusic();
Signal dishMusic();

}  // namespace soundgen
