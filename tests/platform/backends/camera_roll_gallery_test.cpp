/*
 * Saves pictures into a gallery folder through the headless camera roll, both as bitmaps to encode
 * and as finished PNG bytes, and checks the files and the reports. An add returns at once, the
 * work is done in the background, and a later frame delivers the outcome through the signals and,
 * for addPng(), also through the callback given with it. The tests therefore wait for the
 * background work and then run a frame before they look at results. A fixed wall clock makes the
 * file names predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/codec/png_row_encoder.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/gallery_writer.h"
#include "support/file_helpers.h"
#include "support/png_encoder_decode.h"

using namespace pf;
namespace fs = std::filesystem;
using test_support::entriesIn;
using test_support::FileSizeLimit;
using test_support::readFile;
using test_support::TempFolder;

namespace {

constexpr std::time_t kSavedAt = 1714566896;  // a fixed moment names the pictures

// Noise compresses badly, so its PNG is far larger than the file-size limits used below.
BitmapData noisyPicture(int width, int height) {
  BitmapData bmp(width, height);
  uint32_t seed = 7;
  // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same picture on every run;
  // the first pixel is 7 * 1664525 + 1013904223 = 1025555898.
  for (auto& p : bmp.pixels()) p = (seed = seed * 1664525u + 1013904223u);
  return bmp;
}

class CameraRollGallery : public testing::Test {
 protected:
  FolderCameraRollDef def(PermissionStatus start = PermissionStatus::Granted) {
    FolderCameraRollDef d{.galleryFolder = gallery(), .startPermission = start};
    // With the clock held still, all saves of a test fall in the same second and their names
    // differ only by number.
    d.wallClock = [] { return kSavedAt; };
    return d;
  }
  fs::path gallery() const { return folder.path() / "gallery"; }
  // The signals append to the fixture's lists. The connections are declared after those lists, so
  // they are destroyed before them.
  void recordResults(CameraRoll& roll) {
    recording += roll.onAddComplete.subscribe(this, [this](const fs::path& p) { saved.push_back(p); });
    recording +=
        roll.onAddFailed.subscribe(this, [this](const std::string& why) { failures.push_back(why); });
  }
  // The order matters: the frame delivers what the worker has finished, so running it before the
  // wait could leave a result undelivered.
  void finishBackgroundWork() {
    runtime.waitForBackgroundWork();
    runtime.runFrame();
  }
  TempFolder folder;
  Stage stage{1080, 1920};
  VirtualClock clock;
  Runtime runtime{stage, clock};
  std::vector<fs::path> saved;
  std::vector<std::string> failures;
  Connections recording;
};

TEST_F(CameraRollGallery, SavesThePictureAsAPngWithItsStraightColours) {
  HeadlessCameraRoll roll(runtime, def());
  recordResults(roll);
  BitmapData picture(750, 1000, 0x80FF9900);
  // A half-transparent ground with an opaque square on it, so that the checks below cover a colour
  // that premultiplying would change as well as one it would not.
  picture.fillRect({100, 100, 50, 50}, 0xFF336699);
  roll.addBitmap(picture);
  picture.fill(0);  // the copy was taken at the call
  EXPECT_EQ(roll.pendingAdds(), 1);
  finishBackgroundWork();

  ASSERT_EQ(saved.size(), 1u) << (failures.empty() ? "" : failures[0]);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(roll.pendingAdds(), 0);
  EXPECT_EQ(saved[0], gallery() / galleryFileName(kSavedAt, 0));
  // The picture is the only entry, so no temporary file was left beside it.
  EXPECT_EQ(entriesIn(gallery()), (std::set<std::string>{saved[0].filename().string()}));
  auto decoded = test_support::decodePng(readFile(saved[0]));
  ASSERT_TRUE(decoded.isDecoded);
  EXPECT_EQ(decoded.widthPx, 750);
  EXPECT_EQ(decoded.argb[0], 0x80FF9900u);  // (255, 153, 0, 128)
  // Row 120, column 120 lies inside the square, which covers 100 to 149 both ways; its index is
  // 120 * 750 + 120 = 90120.
  EXPECT_EQ(decoded.argb[120 * 750 + 120], 0xFF336699u);
}

TEST_F(CameraRollGallery, NeverOverwritesAPicture) {
  fs::create_directories(gallery());
  // This file takes the name of sequence 0 for the fixed second, so the two new pictures must move
  // on to 1 and 2.
  const fs::path existing = gallery() / galleryFileName(kSavedAt, 0);
  test_support::writeFile(existing, "an earlier picture");
  HeadlessCameraRoll roll(runtime, def());
  recordResults(roll);
  roll.addBitmap(BitmapData(8, 8, 0xFF00FF00));
  roll.addBitmap(BitmapData(8, 8, 0xFF0000FF));
  finishBackgroundWork();

  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(readFile(existing), "an earlier picture");
  EXPECT_EQ(entriesIn(gallery()),
            (std::set<std::string>{galleryFileName(kSavedAt, 0), galleryFileName(kSavedAt, 1),
                                   galleryFileName(kSavedAt, 2)}));
  // The printed number is one above the sequence and padded to five digits: sequence 0 gives
  // 00001.
  EXPECT_TRUE(
      std::regex_match(galleryFileName(kSavedAt, 0), std::regex(R"(cooking-\d{8}-\d{6}-00001\.png)")));
}

// Names sort (as plain text, the way a file list sorts them) in the order the pictures were saved:
// a later second sorts later, and so does every later picture of one second, the thousandth and
// the ten-thousandth among them (a picture's number once grew a digit and sorted first).
TEST(GalleryFileNames, SortInTheOrderThePicturesWereSaved) {
  std::vector<std::string> names;
  // Sequences up to 9999 print as 10000 at most, which still fits five digits. Two neighbouring
  // seconds also cover the step from the last picture of one to the first of the next.
  for (std::time_t second : {kSavedAt, kSavedAt + 1})
    for (int sequence = 0; sequence < 10000; ++sequence) names.push_back(galleryFileName(second, sequence));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // is_sorted accepts equal neighbours, so the set is what shows that all 20000 names differ.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

// How a save can fail; each leaves no file of the picture and reports failure, never success.
enum class Failure { GalleryIsAFile, DiskFull, NotGranted, NotSupported };
// Indexed by the value of Failure, so the order here must follow the enum.
const char* const kFailureNames[] = {"GalleryIsAFile", "DiskFull", "NotGranted", "NotSupported"};
// GoogleTest finds this overload by the argument's type and prints the cause by name instead of as
// raw bytes.
void PrintTo(Failure f, std::ostream* os) {
  *os << kFailureNames[static_cast<int>(f)];
}

class FailedGallerySave : public CameraRollGallery, public testing::WithParamInterface<Failure> {};

TEST_P(FailedGallerySave, LeavesNoFileAndReportsFailure) {
  FolderCameraRollDef d =
      def(GetParam() == Failure::NotGranted ? PermissionStatus::Denied : PermissionStatus::Granted);
  if (GetParam() == Failure::NotSupported) d.isAddSupported = false;
  if (GetParam() == Failure::GalleryIsAFile) test_support::writeFile(gallery(), "not a folder");
  HeadlessCameraRoll roll(runtime, d);
  recordResults(roll);
  // Taken after the file that blocks the gallery is in place, so that file counts as there before
  // and must be the only thing there afterwards.
  const auto before = entriesIn(folder.path());
  const bool isDiskFull = GetParam() == Failure::DiskFull;
  // The folder exists beforehand, so the check at the end can list it and find it empty.
  if (isDiskFull) fs::create_directories(gallery());
  roll.addBitmap(noisyPicture(600, 600));
  EXPECT_TRUE(failures.empty()) << "never inside the call";
  {
    // Optional, so that only the disk-full run is limited; the limit ends with this scope, before
    // the frame that reports the failure.
    std::optional<FileSizeLimit> diskFull;
    // The picture holds 600 * 600 * 4 = 1440000 bytes of noise, far more than the 262144 allowed
    // even when compressed.
    if (isDiskFull) diskFull.emplace(256 * 1024);
    runtime.waitForBackgroundWork();
  }
  runtime.runFrame();

  EXPECT_TRUE(saved.empty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(failures[0].empty());
  EXPECT_EQ(roll.pendingAdds(), 0);
  if (isDiskFull) {
    EXPECT_TRUE(entriesIn(gallery()).empty()) << "neither the picture nor its temporary file remains";
  } else {
    // The other causes stop the save before it changes anything, so the whole folder must look as
    // it did.
    EXPECT_EQ(entriesIn(folder.path()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedGallerySave,
                         testing::Values(Failure::GalleryIsAFile, Failure::DiskFull, Failure::NotGranted,
                                         Failure::NotSupported),
                         [](const auto& f) { return std::string(kFailureNames[static_cast<int>(f.param)]); });

// What the sliced encoder hands over: a whole PNG file.
std::vector<uint8_t> pngOf(const BitmapData& picture) {
  std::vector<uint8_t> png;
  // The encoder hands over its output piece by piece, and appending the pieces in order gives the
  // whole file.
  encodePng(picture.pixels().data(), {picture.width(), picture.height()}, [&](const uint8_t* d, size_t n) {
    png.insert(png.end(), d, d + n);
    return true;
  });
  return png;
}

TEST_F(CameraRollGallery, EncodedPicturesAreSavedByteForByteAndTheirAddIsAnswered) {
  HeadlessCameraRoll roll(runtime, def());
  recordResults(roll);
  BitmapData picture(750, 1000, 0x80FF9900);
  picture.fillRect({10, 20, 30, 40}, 0xFF2266AA);
  const std::vector<uint8_t> png = pngOf(picture);
  std::vector<GalleryAddOutcome> outcomes;
  // The callback answers this one add, while onAddComplete tells of every save; the checks below
  // need both, and both must name the same path.
  roll.addPng(png, [&](const GalleryAddOutcome& o) { outcomes.push_back(o); });
  EXPECT_TRUE(outcomes.empty()) << "never inside the call";
  finishBackgroundWork();

  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].isSaved) << outcomes[0].reason;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(outcomes[0].where, saved[0].string());
  const std::string bytes = readFile(saved[0]);
  // Equal bytes show that the PNG was written as given and not decoded and encoded again.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), png) << "not encoded a second time";
  EXPECT_EQ(entriesIn(gallery()), (std::set<std::string>{saved[0].filename().string()}));
}

TEST_F(CameraRollGallery, BytesThatAreNotAPngAreRefusedWithoutAFile) {
  HeadlessCameraRoll roll(runtime, def());
  recordResults(roll);
  std::vector<GalleryAddOutcome> outcomes;
  auto record = [&](const GalleryAddOutcome& o) { outcomes.push_back(o); };
  std::vector<uint8_t> truncated = pngOf(BitmapData(4, 4, 0xFFFFFFFF));
  // 20 bytes end inside the header chunk: 8 of signature, 8 of chunk length and type, then the
  // width but not the height.
  truncated.resize(20);
  for (auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>(64, 'x'), truncated})
    roll.addPng(bytes, record);
  finishBackgroundWork();
  ASSERT_EQ(outcomes.size(), 3u);
  for (auto& o : outcomes) {
    EXPECT_FALSE(o.isSaved);
    EXPECT_FALSE(o.reason.empty());
  }
  // Refusals are reported on the signal as well as to each add's callback.
  EXPECT_EQ(failures.size(), 3u);
  // The folder itself was never created, so the bytes are refused before anything is prepared on
  // disk.
  EXPECT_FALSE(fs::exists(gallery()));
}

TEST_F(CameraRollGallery, AFullDiskAnswersTheAddAsNotSavedAndLeavesNothing) {
  HeadlessCameraRoll roll(runtime, def());
  fs::create_directories(gallery());
  std::vector<GalleryAddOutcome> outcomes;
  const std::vector<uint8_t> png = pngOf(noisyPicture(600, 600));
  {
    // Set before the add: the write starts on a worker at once.
    FileSizeLimit diskFull(256 * 1024);
    roll.addPng(png, [&](const GalleryAddOutcome& o) { outcomes.push_back(o); });
    // Waiting inside the scope keeps the limit in force until the write has ended.
    runtime.waitForBackgroundWork();
  }
  runtime.runFrame();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].isSaved);
  EXPECT_TRUE(entriesIn(gallery()).empty());
}

TEST_F(CameraRollGallery, APictureStillSavesWhenTheCameraRollGoesFirst) {
  {
    HeadlessCameraRoll roll(runtime, def());
    recordResults(roll);
    roll.addBitmap(BitmapData(16, 16, 0xFFFFFFFF));
  }
  // The roll is gone by now, but the runtime still runs the write it began: the file arrives
  // although nobody is told.
  finishBackgroundWork();
  EXPECT_TRUE(saved.empty()) << "no signal from a destroyed object";
  EXPECT_EQ(entriesIn(gallery()).size(), 1u);
}

}  // namespace
