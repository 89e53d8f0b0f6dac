// The music's ducking under effects: down and back up within a tenth of a second, in steps far too
// small to click.
#include "platform/backends/local/music_duck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace pf;

namespace {

constexpr int kRate = 22050;

// A constant level, so the output shows the gain itself.
std::vector<int16_t> level(int frames) {
  return std::vector<int16_t>(size_t(frames) * 2, 20000);
}

TEST(MusicDuck, EasesDownWhileAnEffectSoundsAndBackUpAfterWithoutAJump) {
  MusicDuck duck(kRate);
  const int tenth = kRate / 10;
  std::vector<int16_t> down = level(tenth), up = level(tenth);
  duck.apply(down.data(), tenth, 2, true);
  EXPECT_NEAR(down.back(), 20000 * kDuckedGain, 1) << "ducked within 0.1 s";
  EXPECT_NEAR(down.front(), 20000, 10) << "no jump at the start";
  duck.apply(up.data(), tenth, 2, false);
  EXPECT_EQ(up.back(), 20000) << "back to full within 0.1 s";
  int largestStep = 0;
  std::vector<int16_t> all = down;
  all.insert(all.end(), up.begin(), up.end());
  for (size_t i = 2; i < all.size(); ++i) largestStep = std::max(largestStep, std::abs(all[i] - all[i - 2]));
  EXPECT_LE(largestStep, 8) << "the level moves by under 1/4000 of full scale a sample";
}

TEST(MusicDuck, LeavesTheMusicAloneWhenNoEffectSounds) {
  MusicDuck duck(kRate);
  std::vector<int16_t> samples = level(1000);
  duck.apply(samples.data(), 1000, 2, false);
  EXPECT_EQ(samples, level(1000));
}

}  // namespace
