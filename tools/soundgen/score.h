#pragma once
// A small written form for the music, so that the tunes read as tunes:
//   melody: "E5:1 D5:0.5 C5:0.5 | G4:2 r:2"  note (letter, optional b or #, octave) or r for a rest,
//           a colon and its length in beats; '|' marks bar lines and each bar must be whole.
//   chords: "C | Am | F | G7"                one chord a bar: a root, then nothing (major), m
//           (minor) or 7 (dominant seventh).
#include <string_view>
#include <vector>

namespace soundgen {

struct ScoreNote {
  double beat;   // from the start of the piece
  double beats;  // length
  int midi;      // MIDI note number
  int bar;       // 0-based
};

struct Chord {
  int root;                // pitch class, 0 = C
  std::vector<int> tones;  // pitch classes above the root, root first: {0, 4, 7} for a major chord
};

// Parses a melody of bars of `beatsPerBar` beats. A malformed score is a fault of this program: it
// stops with a message naming the token.
std::vector<ScoreNote> parseMelody(std::string_view text, int beatsPerBar);
std::vector<Chord> parseChords(std::string_view text);

// The chord's tones as MIDI notes, each placed in [lowest, lowest + 12), lowest first.
std::vector<int> voicing(const Chord& chord, int lowest);

}  // namespace soundgen
