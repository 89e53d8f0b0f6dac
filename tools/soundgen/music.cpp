#include "tools/soundgen/music.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/score.h"
#include "tools/soundgen/voices.h"

namespace soundgen {

namespace {

// The home tune, in C: four bars of marimba before the tune (A), a middle part (B) and the tune
// again on the music box; it ends on C, so the start follows as it began.
constexpr LoopTiming kHomeTiming{.bpm = 100, .beatsPerBar = 4, .bars = 28};
constexpr std::string_view kHomeChords =
    "C | Am | F | G |"
    " C | G | Am | F | C | F | G | C |"
    " F | G7 | Em | Am | Dm | G | C | G |"
    " C | G | Am | F | C | F | G | C";
constexpr std::string_view kHomeTuneA =
    "E5:1 D5:0.5 C5:0.5 E5:1 G5:1 | D5:1 C5:0.5 B4:0.5 D5:2 | C5:1 E5:0.5 G5:0.5 A5:1 E5:1 |"
    " F5:1 A5:0.5 G5:0.5 F5:1 C5:1 | E5:1 D5:0.5 C5:0.5 E5:1 G5:1 | A5:1.5 G5:0.5 F5:1 A5:1 |"
    " G5:1 F5:0.5 E5:0.5 D5:1 B4:1 | C5:3 r:1";
constexpr std::string_view kHomeTuneB =
    "A5:2 C6:1 A5:1 | G5:2 F5:1 D5:1 | E5:1 G5:1 B5:1 G5:1 | A5:3 E5:1 |"
    " F5:1 E5:1 D5:1 F5:1 | D5:1 E5:0.5 D5:0.5 B4:1 D5:1 | C5:1 E5:1 G5:1 E5:1 | D5:2 B4:1 D5:1";

// The dish waltz, in F: A, B, A, and a part of its own (C) that leads back to A.
constexpr LoopTiming kDishTiming{.bpm = 90, .beatsPerBar = 3, .bars = 32};
constexpr std::string_view kDishChordsA = "F | Dm | Gm | C | F | Dm | Bb | C";
constexpr std::string_view kDishChordsB = "Bb | C | Am | Dm | Gm | C | F | F";
constexpr std::string_view kDishChordsC = "Dm | Am | Bb | F | Gm | Dm | Bb | C";
constexpr std::string_view kDishTuneA =
    "F5:1 A5:1 C6:1 | A5:2 F5:1 | G5:1 F5:1 D5:1 | E5:2 C5:1 |"
    " F5:1 A5:1 C6:1 | D6:2 A5:1 | Bb5:1 A5:1 G5:1 | E5:2 G5:1";
constexpr std::string_view kDishTuneB =
    "F5:2 D5:1 | E5:2 C5:1 | A5:1 G5:1 E5:1 | F5:2 D5:1 |"
    " D5:1 G5:1 Bb5:1 | G5:2 E5:1 | F5:3 | C5:1 D5:1 E5:1";
constexpr std::string_view kDishTuneC =
    "D5:1 F5:1 A5:1 | C6:2 A5:1 | Bb5:1 F5:1 D5:1 | A5:3 |"
    " G5:1 Bb5:1 D6:1 | A5:2 F5:1 | F5:1 D5:1 Bb4:1 | C5:1 D5:1 E5:1";

std::string join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) {
    if (!out.empty()) out += " | ";
    out += part;
  }
  return out;
}

// Places notes in one loop period, in beats, with a little life in the velocities.
class LoopWriter {
 public:
  LoopWriter(const LoopTiming& timing, std::uint64_t seed)
      : timing_(timing), beat_(60.0 / timing.bpm), out_(timing.samples(), 0.0), noise_(seed) {}

  void note(const Timbre& timbre, double beat, int midi, double velocity, double beats) {
    const double life = 1 + 0.06 * noise_.next();
    addNote(out_, timbre,
            {.start = beat * beat_,
             .frequency = noteFrequency(midi),
             .velocity = velocity * life,
             .hold = beats * beat_},
            true);
  }

  void chord(const Timbre& timbre, double beat, const std::vector<int>& notes, double velocity,
             double beats) {
    for (int midi : notes) note(timbre, beat, midi, velocity, beats);
  }

