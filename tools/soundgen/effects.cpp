#include "tools/soundgen/effects.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/voices.h"

namespace soundgen {

namespace {

constexpr double kLead = 0.005;  // silence before and after each effect
constexpr double kFade = 0.005;  // and the fade into and out of it

// A tone whose frequency glides from `from` to `to` (exponentially, over `glide` seconds), decaying
// with time constant `tau`, with a little second harmonic for body.
void addBlip(Signal& out, double start, double from, double to, double glide, double tau, double level,
             double attack = 0.003) {
  const std::size_t at = samplesFor(start);
  double phase = 0;
  for (std::size_t i = 0; at + i < out.size(); ++i) {
    const double t = secondsOf(i);
    const double frequency = from * std::pow(to / from, std::min(t / glide, 1.0));
    phase += 2 * std::numbers::pi * frequency / kSampleRate;
    const double envelope = level * smoothStep(t / attack) * std::exp(-t / tau);
    out[at + i] += envelope * (std::sin(phase) + 0.18 * std::sin(2 * phase));
  }
}

// Noise through a moving band: `centre(t)` in Hz, `envelope(t)` its level.
template <typename Centre, typename Envelope>
void addBandNoise(Signal& out, double start, double seconds, double q, std::uint64_t seed, Centre centre,
                  Envelope envelope) {
  Noise noise(seed);
  StateVariableFilter band;
  Biquad soften = Biquad::lowPass(3500, 0.5412), softer = Biquad::lowPass(3500, 1.3066);
  const std::size_t at = samplesFor(start), length = samplesFor(seconds);
  for (std::size_t i = 0; i < length && at + i < out.size(); ++i) {
    const double t = secondsOf(i);
    out[at + i] +=
        envelope(t) * softer.process(soften.process(band.process(noise.next(), centre(t), q).band));
  }
}

// A log-frequency path from `a` to `b` and back down to `c`, peaking at `peakAt` (0 .. 1).
double arch(double x, double a, double b, double c, double peakAt) {
  if (x < peakAt) return a * std::pow(b / a, smoothStep(x / peakAt));
  return b * std::pow(c / b, smoothStep((x - peakAt) / (1 - peakAt)));
}

Signal finished(const Signal& sound) {
  return withSoftEdges(sound, kLead, kFade);
}

// Fades the last `seconds` out, for sounds that ring longer than they should last.
void fadeTail(Signal& sound, double seconds) {
  const std::size_t n = samplesFor(seconds);
  for (std::size_t i = 0; i < n && i < sound.size(); ++i)
    sound[sound.size() - 1 - i] *= smoothStep(static_cast<double>(i) / n);
}

}  // namespace

Signal tapPop() {
  Signal out(samplesFor(0.085), 0.0);
  addBlip(out, 0, 420, 780, 0.035, 0.02, 1.0);
  return finished(out);
}

Signal swapPop() {
  Signal out(samplesFor(0.16), 0.0);
  addBlip(out, 0, 470, 880, 0.03, 0.018, 1.0);
  addBlip(out, 0.05, 640, 1150, 0.03, 0.024, 0.85);
  return finished(out);
}

Signal blankPop() {
  Signal out(samplesFor(0.16), 0.0);
  addBlip(out, 0, 760, 300, 0.07, 0.035, 1.0, 0.004);
  addBandNoise(
      out, 0, 0.06, 0.7, 0x626c616e6b, [](double) { return 900.0; },
      [](double t) { return 0.5 * smoothStep(t / 0.004) * std::exp(-t / 0.014); });
  return finished(out);
}

Signal stackThud(int height) {
  const double f = 165 * std::pow(2.0, (height - 1) / 12.0);
  Signal out(samplesFor(0.26), 0.0);
  // The body: a low tone dropping onto its pitch, and a shorter overtone of a wooden plate.
  addBlip(out, 0, 1.45 * f, f, 0.025, 0.055, 1.0, 0.002);
  addBlip(out, 0, 2.4 * f, 2.3 * f, 0.02, 0.025, 0.35, 0.002);
  // The contact: a dull puff of low noise.
  addBandNoise(
      out, 0, 0.05, 0.6, 0x74687564 + static_cast<std::uint64_t>(height), [](double) { return 600.0; },
      [](double t) { return 0.9 * smoothStep(t / 0.002) * std::exp(-t / 0.01); });
  return finished(out);
}

Signal gentleNo() {
  Signal out(samplesFor(0.52), 0.0);
  // Two soft, rounded tones (a sine with a trace of its second and third harmonics), C5 then A4, the
  // second easing a little flat as it fades.
  struct Tone {
    double start, seconds, frequency, glideCents;
  };
  for (const Tone& tone : {Tone{0, 0.17, 523.25, 0}, Tone{0.2, 0.3, 440.0, -35}}) {
    const std::size_t at = samplesFor(tone.start), length = samplesFor(tone.seconds);
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const double t = secondsOf(i), x = t / tone.seconds;
      const double bend = std::pow(2.0, tone.glideCents * smoothStep((x - 0.4) / 0.6) / 1200);
      const double vibrato = 1 + 0.003 * std::sin(2 * std::numbers::pi * 5.5 * t);
      phase += 2 * std::numbers::pi * tone.frequency * bend * vibrato / kSampleRate;
      const double envelope = smoothStep(t / 0.025) * (1 - smoothStep((t - (tone.seconds - 0.09)) / 0.09));
      out[at + i] += envelope * (std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase));
    }
  }
  return finished(out);
}

