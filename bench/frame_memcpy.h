#pragma once
// The one reference of every speed figure: a plain memcpy of one 1080 x 1920 frame of 32-bit pixels
// (about 8.3 MB). Each benchmark times it beside its own figure, interleaved with what it measures
// (one copy between frames, between steps of a session), so that whatever slows the machine at that
// moment (another process's memory traffic, a busy neighbour core) slows both; the median of those
// copies is the figure's reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

class FrameMemcpy {
 public:
  static constexpr size_t kBytes = size_t(1080) * 1920 * 4;

  // One copy, timed and kept; its milliseconds.
  double timeOnce() {
    Frames& f = frames();
    auto start = std::chrono::steady_clock::now();
    std::memcpy(f.to.data(), f.from.data(), kBytes);
    benchmark::ClobberMemory();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(f.to.data());
    samples_.push_back(ms);
    return ms;
  }
  // `n` copies in a row (between the steps of a session driven from outside).
  void time(int n) {
    for (int i = 0; i < n; ++i) timeOnce();
  }

  double medianMs() const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return sorted[sorted.size() / 2];
  }
  size_t count() const { return samples_.size(); }
  void clear() { samples_.clear(); }
  // Another's copies counted with these (one reference over several rounds).
  void add(const FrameMemcpy& other) {
    samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.end());
  }

  // The counters the table reads: `<prefix>memcpy_ms` and how many copies it is the median of.
  void report(benchmark::State& state, const std::string& prefix = "") const {
    state.counters[prefix + "memcpy_ms"] = medianMs();
    state.counters[prefix + "memcpy_copies"] = double(count());
  }

 private:
  // One pair of frames for every reference of the process.
  struct Frames {
    Frames() : from(kBytes), to(kBytes) {
      for (size_t i = 0; i < kBytes; ++i) from[i] = static_cast<unsigned char>(i * 131);
      std::memcpy(to.data(), from.data(), kBytes);  // every page of both in memory before timing
    }
    std::vector<unsigned char> from, to;
  };
  static Frames& frames() {
    static Frames f;
    return f;
  }

  std::vector<double> samples_;
};

}  // namespace bench
