#pragma once
// The one sample rate and sample type of everything the generator makes: mono, 22050 Hz, which
// carries every sound here (their energy lies below 4 kHz) at half the bytes and work of 44.1 kHz.
#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 22050;

// Samples at kSampleRate, full scale 1.
using Signal = std::vector<double>;

inline std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}
inline double secondsOf(std::size_t samples) {
  return static_cast<double>(samples) / kSampleRate;
}

}  // namespace soundgen
