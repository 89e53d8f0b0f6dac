// The window's frame lines, which the window benchmarks cut a session into phases by: a frame's step
// counts the input handled before it, a frame that drew nothing says so, and the lines appear only
// when asked for.
#include "platform/sdl/frame_stats.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

using namespace pf;

namespace {

// The lines FrameStats prints for `play` with COOKING_FRAME_STATS set to `setting`.
template <class Play>
std::string linesWith(const char* setting, Play play) {
  ::setenv("COOKING_FRAME_STATS", setting, 1);
  FrameStats stats;
  ::unsetenv("COOKING_FRAME_STATS");
  ::testing::internal::CaptureStderr();
  play(stats);
  return ::testing::internal::GetCapturedStderr();
}

TEST(FrameStatsTest, AFrameLineCountsTheInputHandledBeforeTheFrameInItsStep) {
  std::string out = linesWith("frames", [](FrameStats& s) {
    s.noteInput(0, 1.5);
    s.noteInput(0, 0.5);
    s.noteFrame(100, 3, 4, 640 * 480);
  });
  EXPECT_NE(out.find("input 2.00 update 3.00 draw 4.00 step 9.00 ms, 307200 px drawn, input to present"),
            std::string::npos)
      << out;
}

TEST(FrameStatsTest, AFrameThatDrewNothingSaysSoAndTheNextStartsWithoutTheEarlierInput) {
  std::string out = linesWith("frames", [](FrameStats& s) {
    s.noteInput(0, 2);
    s.noteFrame(100, 1, 1, 0);
    s.noteFrame(117, 1, 1, 0);
  });
  EXPECT_NE(out.find("input 2.00 update 1.00 draw 1.00 step 4.00 ms, 0 px drawn\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("input 0.00 update 1.00 draw 1.00 step 2.00 ms, 0 px drawn\n"), std::string::npos)
      << out;
}

TEST(FrameStatsTest, FrameLinesOnlyWhenAskedFor) {
  struct Case {
    const char* setting;
    bool hasFrameLines;
  };
  for (Case c : {Case{"frames", true}, Case{"1", false}, Case{"0", false}}) {
    std::string out = linesWith(c.setting, [](FrameStats& s) { s.noteFrame(0, 1, 1, 10); });
    EXPECT_EQ(out.find("window: frame at") != std::string::npos, c.hasFrameLines) << c.setting;
  }
}

}  // namespace
