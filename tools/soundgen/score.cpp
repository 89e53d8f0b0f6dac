/*
 * Reads the written melodies and chord lists and turns them into timed MIDI notes and chord tones.
 * Both parsers split the text at spaces and share one reader for note names, which moves a
 * position on so that the caller can check what follows. The melody parser keeps a running beat
 * count that notes and rests both advance, and tests it against the bar length at bar lines and at
 * the end. Malformed text ends the process, so callers have no error result to handle.
 */
#include "tools/soundgen/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace soundgen {

namespace {

// The views need not end in a null, so their lengths are passed to the format explicitly.
[[noreturn]] void badScore(std::string_view what, std::string_view token) {
  std::fprintf(stderr, "soundgen: bad score: %.*s \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(token.size()), token.data());
  std::exit(1);
}

// The words are views into `text`, which must outlive them. Runs of spaces and trailing spaces
// yield no empty words.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ') ++end;
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end;
  }
  return out;
}

// A letter with an optional accidental at the start of `token`; advances `at` past it.
int pitchClass(std::string_view token, std::size_t& at) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (at >= token.size() || token[at] < 'A' || token[at] > 'G') badScore("no note letter in", token);
  int pc = kLetters[token[at++] - 'A'];
  if (at < token.size() && token[at] == 'b') {
    --pc;
    ++at;
  } else if (at < token.size() && token[at] == '#') {
    ++pc;
    ++at;
  }
  // Adding 12 keeps the remainder from going negative: Cb is -1 and becomes 11, B# is 12 and
  // becomes 0.
  return (pc + 12) % 12;
}

}  // namespace

std::vector<ScoreNote> parseMelody(std::string_view text, int beatsPerBar) {
  std::vector<ScoreNote> notes;
  double beat = 0, barStart = 0;
  int bar = 0;
  for (std::string_view token : words(text)) {
    if (token == "|") {
      // The tolerance absorbs rounding when lengths such as 0.1 are summed.
      if (std::abs(beat - barStart - beatsPerBar) > 1e-9) badScore("a bar that is not whole before", token);
      barStart = beat;
      ++bar;
      continue;
    }
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) badScore("no length in", token);
    const double beats = std::atof(std::string(token.substr(colon + 1)).c_str());
    // atof gives 0 for text that is no number, so that is refused here too; the negated test also
    // catches NaN.
    if (!(beats > 0)) badScore("a bad length in", token);
    if (token.substr(0, colon) != "r") {
      std::size_t at = 0;
      const int pc = pitchClass(token, at);
      // Exactly one digit must stand between the name and the colon. The position is tested first,
      // so the digit is read inside the token.
      if (at + 1 != colon || token[at] < '0' || token[at] > '8') badScore("a bad octave in", token);
      // B#4 and Cb5 stay in the octave their letter names.
      const int letterOctave = token[at] - '0';
      // C4 gives 12 * 5 + 0 = 60. Cb5 gives 72 + 11 = 83, an octave too high because its pitch
      // class wrapped, and the correction below makes it 71.
      int midi = 12 * (letterOctave + 1) + pc;
      if (token[0] == 'C' && token[1] == 'b') midi -= 12;
      if (token[0] == 'B' && token[1] == '#') midi += 12;
      notes.push_back({.beat = beat, .beats = beats, .midi = midi, .bar = bar});
    }
    beat += beats;
  }
  // The last bar has no bar line to check it. Empty text and a trailing '|' stop here as well,
  // since both leave a bar of no beats.
  if (std::abs(beat - barStart - beatsPerBar) > 1e-9) badScore("a last bar that is not whole in", text);
  return notes;
}

std::vector<Chord> parseChords(std::string_view text) {
  std::vector<Chord> chords;
  for (std::string_view token : words(text)) {
    if (token == "|") continue;
    std::size_t at = 0;
    // Starts as a major triad; `at` has moved past the root by the time the suffix is taken.
    Chord chord{pitchClass(token, at), {0, 4, 7}};
    const std::string_view quality = token.substr(at);
    if (quality == "m") {
      chord.tones = {0, 3, 7};
    } else if (quality == "7") {
      chord.tones = {0, 4, 7, 10};
    } else if (!quality.empty()) {
      badScore("an unknown chord", token);
    }
    chords.push_back(chord);
  }
  return chords;
}

std::vector<int> voicing(const Chord& chord, int lowest) {
  std::vector<int> notes;
  for (int tone : chord.tones) {
    int midi = chord.root + tone;
    // This is a division rounded up, with 120 added to keep the dividend positive and 10 octaves
    // taken off again. For G7 and lowest 48 the tones 7, 11, 14 and 17 become 55, 59, 50 and 53,
    // which the sort turns into an inversion with D at the bottom.
    midi += 12 * ((lowest - midi + 131) / 12 - 10);  // the one octave of it in [lowest, lowest + 12)
    notes.push_back(midi);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

}  // namespace soundgen
