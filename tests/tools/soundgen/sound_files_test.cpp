// The files the build wrote into its assets folder: exactly the table's, each valid Ogg Vorbis that
// decodes to the sound as made (same length, within the limits), and each the very bytes the
// generator makes now (the output is deterministic, and the build's files are current).
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "catalogue/sound_catalogue.h"
#include "sound_measures.h"
#include "tools/soundgen/sound_set.h"

namespace fs = std::filesystem;

namespace soundgen::testing {
namespace {

const fs::path kFolder = fs::path(COOKING_ASSETS_DIR) / app::kSoundFolder;

fs::path fileOf(const std::string& stem) {
  return kFolder / (stem + std::string(app::kSoundExtension));
}

// A file that cannot be opened gives an empty string, so a missing sound shows up as a failed
// comparison and not as an exception.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Decoded {
  bool opened = false;
  int channels = 0;
  long rate = 0;
  Signal samples;
  std::vector<std::string> tags;
};

// Keeps the first channel only; the caller checks that there is just one. When the file does not
// open, the result keeps its defaults with `opened` false.
Decoded decode(const fs::path& file) {
  Decoded out;
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return out;
  out.opened = true;
  const vorbis_info* info = ov_info(&vf, -1);
  out.channels = info->channels;
  out.rate = info->rate;
  const vorbis_comment* comment = ov_comment(&vf, -1);
  for (int i = 0; i < comment->comments; ++i) out.tags.emplace_back(comment->user_comments[i]);
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    // Zero is the end of the stream and a negative number an error. Both stop the loop, so a
    // damaged file comes out short and the caller's length check catches it.
    if (n <= 0) break;
    out.samples.insert(out.samples.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&vf);
  return out;
}

std::vector<MadeSound> everySound() {
  std::vector<MadeSound> all = makeSounds(app::SoundKind::Effect);
  std::vector<MadeSound> music = makeSounds(app::SoundKind::MusicLoop);
  std::move(music.begin(), music.end(), std::back_inserter(all));
  return all;
}

// The decoded sound against the one made: the coding error's level under the sound's, in dB.
double codingSnrDb(const Signal& made, const Signal& decoded) {
  // Only the length both signals share is compared, so the caller checks first that the sizes
  // match. Error energy of a hundredth of the signal's gives 10 * log10(100) = 20 dB. The floor of
  // 1e-24 avoids a division by zero when the two are identical.
  double signal = 0, error = 0;
  for (std::size_t i = 0; i < made.size() && i < decoded.size(); ++i) {
    signal += made[i] * made[i];
    error += (made[i] - decoded[i]) * (made[i] - decoded[i]);
  }
  return 10 * std::log10(signal / std::max(error, 1e-24));
}

TEST(SoundFiles, AreExactlyTheTablesFiles) {
  // Comparing whole sets catches both a missing file and a leftover one that the table no longer
  // names. Variants count from 1.
  std::set<std::string> expected, found;
  for (const app::SoundDefinition& d : app::kSounds)
    for (int v = 1; v <= d.variants; ++v)
      expected.insert(app::soundFileStem(d, v) + std::string(app::kSoundExtension));
  for (const fs::directory_entry& entry : fs::directory_iterator(kFolder))
    found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);
}

TEST(SoundFiles, DecodeToTheSoundsMadeWithinTheirLimits) {
  for (const MadeSound& made : everySound()) {
    SCOPED_TRACE(made.stem);
    const Decoded file = decode(fileOf(made.stem));
    // Without an opened file the checks below have no samples to measure, so the test ends here.
    ASSERT_TRUE(file.opened) << "not Ogg Vorbis";
    EXPECT_EQ(file.channels, 1);
    EXPECT_EQ(file.rate, kSampleRate);
    ASSERT_EQ(file.samples.size(), made.samples.size());
    // More than 10 dB means the sound holds over ten times the energy of the coding error.
    EXPECT_GT(codingSnrDb(made.samples, file.samples), 10.0);
    EXPECT_LE(measureLevels(file.samples).peakDb, kPeakLimitDb);
    EXPECT_NE(std::find(file.tags.begin(), file.tags.end(), "TITLE=" + made.stem), file.tags.end());
    if (made.kind == app::SoundKind::Effect) {
      EXPECT_LT(edgePeak(file.samples, kEdgeSeconds, false), kEdgeLimit);
      EXPECT_LT(edgePeak(file.samples, kEdgeSeconds, true), kEdgeLimit);
    } else {
      // A loop has no silent edges to check, since its end runs straight into its start. The step
      // across that join must be no larger than the loop's own large steps.
      const WrapStep wrap = wrapStep(file.samples);
      EXPECT_LE(wrap.across, wrap.typical);
      // The loop tags count in samples, so the length must be that of the whole sound, with the
      // start at 0.
      const std::string length = "LOOPLENGTH=" + std::to_string(made.samples.size());
      EXPECT_NE(std::find(file.tags.begin(), file.tags.end(), "LOOPSTART=0"), file.tags.end());
      EXPECT_NE(std::find(file.tags.begin(), file.tags.end(), length), file.tags.end());
    }
  }
}

TEST(SoundFiles, AreTheBytesTheGeneratorMakes) {
  for (const MadeSound& made : everySound()) {
    const std::string bytes = encodeSound(made);
    EXPECT_EQ(readBytes(fileOf(made.stem)), bytes) << made.stem;
    // Encoding twice in one run also catches output that depends on state left by the first call.
    EXPECT_EQ(encodeSound(made), bytes) << made.stem << " encodes differently a second time";
  }
}

}  // namespace
}  // namespace soundgen::testing
