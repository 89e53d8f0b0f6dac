// What sound costs, with the window's own audio service (SDL2_mixer) on SDL's disk audio driver:
//
// 1. A dish screen frame (the app's frame and a whole software draw of the donut at 1080 x 1920)
//    with an effect starting in it, against the same frame without, interleaved, with a plain
//    copy of one 1080 x 1920 frame timed beside them (goal: at most 1.05x).
// 2. How soon an effect is heard: from the call that a tap's handler makes to the moment the
//    first non-silent sample of it is in the disk driver's output file (polled every 0.2 ms), once
//    for a tap right at start-up (its file still being read, so it waits for the read) and once
//    for a tap a second later; display-thread frames run at 60 per second meanwhile, as the window
//    runs them (goal: within 50 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "app_run.h"
#include "feedback/sound_cues.h"
#include "platform/backends/desktop/sdl_mixer_audio.h"
#include "software_view.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The byte offset of the first sample louder than a trace at or after `from`, or -1.
long firstSoundingByte(const fs::path& file, long from) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(from);
  int16_t s;
  long at = from;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
    if (std::abs(int(s)) > 64) return at;
    at += sizeof s;
  }
  return -1;
}

// Milliseconds from now until a sounding sample appears after byte `from`, running display frames.
double msUntilHeard(pf::Runtime& runtime, const fs::path& file, long from, Clock::time_point tap) {
  auto nextFrame = Clock::now();
  while (msSince(tap) < 2000) {
    if (Clock::now() >= nextFrame) {
      runtime.runFrame();
      nextFrame += std::chrono::microseconds(16667);
    }
    if (firstSoundingByte(file, from) >= 0) return msSince(tap);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

void latency(const fs::path& dir) {
  const fs::path file = dir / "latency.raw";
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  pf::Stage stage(1080, 1920);
  pf::RealClock clock;
  pf::Runtime runtime(stage, clock);
  pf::SdlMixerAudio audio(pf::FileAudioDef{&runtime, pf::assetFolder(COOKING_ASSETS_DIR), false});
  if (!audio.isOutputOpen()) return;
  audio.load(app::soundLibrary());
  auto tap = Clock::now();
  app::SoundCues(&audio).play(app::SoundAction::CategoryPicked);
  const double atStartUp = msUntilHeard(runtime, file, 0, tap);
  std::vector<double> later;
  for (int i = 0; i < 9; ++i) {
    // Taps land at any moment of the mixer's buffer.
    std::this_thread::sleep_for(std::chrono::milliseconds(700 + 37 * i));
    const long heardSoFar = long(fs::file_size(file)) & ~3L;
    tap = Clock::now();
    app::SoundCues(&audio).play(app::SoundAction::CategoryPicked);
    later.push_back(msUntilHeard(runtime, file, heardSoFar, tap));
  }
  std::printf(
      "effect heard: %.1f ms after a tap at start-up; taps later: median %.1f ms, at most %.1f ms "
      "(goal: 50 ms)\n",
      atStartUp, median(later), *std::max_element(later.begin(), later.end()));
  runtime.waitForBackgroundWork();
}

void frameCost(const fs::path& dir) {
  setenv("SDL_DISKAUDIOFILE", (dir / "frames.raw").c_str(), 1);
  bench::AppRun run("audio-cost");
  bench::SoftwareView view(run.fonts(), run.stage().stageWidth(), run.stage().stageHeight(),
                           pf::RasterTiming::Immediate);
  pf::SdlMixerAudio audio(pf::FileAudioDef{&run.runtime(), pf::assetFolder(COOKING_ASSETS_DIR), true});
  if (!audio.isOutputOpen()) return;
  audio.load(app::soundLibrary());
  run.host.runtime().waitForBackgroundWork();
  run.frame();
  audio.playMusic("music_dish", 0.8);  // the mixer has the loop to mix too, as on the dish screen
  run.tapThumbnail("donutThumb");
  run.waitForDish();
  for (int i = 0; i < 30; ++i) {
    run.frame();
    view->draw(run.stage());
  }
  const app::SoundCues sounds(&audio);
  auto frame = [&](bool withEffect) {
    auto start = Clock::now();
    if (withEffect) sounds.play(app::SoundAction::VariantSwapped);
    run.frame();
    view->invalidate();
    view->draw(run.stage());
    return msSince(start);
  };
  std::vector<uint8_t> from(1080 * 1920 * 4, 7), to(from.size());
  std::vector<double> without, with, copy;
  for (int i = 0; i < 300; ++i) {
    without.push_back(frame(false));
    with.push_back(frame(true));
    auto start = Clock::now();
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    copy.push_back(msSince(start));
  }
  std::printf(
      "dish frame: %.3f ms without an effect, %.3f ms with one starting in it: %.3fx (goal: 1.05x); "
      "a 1080x1920 frame copy: %.3f ms (the frame is %.1fx it)\n",
      median(without), median(with), median(with) / median(without), median(copy),
      median(without) / median(copy));
}

}  // namespace

int main() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const fs::path dir = fs::temp_directory_path() / ("cooking-bench-audio-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  frameCost(dir);
  latency(dir);
  fs::remove_all(dir);
  return 0;
}
