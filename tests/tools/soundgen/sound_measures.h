#pragma once
// What the sound tests measure beyond the generator's own level meter, and the limits they hold
// every sound to (tools/README.md states the same).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/soundgen/levels.h"
#include "tools/soundgen/signal.h"

namespace soundgen::testing {

inline constexpr double kEdgeSeconds = 0.002;         // an effect's first and last 2 ms ...
inline constexpr double kEdgeLimit = 0.01;            // ... stay under 1% of full scale
inline constexpr double kPeakLimitDb = -1;            // no sample above -1 dBFS
inline constexpr double kEffectLoudnessSpreadDb = 3;  // effects within 3 dB of their median
inline constexpr double kHighBandHz = 4000;           // at most this share of energy above 4 kHz
inline constexpr double kHighShareLimit = 0.03;
inline constexpr double kDcLimit = 0.002;  // |mean| under -54 dBFS
// The music plays under the effects: its loudness 4 to 10 dB under their median, the two loops
// within 1.5 dB of each other.
inline constexpr double kMusicUnderEffectsMinDb = 4, kMusicUnderEffectsMaxDb = 10;
inline constexpr double kMusicLoopsSpreadDb = 1.5;

// The largest |sample| within `seconds` of the start, or of the end.
inline double edgePeak(const Signal& s, double seconds, bool atEnd) {
  const std::size_t n = std::min(s.size(), samplesFor(seconds));
  double peak = 0;
  for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(atEnd ? s[s.size() - 1 - i] : s[i]));
  return peak;
}

// The step from the loop's last sample to its first, against the steps inside it (their 99th
// percentile): a loop without a seam crosses its wrap like any other sample.
struct WrapStep {
  double across;
  double typical;
};
inline WrapStep wrapStep(const Signal& s) {
  std::vector<double> steps;
  steps.reserve(s.size());
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  const std::size_t at = steps.size() * 99 / 100;
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(at), steps.end());
  return {std::abs(s.front() - s.back()), steps[at]};
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The strongest period between `lowHz` and `highHz` by autocorrelation, in Hz.
inline double dominantPitch(const Signal& s, std::size_t from, std::size_t length, double lowHz,
                            double highHz) {
  const auto shortest = static_cast<std::size_t>(kSampleRate / highHz);
  const auto longest = static_cast<std::size_t>(kSampleRate / lowHz);
  double best = -1;
  std::size_t bestLag = shortest;
  for (std::size_t lag = shortest; lag <= longest; ++lag) {
    double sum = 0;
    for (std::size_t i = from; i < from + length && i + lag < s.size(); ++i) sum += s[i] * s[i + lag];
    if (sum > best) {
      best = sum;
      bestLag = lag;
    }
  }
  return static_cast<double>(kSampleRate) / static_cast<double>(bestLag);
}

}  // namespace soundgen::testing
