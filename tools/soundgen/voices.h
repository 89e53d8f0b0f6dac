#pragma once
// The instruments of the music (and of the chime): additive voices, each a few sine partials with
// their own decay under one attack and release. Partials are tapered above 2.5 kHz and left out
// above 5 kHz, so nothing is shrill whatever the note.
#include <vector>

#include "tools/soundgen/signal.h"

namespace soundgen {

struct Partial {
  double ratio;  // to the note's frequency
  double level;
  double decay;  // seconds to fall 60 dB; 0 for a partial that holds
};

struct Timbre {
  std::vector<Partial> partials;
  double attack;       // seconds, raised cosine
  double release;      // seconds, raised cosine, after the note's hold
  double detuneCents;  // > 0: two voices at +- this, a gentle chorus (the pad)
  double ring;         // seconds a struck note rings at most when its hold is shorter
};

// Struck bars with the 1 : 4 : 10 partials of a tuned wooden bar.
const Timbre& marimba();
// A softer, longer-ringing bell-like voice with near-harmonic partials.
const Timbre& musicBox();
// A warm held chord voice: harmonics falling off quickly, two detuned voices, slow attack.
const Timbre& softPad();
// A round plucked bass, its second and third harmonics carrying it on small speakers.
const Timbre& softBass();

struct Note {
  double start;      // seconds
  double frequency;  // Hz
  double velocity;   // linear level
  double hold;       // seconds before the release
};

// Adds `note` played on `timbre` into `out`. With `wrap`, `out` is one period of a loop and what
// runs past its end continues at its start; without, it is cut at the end.
void addNote(Signal& out, const Timbre& timbre, const Note& note, bool wrap);

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double noteFrequency(double midi);

}  // namespace soundgen
