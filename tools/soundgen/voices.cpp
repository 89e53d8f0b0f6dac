/*
 * Plays notes by adding decaying sine waves into a signal. A note is split into the partials of
 * its timbre, those too high are dropped or softened, and the rest are summed sample by sample
 * under a shared attack and release. Output is added to what the signal already holds, so notes
 * can overlap and be added one after another. The timbres at the end are constant tables, built on
 * first use and shared by reference.
 */
#include "tools/soundgen/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/dsp.h"

namespace soundgen {

namespace {

constexpr double kTaperFrom = 2500, kHighest = 5000;

// Level falls with the square of the frequency above 2500 Hz, starting from 1 so there is no step:
// 5000 Hz gives 0.5 * 0.5 = 0.25.
double taper(double frequency) {
  if (frequency <= kTaperFrom) return 1;
  const double r = kTaperFrom / frequency;
  return r * r;
}

// One sine partial as a rotating phasor (one complex multiply a sample), starting at phase 0.
void addPartial(Signal& out, std::size_t start, std::size_t length, double frequency, double level,
                double decay, const Timbre& timbre, double hold, bool wrap) {
  const double w = 2 * std::numbers::pi * frequency / kSampleRate;
  const double c = std::cos(w), s = std::sin(w);
  // 6.907755 is ln 1000, so after `decay` seconds the gain has dropped to a thousandth, which is
  // 60 dB.
  const double fall = decay > 0 ? std::exp(-6.907755 / (decay * kSampleRate)) : 1.0;
  // At least one sample, so a zero attack or release does not divide by zero.
  const double attack = std::max(1.0, timbre.attack * kSampleRate);
  const double release = std::max(1.0, timbre.release * kSampleRate);
  const double holdSamples = hold * kSampleRate;
  double re = 1, im = 0, gain = level;
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i);
    double envelope = gain * smoothStep(t / attack);
    // Multiplies the envelope, so a note released during its attack fades from the level it has
    // reached.
    if (t > holdSamples) envelope *= 1 - smoothStep((t - holdSamples) / release);
    std::size_t at = start + i;
    if (at >= n) {
      if (!wrap) break;
      // The remainder, not a single subtraction, lets a tail longer than the loop go round more
      // than once.
      at %= n;
    }
    out[at] += envelope * im;
    // Held apart because the next line still needs the old `re`.
    const double nre = re * c - im * s;
    im = re * s + im * c;
    re = nre;
    gain *= fall;
    // Rounding slowly changes the phasor's length, which would alter the level of a long note.
    if ((i & 1023) == 1023) {  // keep the phasor on the unit circle
      const double norm = 1 / std::sqrt(re * re + im * im);
      re *= norm;
      im *= norm;
    }
  }
}

}  // namespace

void addNote(Signal& out, const Timbre& timbre, const Note& note, bool wrap) {
  // A positive ring caps the hold: a marimba note held 3 s is cut to 1.4 s, and with its 0.08 s
  // release lasts 32634 samples. A ring of 0 leaves the hold as it is.
  const double hold = std::min(note.hold, timbre.ring > 0 ? timbre.ring : note.hold);
  const std::size_t length = samplesFor(hold + timbre.release);
  const std::size_t start = samplesFor(note.start);
  // 6 cents is a factor of about 1.0035, so A4 sounds at about 441.5 and 438.5 Hz, beating three
  // times a second.
  const double detune = std::pow(2.0, timbre.detuneCents / 1200);
  for (const Partial& p : timbre.partials) {
    const double base = note.frequency * p.ratio;
    // Tests the upper of the two detuned voices. The marimba's 9.4 partial stays at C5 (4919 Hz)
    // and goes a semitone higher (5211 Hz).
    if (base * detune > kHighest) continue;
    const double level = note.velocity * p.level * taper(base);
    if (timbre.detuneCents > 0) {
      // Half the level each, so the pair at its loudest matches a single voice.
      addPartial(out, start, length, base * detune, level * 0.5, p.decay, timbre, hold, wrap);
      addPartial(out, start, length, base / detune, level * 0.5, p.decay, timbre, hold, wrap);
    } else {
      addPartial(out, start, length, base, level, p.decay, timbre, hold, wrap);
    }
  }
}

double noteFrequency(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

// The higher partials die away sooner, so the strike is bright and the tail almost a pure sine.
const Timbre& marimba() {
  static const Timbre timbre{.partials = {{1, 1.0, 1.3}, {3.93, 0.22, 0.35}, {9.4, 0.05, 0.12}},
                             .attack = 0.003,
                             .release = 0.08,
                             .detuneCents = 0,
                             .ring = 1.4};
  return timbre;
}

const Timbre& musicBox() {
  static const Timbre timbre{
      .partials = {{1, 1.0, 1.8}, {2.0, 0.28, 0.9}, {3.01, 0.08, 0.45}, {4.17, 0.04, 0.25}},
      .attack = 0.004,
      .release = 0.15,
      .detuneCents = 0,
      .ring = 1.9};
  return timbre;
}

// Decays of 0 hold the level until the release. A hold shorter than the 0.35 s attack never
// reaches full level.
const Timbre& softPad() {
  static const Timbre timbre{
      .partials = {{1, 1.0, 0}, {2, 0.32, 0}, {3, 0.14, 0}, {4, 0.06, 0}, {5, 0.03, 0}},
      .attack = 0.35,
      .release = 0.6,
      .detuneCents = 6,
      .ring = 0};
  return timbre;
}

// With no ring cap, a long note is faded by its partials' own decays.
const Timbre& softBass() {
  static const Timbre timbre{.partials = {{1, 1.0, 1.4}, {2, 0.45, 0.8}, {3, 0.15, 0.4}},
                             .attack = 0.006,
                             .release = 0.12,
                             .detuneCents = 0,
                             .ring = 0};
  return timbre;
}

}  // namespace soundgen