  // A soft brushed shaker: a short burst of noise in a band around 2.5 kHz.
  void shaker(double beat, double level) {
    StateVariableFilter band;
    const std::size_t start = samplesFor(beat * beat_), length = samplesFor(0.09);
    for (std::size_t i = 0; i < length; ++i) {
      const double t = secondsOf(i);
      const double envelope = smoothStep(t / 0.006) * std::exp(-t / 0.022);
      out_[(start + i) % out_.size()] += level * envelope * band.process(noise_.next(), 2500, 0.9).band;
    }
  }

  void melody(std::string_view tune, double startBeat, const Timbre& timbre, double velocity) {
    for (const ScoreNote& n : parseMelody(tune, timing_.beatsPerBar)) {
      const bool downbeat = std::fmod(n.beat, timing_.beatsPerBar) == 0;
      note(timbre, startBeat + n.beat, n.midi, velocity * (downbeat ? 1.1 : 1.0), n.beats);
    }
  }

  Signal finish(double wet, double decaySeconds) { return reverbLoop(out_, wet, decaySeconds); }

 private:
  LoopTiming timing_;
  double beat_;  // seconds
  Signal out_;
  Noise noise_;
};

int bassNote(const Chord& chord) {
  return voicing({chord.root, {0}}, 43)[0];
}

}  // namespace

LoopTiming homeMusicTiming() {
  return kHomeTiming;
}
LoopTiming dishMusicTiming() {
  return kDishTiming;
}

Signal homeMusic() {
  LoopWriter loop(kHomeTiming, 0x686f6d65);
  const std::vector<Chord> chords = parseChords(kHomeChords);
  for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar) {
    const Chord& chord = chords[bar];
    const double at = bar * 4.0;
    const bool intro = bar < 4, middle = bar >= 12 && bar < 20;
    loop.chord(softPad(), at, voicing(chord, 55), 0.07, 3.8);
    loop.note(softBass(), at, bassNote(chord), 0.34, 1.6);
    loop.note(softBass(), at + 2, bassNote(chord) + 7, 0.26, 1.6);
    const std::vector<int> tones = voicing(chord, 60);
    if (intro || middle) {
      // An Alberti figure in eighths: low, high, middle, high.
      static constexpr int kFigure[] = {0, 2, 1, 2, 0, 2, 1, 2};
      for (int i = 0; i < 8; ++i)
        loop.note(marimba(), at + 0.5 * i, tones[kFigure[i]], intro ? 0.3 : 0.17, 0.5);
    } else {
      loop.chord(marimba(), at + 1, tones, 0.1, 0.5);
      loop.chord(marimba(), at + 3, tones, 0.1, 0.5);
    }
    if (!intro)
      for (int i = 0; i < 4; ++i) loop.shaker(at + i + 0.5, 0.05);
  }
  loop.melody(kHomeTuneA, 16, marimba(), 0.5);
  loop.melody(kHomeTuneB, 48, marimba(), 0.5);
  loop.melody(kHomeTuneA, 80, musicBox(), 0.42);
  return loop.finish(0.2, 1.5);
}

Signal dishMusic() {
  LoopWriter loop(kDishTiming, 0x64697368);
  const std::vector<Chord> chords =
      parseChords(join({kDishChordsA, kDishChordsB, kDishChordsA, kDishChordsC}));
  for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar) {
    const Chord& chord = chords[bar];
    const double at = bar * 3.0;
    // Oom-pah-pah: the bass on the first beat, the chord on the other two, a pad under it all.
    loop.chord(softPad(), at, voicing(chord, 53), 0.06, 2.8);
    loop.note(softBass(), at, bassNote(chord), 0.34, 1.0);
    loop.chord(marimba(), at + 1, voicing(chord, 60), 0.11, 0.8);
    loop.chord(marimba(), at + 2, voicing(chord, 60), 0.09, 0.8);
  }
  loop.melody(kDishTuneA, 0, musicBox(), 0.45);
  loop.melody(kDishTuneB, 24, musicBox(), 0.45);
  loop.melody(kDishTuneA, 48, musicBox(), 0.45);
  loop.melody(kDishTuneC, 72, musicBox(), 0.45);
  return loop.finish(0.26, 1.7);
}

}  // namespace soundgen
