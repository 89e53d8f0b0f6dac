// The headless audio service: what it records of plays, loops, stops and the pause, and the one
// line and silence for a sound whose file is missing or spoiled.
#include "platform/backends/headless/recording_audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ads_jsonl_lines.h"
#include "support/temp_folder.h"

using namespace pf;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder holding copies of five of the build's sounds, so it can
// delete or spoil a file without touching the assets. The audio service is not made here: a test
// changes the files first and then calls start(), because loading is what reads them.
class RecordingAudioTest : public testing::Test {
 protected:
  RecordingAudioTest() {
    fs::create_directories(folder / "sounds");
    for (const char* name : {"tap_pop", "stack_thud_1", "whoosh_long", "music_home", "music_dish"})
      fs::copy_file(fs::path(COOKING_ASSETS_DIR) / "sounds" / (std::string(name) + ".ogg"),
                    folder / "sounds" / (std::string(name) + ".ogg"));
  }

  // Builds the service, hands it the library and settles, so that a play right after start() finds
  // its sound already in. A test that needs a sound still being read has to emplace and load by
  // itself.
  void start(bool playsMusic = true) {
    audio.emplace(FileAudioDef{&vr.runtime, assetFolder(folder.path()), playsMusic}, log);
    audio->load(SoundLibrary{
        "sounds", ".ogg", {"tap_pop", "stack_thud_1", "whoosh_long"}, {"music_home", "music_dish"}});
    settle();
  }
  // Lets the reads finish and land, as a headless frame does.
  void settle() {
    // The wait comes before the frame: a frame run first could pass while a read is still going,
    // and its result would not have landed when the test goes on.
    vr.runtime.waitForBackgroundWork();
    vr.frame();
  }
  std::vector<nlohmann::json> lines() {
    // The file is read back through a second stream while the log still has it open, so what the
    // log holds in memory must be written out first.
    log.flush();
    std::vector<nlohmann::json> out;
    std::ifstream in(folder / "sounds.jsonl");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  // Shortens each line to the event and what it names, leaving out time, frame, channel and
  // volume. A list is dumped as compact JSON, so a stop that cut one sound reads: stop
  // ["whoosh_long"].
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (auto& l : lines()) {
      std::string e = l["event"].get<std::string>();
      if (l.contains("sound")) e += " " + l["sound"].get<std::string>();
      if (l.contains("sounds")) e += " " + l["sounds"].dump();
      out.push_back(e);
    }
    return out;
  }

  // The order of these members matters. The log's file lies in the folder, so the folder is made
  // first, and the audio, which is given the runtime and the log, comes last and is therefore
  // destroyed before both.
  test_support::TempFolder folder{"recording-audio"};
  test_support::VirtualRuntime vr;
  JsonlLog log{JsonlLogDef{folder / "sounds.jsonl", JsonlLogStart::Fresh}};
  std::optional<RecordingAudio> audio;
};

TEST_F(RecordingAudioTest, APlayIsOneLineWithItsTimeFrameChannelAndVolume) {
  start();
  vr.advanceMs(100);
  audio->playEffect("tap_pop", SoundChannel::Interface, 0.8);
  auto all = lines();
  // Exactly one line also shows that loading the library records nothing by itself.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]["event"], "play");
  EXPECT_EQ(all[0]["sound"], "tap_pop");
  EXPECT_EQ(all[0]["channel"], "interface");
  EXPECT_DOUBLE_EQ(all[0]["volume"].get<double>(), 0.8);
  EXPECT_DOUBLE_EQ(all[0]["timeMs"].get<double>(), vr.clock.nowMs());
  EXPECT_EQ(all[0]["frame"].get<uint64_t>(), vr.runtime.frameNumber());
}

TEST_F(RecordingAudioTest, StoppingAGroupCutsOnlyItsSoundsThatStillSound) {
  start();
  audio->playEffect("whoosh_long", SoundChannel::Dish, 1);  // 0.86 s
  audio->playEffect("tap_pop", SoundChannel::Dish, 1);      // 0.095 s: over by the stop
  audio->playEffect("stack_thud_1", SoundChannel::Interface, 1);
  // At 200 ms the pop (95 ms) is over and the whoosh (860 ms) still sounds. The thud is on the
  // interface channel, so the stop must leave it out whether it sounds or not.
  vr.advanceMs(200);
  audio->stopChannel(SoundChannel::Dish);
  EXPECT_EQ(events().back(), "stop [\"whoosh_long\"]");
}

