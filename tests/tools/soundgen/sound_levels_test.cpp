// The sounds as the generator makes them, before encoding: lengths, soft edges, levels, no shrill
// highs, and loops that play round without a seam.
#include <gtest/gtest.h>

#include <map>

#include "catalogue/sound_catalogue.h"
#include "sound_measures.h"
#include "tools/soundgen/music.h"
#include "tools/soundgen/sound_set.h"

namespace soundgen::testing {
namespace {

// The tests count both ends as allowed.
struct LengthWindow {
  double shortest, longest;  // seconds
};

// The length each sound is meant to have, by file stem (the landing thuds by their stem alone).
const std::map<std::string, LengthWindow>& lengthWindows() {
  static const std::map<std::string, LengthWindow> windows{
      {"tap_pop", {0.06, 0.2}},    {"swap_pop", {0.1, 0.3}},         {"blank_pop", {0.1, 0.3}},
      {"stack_thud", {0.15, 0.4}}, {"gentle_no", {0.3, 0.7}},        {"whoosh_short", {0.25, 0.5}},
      {"whoosh_long", {0.6, 1.2}}, {"camera_shutter", {0.12, 0.35}}, {"saved_chime", {0.9, 1.6}},
      {"play_sweep", {0.4, 0.9}},  {"music_home", {60, 70}},         {"music_dish", {60, 70}},
  };
  return windows;
}

// The full stem is tried first, because cutting at the last underscore would turn "tap_pop" into
// "tap". "stack_thud_10" is not in the table, so it is cut to "stack_thud". A stem found neither
// way makes at() throw, which the SoundTable test uses to report a sound without a window.
LengthWindow windowFor(const std::string& stem) {
  const auto exact = lengthWindows().find(stem);
  if (exact != lengthWindows().end()) return exact->second;
  return lengthWindows().at(stem.substr(0, stem.rfind('_')));
}

// The common reference level: effects are held close to it and the music a set distance below it.
// Being a median, it hardly moves when a single effect is too loud or too quiet.
double effectsMedianLoudness(const std::vector<MadeSound>& effects) {
  std::vector<double> loudness;
  for (const MadeSound& e : effects) loudness.push_back(measureLevels(e.samples).loudnessDb);
  return median(loudness);
}

TEST(SoundTable, NamesOneFilePerVariant) {
  EXPECT_EQ(app::soundFileStem(app::soundDefinition(app::Sound::TapPop)), "tap_pop");
  EXPECT_EQ(app::stackThudStem(1), "stack_thud_1");
  EXPECT_EQ(app::stackThudStem(10), "stack_thud_10");
  // Past the table's ends the nearest file serves.
  EXPECT_EQ(app::stackThudStem(0), "stack_thud_1");
  EXPECT_EQ(app::stackThudStem(14), "stack_thud_10");
  for (const app::SoundDefinition& d : app::kSounds) {
    EXPECT_EQ(d.variants, d.sound == app::Sound::StackThud ? app::kStackHeights : 1) << d.stem;
    // Compares addresses: the lookup must return the table's own entry, not an equal one
    // elsewhere.
    EXPECT_EQ(&app::soundDefinition(d.sound), &d);
    EXPECT_NO_THROW(windowFor(std::string(d.stem))) << d.stem << " has no length window in this test";
  }
}

TEST(LevelMeter, ReadsKnownSignals) {
  // Each signal holds kSampleRate samples, one second. The 1 kHz and 7 kHz tones lie on either
  // side of kHighBandHz, so the energy share should be near 0 for one and near 1 for the other.
  Signal sine(kSampleRate), quiet(kSampleRate), high(kSampleRate);
  for (std::size_t i = 0; i < sine.size(); ++i) {
    sine[i] = std::sin(2 * 3.14159265358979 * 1000 * static_cast<double>(i) / kSampleRate);
    quiet[i] = 0.1 * sine[i];
    high[i] = std::sin(2 * 3.14159265358979 * 7000 * static_cast<double>(i) / kSampleRate);
  }
  // A full-scale 1 kHz sine is about -3 on the broadcast loudness scale; 20 dB down reads 20 less.
  EXPECT_NEAR(measureLevels(sine).loudnessDb, -3.0, 0.3);
  EXPECT_NEAR(measureLevels(quiet).loudnessDb, -23.0, 0.3);
  EXPECT_NEAR(measureLevels(sine).peakDb, 0.0, 0.01);
  EXPECT_LT(energyShareAbove(sine, kHighBandHz), 0.01);
  EXPECT_GT(energyShareAbove(high, kHighBandHz), 0.9);
  // A sound that is loud only briefly is measured over that part, not its silence.
  Signal burst(kSampleRate, 0.0);
  // A tenth of a second of tone. Averaged over the whole second it would read 10 dB lower, far
  // outside the tolerance.
  std::copy(sine.begin(), sine.begin() + kSampleRate / 10, burst.begin());
  EXPECT_NEAR(measureLevels(burst).loudnessDb, -3.0, 0.5);
}

TEST(Effects, KeepTheirLengthsSoftEdgesAndMatchedLevels) {
  const std::vector<MadeSound> effects = makeSounds(app::SoundKind::Effect);
  // Nine single effects and the thud's ten heights. A sound added to the table needs this count
  // changed and a window in lengthWindows().
  ASSERT_EQ(effects.size(), 19u);
  const double medianLoudness = effectsMedianLoudness(effects);
  for (const MadeSound& e : effects) {
    SCOPED_TRACE(e.stem);
    const LengthWindow window = windowFor(e.stem);
    EXPECT_GE(secondsOf(e.samples.size()), window.shortest);
    EXPECT_LE(secondsOf(e.samples.size()), window.longest);
    EXPECT_LT(edgePeak(e.samples, kEdgeSeconds, false), kEdgeLimit);
    EXPECT_LT(edgePeak(e.samples, kEdgeSeconds, true), kEdgeLimit);
    const Levels levels = measureLevels(e.samples);
    EXPECT_LE(levels.peakDb, kPeakLimitDb);
    // Loudness is judged against the effects' own median, so this holds them to each other and not
    // to a fixed level.
    EXPECT_NEAR(levels.loudnessDb, medianLoudness, kEffectLoudnessSpreadDb);
    EXPECT_LE(energyShareAbove(e.samples, kHighBandHz), kHighShareLimit);
    EXPECT_LT(std::abs(dcOffset(e.samples)), kDcLimit);
  }
}

TEST(Effects, TheLandingThudRisesASemitoneAStep) {
  double previous = 0;
  for (int height = 1; height <= app::kStackHeights; ++height) {
    const MadeSound thud = makeSound(app::soundDefinition(app::Sound::StackThud), height);
    // The body after the contact's puff of noise has died away.
    const double pitch = dominantPitch(thud.samples, samplesFor(0.03), samplesFor(0.08), 100, 400);
    const double expected = 165 * std::pow(2.0, (height - 1) / 12.0);
    EXPECT_NEAR(pitch, expected, expected * 0.03) << "height " << height;
    // A semitone is about 6%, so two neighbours that are each 3% off could meet or even swap. The
    // rise therefore has its own check.
    EXPECT_GT(pitch, previous) << "height " << height;
    previous = pitch;
  }
}

TEST(MusicLoops, AreWholeBeatsJoinAtTheWrapAndPlayUnderTheEffects) {
  const double effectsLoudness = effectsMedianLoudness(makeSounds(app::SoundKind::Effect));
  const std::vector<MadeSound> loops = makeSounds(app::SoundKind::MusicLoop);
  ASSERT_EQ(loops.size(), 2u);
  // Looked up by stem with at(), so a loop without an entry here throws.
  const std::map<std::string, LoopTiming> timings{{"music_home", homeMusicTiming()},
                                                  {"music_dish", dishMusicTiming()}};
  std::vector<double> loudness;
  for (const MadeSound& loop : loops) {
    SCOPED_TRACE(loop.stem);
    const LoopTiming timing = timings.at(loop.stem);
    // A calm tempo, a whole number of samples a beat, and the loop whole bars of it.
    EXPECT_GE(timing.bpm, 80);
    EXPECT_LE(timing.bpm, 110);
    EXPECT_TRUE(timing.beatIsWholeSamples());
    // For example, 24 bars of 4 beats must be exactly 96 times samplesPerBeat(). At 90 beats a
    // minute that lasts 64 seconds, inside the window.
    EXPECT_EQ(loop.samples.size(), timing.samplesPerBeat() * timing.beatsPerBar * timing.bars);
    const LengthWindow window = windowFor(loop.stem);
    EXPECT_GE(secondsOf(loop.samples.size()), window.shortest);
    EXPECT_LE(secondsOf(loop.samples.size()), window.longest);

    const WrapStep wrap = wrapStep(loop.samples);
    EXPECT_LE(wrap.across, wrap.typical);

    const Levels levels = measureLevels(loop.samples);
    EXPECT_LE(levels.peakDb, kPeakLimitDb);
    // The difference is positive when the music is quieter. With effects at -20, the loops must
    // lie between -30 and -24.
    EXPECT_GE(effectsLoudness - levels.loudnessDb, kMusicUnderEffectsMinDb);
    EXPECT_LE(effectsLoudness - levels.loudnessDb, kMusicUnderEffectsMaxDb);
    EXPECT_LE(energyShareAbove(loop.samples, kHighBandHz), kHighShareLimit);
    EXPECT_LT(std::abs(dcOffset(loop.samples)), kDcLimit);
    loudness.push_back(levels.loudnessDb);
  }
  // Both entries exist because the test has already required exactly two loops.
  EXPECT_NEAR(loudness[0], loudness[1], kMusicLoopsSpreadDb);
}

}  // namespace
}  // namespace soundgen::testing
