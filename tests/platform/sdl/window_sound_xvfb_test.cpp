// The real program's sound: in a window on a virtual X display with SDL's disk audio driver, whose
// output file holds exactly what the mixer produced. A short session (the panel's play button
// clicked after a quiet start, effects only) is silent in the background and sounds where the
// effect plays, for about the effect's length.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "xvfb_display.h"

using namespace pf::testing;
namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100, kChannels = 2;  // what the mixer opens
constexpr int kBlockFrames = kRate / 20;     // 50 ms
constexpr double kSilentRms = 30;            // of 32768: well under any effect, over rounding noise
constexpr double kSweepSeconds = 0.61;       // play_sweep.ogg

// The RMS level of each 50 ms block of the disk driver's raw 16-bit stereo output.
std::vector<double> blockLevels(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<int16_t> samples;
  int16_t s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  std::vector<double> levels;
  for (size_t start = 0; start + kBlockFrames * kChannels <= samples.size();
       start += kBlockFrames * kChannels) {
    double sum = 0;
    for (size_t i = start; i < start + kBlockFrames * kChannels; ++i) sum += double(samples[i]) * samples[i];
    levels.push_back(std::sqrt(sum / (kBlockFrames * kChannels)));
  }
  return levels;
}

TEST(WindowHostSoundXvfbTest, TheMixIsSilentInTheBackgroundAndSoundsWhereTheEffectPlays) {
  if (!findOnPath("Xvfb") || !findOnPath("xdotool"))
    GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup.sh installs them): the sound was not tested";
  test_support::TempFolder folder("window-sound");
  const fs::path binary = fs::path(COOKING_BINARY_DIR) / "cooking";
  const fs::path output = folder / "mix.raw";
  XvfbDisplay display(folder / "x", "1280x1024");
  ASSERT_TRUE(display.isReady()) << display.error();
  // Through the build's emulator when the build is for another processor.
  std::vector<std::string> argv = builtProgramCommand(binary);
  argv.insert(argv.end(), {"--size", "360x640", "--data-dir", (folder / "data").string(), "--ads", "off",
                           "--analytics", "off", "--sound", "effects"});
  ChildProcess app(ChildProcessDef{argv,
                                   {{"DISPLAY", display.name()},
                                    {"SDL_VIDEODRIVER", "x11"},
                                    {"SDL_AUDIODRIVER", "disk"},
                                    {"SDL_DISKAUDIOFILE", output.string()}},
                                   folder / "window.log"});
  ASSERT_TRUE(app.isStarted()) << app.error();
  std::string window;
  for (int i = 0; i < 200 && window.empty(); ++i) {
    window = runTool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app.pid())},
                     {{"DISPLAY", display.name()}})
                 .output;
    if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(window.empty()) << "no window; see " << folder / "window.log";
  window = window.substr(0, window.find('\n'));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the quiet start
  // The more-apps panel's play button on a 360 x 640 stage.
  runTool({"xdotool", "mousemove", "--window", window, "180", "539", "click", "1"},
          {{"DISPLAY", display.name()}});
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  app.terminate();
  ASSERT_EQ(app.waitForExit(20000), 0);

  std::vector<double> levels = blockLevels(output);
  ASSERT_GT(levels.size(), 40u) << "the disk driver wrote less than two seconds; see "
                                << folder / "window.log";
  size_t first = 0;
  while (first < levels.size() && levels[first] <= kSilentRms) ++first;
  ASSERT_LT(first, levels.size()) << "the effect was never heard";
  size_t last = first;
  for (size_t i = first; i < levels.size(); ++i)
    if (levels[i] > kSilentRms) last = i;
  const double soundingSeconds = (last - first + 1) * 0.05;
  EXPECT_GE(first * 0.05, 1.0) << "silent until the click";
  EXPECT_GE(soundingSeconds, 0.5 * kSweepSeconds);
  EXPECT_LE(soundingSeconds, kSweepSeconds + 0.25) << "one effect, then silence";
  EXPECT_GE(levels.size() - last, 10u) << "silent again after the effect";
  double loudest = 0;
  for (double l : levels) loudest = std::max(loudest, l);
  EXPECT_GT(loudest, 1000) << "the effect is heard at its level, not as a trace";
  if (HasFailure()) folder.keep();
}

}  // namespace
