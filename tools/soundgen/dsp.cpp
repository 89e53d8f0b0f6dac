/*
 * Turns numbers into sound one sample at a time and shapes finished signals as a whole. The noise
 * source, the filters and the room carry state from call to call, so samples must go in in time
 * order and each signal needs an object of its own. The two reverbs share the room and differ only
 * in whether it starts empty or already ringing.
 */
#include "tools/soundgen/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

double Noise::next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // The top 53 bits fit a double exactly: 0 gives -1, 2^52 gives 0, and the largest value stops
  // just short of 1.
  return static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

StateVariableFilter::Outputs StateVariableFilter::process(double input, double cutoffHz, double q) {
  // The tangent grows without bound at half the sample rate, so the cutoff is held at 0.45 of the
  // rate.
  const double g = std::tan(std::numbers::pi * std::min(cutoffHz, 0.45 * kSampleRate) / kSampleRate);
  const double k = 1.0 / q;
  // The high output depends on the band and low outputs of the same sample; solving that loop in
  // closed form gives it first, and the other two follow from it.
  const double high = (input - (k + g) * s1_ - s2_) / (1 + k * g + g * g);
  const double band = g * high + s1_;
  const double low = g * band + s2_;
  s1_ = 2 * band - s1_;
  s2_ = 2 * low - s2_;
  return {.low = low, .band = band, .high = high};
}

// Dividing by a0 here leaves process() without a division; a0 must not be zero.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double cutoffHz, double q) {
  const double w = 2 * std::numbers::pi * cutoffHz / kSampleRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(double cutoffHz, double q) {
  const double w = 2 * std::numbers::pi * cutoffHz / kSampleRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highShelf(double cornerHz, double gainDb, double q) {
  // Half the gain in dB, as an amplitude: the top of the shelf comes out at a * a. For 4 dB, a is
  // 1.259 and a * a is 1.585, while 0 Hz stays at 1.
  const double a = std::pow(10.0, gainDb / 40);
  const double w = 2 * std::numbers::pi * cornerHz / kSampleRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w), root = 2 * std::sqrt(a) * alpha;
  return Biquad(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root, 2 * ((a - 1) - (a + 1) * c),
                (a + 1) - (a - 1) * c - root);
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value moves first, or it would be lost.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

double smoothStep(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

Signal withSoftEdges(const Signal& sound, double lead, double fade) {
  // At least one sample, so that the divisions below never divide by zero.
  const std::size_t leadSamples = samplesFor(lead), fadeSamples = std::max<std::size_t>(1, samplesFor(fade));
  Signal out(sound.size() + 2 * leadSamples, 0.0);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double in = smoothStep(static_cast<double>(i) / fadeSamples);
    // Counts back from the last sample, so both ends are exactly 0. In a sound shorter than two
    // fades the ramps overlap and multiply.
    const double outFade = smoothStep(static_cast<double>(sound.size() - 1 - i) / fadeSamples);
    out[leadSamples + i] = sound[i] * in * outFade;
  }
  return out;
}

void scale(Signal& signal, double gain) {
  for (double& s : signal) s *= gain;
}

namespace {

// Four delay lines mixed by a Householder matrix, each damped by a one-pole low pass so that the
// tail darkens as it falls; two all-pass diffusers in front smear the onsets.
class Room {
 public:
  explicit Room(double decaySeconds) {
    for (std::size_t i = 0; i < kLines; ++i) {
      lines_[i].assign(kDelays[i], 0.0);
      // Longer lines get a smaller gain, so all fall at the same rate. If the decay lasts ten
      // passes of a line, its gain is 10^-0.3, about 0.5, and ten passes leave 0.001, which is -60
      // dB. The decay must be above zero.
      feedback_[i] = std::pow(10.0, -3.0 * kDelays[i] / (decaySeconds * kSampleRate));
    }
    for (std::size_t i = 0; i < diffusers_.size(); ++i) diffusers_[i].assign(kDiffuserDelays[i], 0.0);
  }

  double process(double input) {
    double x = input;
    for (std::size_t i = 0; i < diffusers_.size(); ++i) {
      // The slot holds the oldest value; it is read before being overwritten, which makes the
      // delay exactly the buffer's length.
      double& slot = diffusers_[i][diffuserAt_[i]];
      const double delayed = slot;
      const double v = x + kDiffusion * delayed;
      slot = v;
      x = delayed - kDiffusion * v;
      diffuserAt_[i] = (diffuserAt_[i] + 1) % diffusers_[i].size();
    }
    std::array<double, kLines> outs;
    double sum = 0;
    for (std::size_t i = 0; i < kLines; ++i) {
      const double delayed = lines_[i][at_[i]];
      // The two weights add up to 1, so damping never raises the loop's gain.
      damped_[i] = (1 - kDamping) * delayed + kDamping * damped_[i];
      outs[i] = damped_[i];
      sum += outs[i];
    }
    double wet = 0;
    for (std::size_t i = 0; i < kLines; ++i) {
      // The 0.5 is 2 / kLines and keeps the energy unchanged: outputs 1, 0, 0, 0 become 0.5, -0.5,
      // -0.5, -0.5, whose squares still add up to 1. Another line count needs another factor.
      const double mixed = outs[i] - 0.5 * sum;
      lines_[i][at_[i]] = x + feedback_[i] * mixed;
      at_[i] = (at_[i] + 1) % lines_[i].size();
      wet += (i % 2 ? -outs[i] : outs[i]);
    }
    return 0.5 * wet;
  }

 private:
  static constexpr std::size_t kLines = 4;
  // Lengths in samples, all prime, so that echoes of different lines seldom coincide.
  static constexpr std::array<std::size_t, kLines> kDelays{743, 877, 1031, 1193};
  static constexpr std::array<std::size_t, 2> kDiffuserDelays{113, 337};
  static constexpr double kDiffusion = 0.6;
  static constexpr double kDamping = 0.35;
  std::array<std::vector<double>, kLines> lines_;
  std::array<std::size_t, kLines> at_{};
  std::array<double, kLines> feedback_{};
  std::array<double, kLines> damped_{};
  std::array<std::vector<double>, 2> diffusers_;
  std::array<std::size_t, 2> diffuserAt_{};
};

}  // namespace

Signal reverb(const Signal& dry, double wet, double decaySeconds) {
  Room room(decaySeconds);
  Signal out(dry.size());
  for (std::size_t i = 0; i < dry.size(); ++i) out[i] = dry[i] + wet * room.process(dry[i]);
  return out;
}

Signal reverbLoop(const Signal& dry, double wet, double decaySeconds) {
  // A first time round fills the room with the loop's own tail; the second time round is the loop.
  // The loop is far longer than the tail, so what the first round's start left is long gone.
  Room room(decaySeconds);
  // The output is dropped; only the state left in the room matters.
  for (double s : dry) room.process(s);
  Signal out(dry.size());
  for (std::size_t i = 0; i < dry.size(); ++i) out[i] = dry[i] + wet * room.process(dry[i]);
  return out;
}

}  // namespace soundgen
