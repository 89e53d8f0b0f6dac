#pragma once
// How loud a sound is, the way the generator sets levels and the tests check them.
#include "tools/soundgen/signal.h"

namespace soundgen {

struct Levels {
  double peakDb;      // the largest |sample|, dB of full scale
  double loudnessDb;  // K-weighted mean square over the active part, in LUFS-like dB
};

// Loudness: the signal K-weighted (the broadcast loudness filter: a +4 dB shelf above about
// 1.7 kHz and a high pass at 38 Hz), cut into 20 ms blocks; the blocks within 20 dB of the loudest
// are the active part, and their mean square is the loudness (-0.691 dB as the broadcast measure,
// so that a full-scale 1 kHz sine reads about -3). Short effects have no 400 ms block of their
// own, hence the short blocks.
Levels measureLevels(const Signal& signal);

// The share of the signal's energy above `hz` (a fourth-order high pass), 0 .. 1.
double energyShareAbove(const Signal& signal, double hz);

// The mean sample value.
double dcOffset(const Signal& signal);

// Sets the signal's loudness to `loudnessDb`, or lower where its peak would pass `ceilingDb`.
void setLevel(Signal& signal, double loudnessDb, double ceilingDb);

}  // namespace soundgen
