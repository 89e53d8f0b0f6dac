/*
 * Measures a signal and scales it to a wanted level. Both filters start from rest in each
 * measurement, so equal signals give equal results, and setLevel() turns the measured loudness and
 * peak into a single gain.
 */
#include "tools/soundgen/levels.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/dsp.h"

namespace soundgen {

namespace {

constexpr std::size_t kBlock = kSampleRate / 50;
constexpr double kGateDb = 20;

double toDb(double ratio) {
  // The floor keeps silence finite, at -240 dB.
  return 20 * std::log10(std::max(ratio, 1e-12));
}

}  // namespace

Levels measureLevels(const Signal& signal) {
  double peak = 0;
  for (double s : signal) peak = std::max(peak, std::abs(s));
  Biquad shelf = Biquad::highShelf(1681.97, 4.0);
  Biquad lowCut = Biquad::highPass(38.14, 0.5);
  std::vector<double> blocks;
  double sum = 0;
  std::size_t inBlock = 0;
  for (double s : signal) {
    const double k = lowCut.process(shelf.process(s));
    sum += k * k;
    if (++inBlock == kBlock) {
      blocks.push_back(sum / kBlock);
      sum = 0;
      inBlock = 0;
    }
  }
  // The last, shorter block is divided by its own length, so even a sound shorter than one block
  // is measured properly.
  if (inBlock > 0) blocks.push_back(sum / inBlock);
  const double loudest = blocks.empty() ? 0 : *std::max_element(blocks.begin(), blocks.end());
  // Blocks hold powers, hence the division by 10: 20 dB down is a hundredth of the loudest.
  const double gate = loudest * std::pow(10.0, -kGateDb / 10);
  double active = 0;
  std::size_t count = 0;
  for (double b : blocks) {
    // In pure silence the gate is 0 too; the second test keeps such blocks out.
    if (b >= gate && b > 0) {
      active += b;
      ++count;
    }
  }
  const double meanSquare = count ? active / count : 0;
  return {toDb(peak), 10 * std::log10(std::max(meanSquare, 1e-24)) - 0.691};
}

double energyShareAbove(const Signal& signal, double hz) {
  // These two Q values make the cascade a fourth-order Butterworth filter.
  Biquad first = Biquad::highPass(hz, 0.5412), second = Biquad::highPass(hz, 1.3066);
  double all = 0, above = 0;
  for (double s : signal) {
    const double h = second.process(first.process(s));
    all += s * s;
    above += h * h;
  }
  return all > 0 ? above / all : 0;
}

double dcOffset(const Signal& signal) {
  double sum = 0;
  for (double s : signal) sum += s;
  return signal.empty() ? 0 : sum / static_cast<double>(signal.size());
}

void setLevel(Signal& signal, double loudnessDb, double ceilingDb) {
  const Levels levels = measureLevels(signal);
  // A gain moves loudness and peak alike, so the smaller one wins: from -20 loudness and -3 peak,
  // a target of -14 asks for 6 dB, but a ceiling of -1 allows only 2.
  const double gainDb = std::min(loudnessDb - levels.loudnessDb, ceilingDb - levels.peakDb);
  scale(signal, std::pow(10.0, gainDb / 20));
}

}  // namespace soundgen