Signal whoosh(double seconds) {
  Signal out(samplesFor(seconds), 0.0);
  const bool longOne = seconds > 0.5;
  const double low = longOne ? 300 : 450, high = longOne ? 1900 : 1600, end = longOne ? 450 : 700;
  auto centre = [=](double t) { return arch(t / seconds, low, high, end, 0.45); };
  auto envelope = [=](double t) {
    const double x = t / seconds;
    return x < 0.45 ? smoothStep(x / 0.45) : 1 - smoothStep((x - 0.45) / 0.55);
  };
  addBandNoise(out, 0, seconds, 1.3, longOne ? 0x776c : 0x7773, centre, envelope);
  // A second, lower band gives the air some weight.
  addBandNoise(
      out, 0, seconds, 0.9, longOne ? 0x776c32 : 0x777332, [=](double t) { return 0.5 * centre(t); },
      [=](double t) { return 0.6 * envelope(t); });
  return finished(out);
}

Signal cameraShutter() {
  Signal out(samplesFor(0.2), 0.0);
  // Each click: a short band of noise (the blades) over a damped low knock (the body).
  struct Click {
    double start, centre, level;
  };
  for (const Click& click : {Click{0, 2100, 1.0}, Click{0.075, 1600, 0.75}}) {
    addBandNoise(
        out, click.start, 0.05, 2.2, 0x736875 + static_cast<std::uint64_t>(click.centre),
        [&](double) { return click.centre; },
        [&](double t) { return 1.6 * click.level * smoothStep(t / 0.0015) * std::exp(-t / 0.007); });
    addBlip(out, click.start, 380, 300, 0.02, 0.016, 0.45 * click.level, 0.0015);
  }
  return finished(out);
}

Signal savedChime() {
  Signal out(samplesFor(1.3), 0.0);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i)
    addNote(out, musicBox(),
            {.start = 0.09 * i,
             .frequency = noteFrequency(notes[i]),
             .velocity = i == 3 ? 0.9 : 0.7,
             .hold = 1.2},
            false);
  out = reverb(out, 0.22, 1.0);
  fadeTail(out, 0.35);
  return finished(out);
}

Signal playSweep() {
  const double seconds = 0.6;
  Signal out(samplesFor(seconds), 0.0);
  double phase = 0;
  auto pitch = [](double t) { return 330 * std::pow(3.0, smoothStep(t / 0.42)); };
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    phase += 2 * std::numbers::pi * pitch(t) / kSampleRate;
    const double envelope = smoothStep(t / 0.12) * (1 - smoothStep((t - 0.32) / (seconds - 0.32)));
    out[i] += envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase));
  }
  addBandNoise(
      out, 0, seconds, 1.5, 0x737765, [&](double t) { return 2 * pitch(t); },
      [&](double t) { return 0.5 * smoothStep(t / 0.15) * (1 - smoothStep((t - 0.3) / 0.3)); });
  return finished(out);
}

}  // namespace soundgen
