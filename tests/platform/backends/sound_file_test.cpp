// The check every audio backend makes of a sound file before anything plays it, on the build's
// own sounds and on copies spoiled in the ways a file on a device gets spoiled.
#include "platform/backends/local/sound_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

using namespace pf;
namespace fs = std::filesystem;

namespace {

// Returns the file's bytes unchanged, hence the binary mode. A file that cannot be opened gives an
// empty string, which checkOggVorbis refuses, so a missing asset fails the test that uses it.
std::string buildSound(const std::string& name) {
  std::ifstream in(fs::path(COOKING_ASSETS_DIR) / "sounds" / (name + ".ogg"), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SoundFileCheck, TheBuildsSoundsAreWholeWithTheirLengths) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
  };
  // Lengths only have to fall within a range of seconds, while sample rate and channel count must
  // match exactly.
  for (const Case& c : {Case{"tap_pop", 0.06, 0.2}, Case{"stack_thud_10", 0.15, 0.4},
                        Case{"saved_chime", 0.9, 1.6}, Case{"music_home", 60, 70}}) {
    SoundStreamCheck check = checkOggVorbis(buildSound(c.name));
    ASSERT_TRUE(check.isOk()) << c.name << ": " << check.problem;
    EXPECT_EQ(check.info.sampleRate, 22050) << c.name;
    EXPECT_EQ(check.info.channels, 1) << c.name;
    EXPECT_GE(check.info.lengthSeconds, c.minSeconds) << c.name;
    EXPECT_LE(check.info.lengthSeconds, c.maxSeconds) << c.name;
  }
}

TEST(SoundFileCheck, SpoiledFilesAreFoundAndSaySo) {
  const std::string whole = buildSound("saved_chime");
  // Guards the cases below: in a very small file the half cut and the changed byte could fall into
  // the headers and give another problem than the one expected.
  ASSERT_GT(whole.size(), 4000u);
  std::string flipped = whole;
  // XOR with a value other than zero always changes the byte, and the length stays the same, so
  // only a check of the content can find this one.
  flipped[whole.size() / 2] = char(flipped[whole.size() / 2] ^ 0x5A);
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  };
  // The expected words keep three outcomes apart: not a sound file at all, one that ends early,
  // and one whose content is wrong. A single missing byte already counts as ending early, and
  // extra bytes after a complete sound count as damage.
  const Case cases[] = {
      {"empty", "", "not an Ogg Vorbis file"},
      {"text", "this is not a sound at all, just words", "not an Ogg Vorbis file"},
      {"cut in half", whole.substr(0, whole.size() / 2), "cut short"},
      {"last byte missing", whole.substr(0, whole.size() - 1), "cut short"},
      {"a byte changed in the middle", flipped, "damaged"},
      {"another file after its end", whole + whole, "damaged"},
      {"a page header only", whole.substr(0, 27), "not an Ogg Vorbis file"},
  };
  for (const Case& c : cases) {
    SoundStreamCheck check = checkOggVorbis(c.bytes);
    EXPECT_FALSE(check.isOk()) << c.what;
    EXPECT_NE(check.problem.find(c.problem), std::string::npos) << c.what << ": " << check.problem;
  }
}

TEST(SoundFileRead, NamesThatAreNotPlainFileNamesAreRefusedBeforeAnyFileIsOpened) {
  SoundLibrary library{"sounds", ".ogg", {}, {}};
  for (const char* name : {"../document.pkg", "a/b", "", "tap pop", "..", "x\n"}) {
    // The library lists no sounds, so the name alone decides. The message is checked too, because
    // a file that is merely missing would also fail to read.
    SoundFile file = readSoundFile(*assetFolder(COOKING_ASSETS_DIR), library, name);
    EXPECT_FALSE(file.isOk()) << name;
    EXPECT_NE(file.problem.find("not a plain file name"), std::string::npos) << file.problem;
  }
  // The counterpart: a plain name is read from the same library although it is not listed there.
  EXPECT_TRUE(readSoundFile(*assetFolder(COOKING_ASSETS_DIR), library, "tap_pop").isOk());
}

TEST(SoundFileRead, AFolderNamedLikeASoundIsNotRead) {
  test_support::TempFolder folder("sound-file");
  // Makes a directory at the very path where the sound's file would be, so the name passes and the
  // refusal has to come from what is found there.
  fs::create_directories(folder / "sounds" / "tap_pop.ogg");
  SoundLibrary library{"sounds", ".ogg", {}, {}};
  SoundFile file = readSoundFile(*assetFolder(folder.path()), library, "tap_pop");
  EXPECT_FALSE(file.isOk());
  EXPECT_NE(file.problem.find("folder"), std::string::npos) << file.problem;
}

}  // namespace