TEST_F(RecordingAudioTest, MusicChangesOnceAndTheSameLoopAgainChangesNothing) {
  start();
  audio->playMusic("music_home", 0.7);
  audio->playMusic("music_home", 0.7);
  audio->playMusic("music_dish", 0.7);
  audio->stopChannel(SoundChannel::Music);
  // Three lines for four calls: the repeated music_home adds none, and the change to music_dish is
  // one line without a stop for the loop it replaces.
  EXPECT_EQ(events(),
            (std::vector<std::string>{"music music_home", "music music_dish", "stop [\"music_dish\"]"}));
}

TEST_F(RecordingAudioTest, APauseHoldsWhatSoundsDropsWhatIsAskedMeanwhileAndTheResumeGoesOn) {
  start();
  audio->playMusic("music_home", 0.7);
  audio->playEffect("whoosh_long", SoundChannel::Dish, 1);
  vr.advanceMs(300);
  audio->pauseAll();
  audio->playEffect("tap_pop", SoundChannel::Interface, 1);  // in the background: never heard
  audio->playMusic("music_dish", 0.7);                       // takes over at the resume
  // The whoosh had 300 of its 860 ms behind it at the pause. If paused time counted, these 5000 ms
  // would end it and the resume line would name music_home alone.
  vr.advanceMs(5000);                                        // the whoosh is held, not over
  audio->resumeAll();
  // The resume names the loop that was held, and only then does the loop asked for meanwhile get
  // its line. The pop leaves no trace, neither now nor after the resume.
  EXPECT_EQ(events(), (std::vector<std::string>{
                          "music music_home", "play whoosh_long", "pause [\"music_home\",\"whoosh_long\"]",
                          "resume [\"music_home\",\"whoosh_long\"]", "music music_dish"}));
  EXPECT_TRUE(!audio->isPaused());
}

TEST_F(RecordingAudioTest, EffectsOnlyNeverReadsNorRecordsTheLoops) {
  fs::remove(folder / "sounds" / "music_home.ogg");  // would be a line if it were read
  // Capturing starts before start(), since loading is when a missing loop would be complained
  // about.
  testing::internal::CaptureStderr();
  start(false);
  audio->playMusic("music_home", 0.7);
  audio->playEffect("tap_pop", SoundChannel::Interface, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(events(), (std::vector<std::string>{"play tap_pop"}));
}

TEST_F(RecordingAudioTest, AMissingOrSpoiledFileIsOneLineAndSilenceAndTheOthersPlay) {
  fs::remove(folder / "sounds" / "tap_pop.ogg");
  std::string thud;
  {
    std::ifstream in(folder / "sounds" / "stack_thud_1.ogg", std::ios::binary);
    thud.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The bytes were read in a block of their own, so the reading stream is closed before the file
  // is truncated. This unnamed stream closes at the end of the statement, which puts the half file
  // on disk before start() reads it.
  std::ofstream(folder / "sounds" / "stack_thud_1.ogg", std::ios::binary | std::ios::trunc)
      << thud.substr(0, thud.size() / 2);
  testing::internal::CaptureStderr();
  start();
  // Three rounds show that the complaint is made once per file and not once per play: two lines on
  // stderr in all, where a line per failed play would give six.
  for (int i = 0; i < 3; ++i) {
    audio->playEffect("tap_pop", SoundChannel::Interface, 1);
    audio->playEffect("stack_thud_1", SoundChannel::Dish, 1);
    audio->playEffect("whoosh_long", SoundChannel::Dish, 1);
    vr.frame();
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("tap_pop"), std::string::npos) << err;
  EXPECT_NE(err.find("cut short"), std::string::npos) << err;
  EXPECT_EQ(events(), (std::vector<std::string>(3, "play whoosh_long")));
}

TEST_F(RecordingAudioTest, AnEffectAskedForWhileItsFileIsReadPlaysWhenItIsInUnlessThatIsLate) {
  // Made by hand instead of through start(), which would settle and leave no read pending.
  audio.emplace(FileAudioDef{&vr.runtime, assetFolder(folder.path()), true}, log);
  audio->load(SoundLibrary{"sounds", ".ogg", {"tap_pop", "whoosh_long"}, {}});
  audio->playEffect("tap_pop", SoundChannel::Interface, 1);  // still being read
  settle();
  EXPECT_EQ(events(), (std::vector<std::string>{"play tap_pop"}));
  // Asked for long before it could be in: dropped rather than heard late.
  audio->playEffect("stack_thud_1", SoundChannel::Dish, 1);  // not in the library: read now
  // The clock passes the limit by 50 ms before the frame in which the read lands. The thud's file
  // is there and whole, so only its lateness can keep it out of the record.
  vr.clock.advance(kLatePlayLimitMs + 50);
  settle();
  EXPECT_EQ(events(), (std::vector<std::string>{"play tap_pop"}));
}

}  // namespace
