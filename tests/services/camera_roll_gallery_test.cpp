/*
 * Saves bitmaps through a headless camera roll into a temporary gallery folder, then compares what
 * is in the folder with what the roll reported. A save passes through three stages: addBitmap
 * accepts the picture, background work writes the file, and a runtime frame brings the outcome to
 * the subscribers. The fixture gathers the outcomes in two lists, so a test subscribes before
 * adding and finishes the background work before checking them. A fixed wall clock makes the file
 * names predictable.
 */
#include <gtest/gtest.h>

#include <regex>

#include "file_helpers.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/services/gallery_writer.h"
#include "platform/services/headless_camera_roll.h"
#include "png_encoder_decode.h"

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
  // The fixed seed gives the same noise on every run, and unsigned arithmetic wraps at 32 bits by
  // definition. At 600 by 600 the raw pixels come to 1,440,000 bytes.
  for (auto& p : bmp.pixels()) p = (seed = seed * 1664525u + 1013904223u);
  return bmp;
}

class CameraRollGallery : public testing::Test {
 protected:
  CameraRollDef def(PermissionStatus start = PermissionStatus::Granted) {
    CameraRollDef d{gallery(), {}, start};
    d.wallClock = [] { return kSavedAt; };
    return d;
  }
  fs::path gallery() const { return folder.path() / "gallery"; }
  void recordResults(CameraRoll& roll) {
    roll.onAddComplete.subscribe(this, [this](const fs::path& p) { saved.push_back(p); });
    roll.onAddFailed.subscribe(this, [this](const std::string& why) { failures.push_back(why); });
  }
  // The order matters: waiting lets the write end, and the frame after it delivers the result. A
  // frame run first could find nothing to deliver.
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
};

TEST_F(CameraRollGallery, SavesThePictureAsAPngWithItsStraightColours) {
  HeadlessCameraRoll roll(runtime, def());
  recordResults(roll);
  BitmapData picture(750, 1000, 0x80FF9900);
  picture.fillRect({100, 100, 50, 50}, 0xFF336699);
  roll.addBitmap(picture);
  picture.fill(0);  // the copy was taken at the call
  EXPECT_EQ(roll.pendingAdds(), 1);
  finishBackgroundWork();

  ASSERT_EQ(saved.size(), 1u) << (failures.empty() ? "" : failures[0]);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(roll.pendingAdds(), 0);
  EXPECT_EQ(saved[0], gallery() / galleryFileName(kSavedAt, 0));
  EXPECT_EQ(entriesIn(gallery()), (std::set<std::string>{saved[0].filename().string()}));
  auto decoded = test_support::decodePng(readFile(saved[0]));
  ASSERT_TRUE(decoded.isDecoded);
  EXPECT_EQ(decoded.widthPx, 750);
  // Straight alpha keeps red at 255; premultiplied by 128/255 it would be stored as 128.
  EXPECT_EQ(decoded.argb[0], 0x80FF9900u);  // (255, 153, 0, 128)
  EXPECT_EQ(decoded.argb[120 * 750 + 120], 0xFF336699u);
}

TEST_F(CameraRollGallery, NeverOverwritesAPicture) {
  fs::create_directories(gallery());
  const fs::path existing = gallery() / galleryFileName(kSavedAt, 0);
  test_support::writeFile(existing, "an earlier picture");
  HeadlessCameraRoll roll(runtime, def());
  recordResults(roll);
  // Both adds carry the same second and are queued before either is waited for; with 001 taken
  // they must end up as 002 and 003.
  roll.addBitmap(BitmapData(8, 8, 0xFF00FF00));
  roll.addBitmap(BitmapData(8, 8, 0xFF0000FF));
  finishBackgroundWork();

  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(readFile(existing), "an earlier picture");
  EXPECT_EQ(entriesIn(gallery()),
            (std::set<std::string>{galleryFileName(kSavedAt, 0), galleryFileName(kSavedAt, 1),
                                   galleryFileName(kSavedAt, 2)}));
  EXPECT_TRUE(std::regex_match(galleryFileName(kSavedAt, 0), std::regex(R"(cooking-\d{8}-\d{6}-001\.png)")));
}

// How a save can fail; each leaves no file of the picture and reports failure, never success.
enum class Failure { GalleryIsAFile, DiskFull, NotGranted, NotSupported };

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class FailedGallerySave : public CameraRollGallery, public testing::WithParamInterface<Failure> {};

TEST_P(FailedGallerySave, LeavesNoFileAndReportsFailure) {
  CameraRollDef d =
      def(GetParam() == Failure::NotGranted ? PermissionStatus::Denied : PermissionStatus::Granted);
  if (GetParam() == Failure::NotSupported) d.isAddSupported = false;
  if (GetParam() == Failure::GalleryIsAFile) test_support::writeFile(gallery(), "not a folder");
  HeadlessCameraRoll roll(runtime, d);
  recordResults(roll);
  // Taken before the disk-full case creates its gallery, so that case lists the gallery itself
  // instead. In the others, a gallery folder created by the failed save would show up as a
  // difference.
  const auto before = entriesIn(folder.path());
  const bool isDiskFull = GetParam() == Failure::DiskFull;
  if (isDiskFull) fs::create_directories(gallery());
  roll.addBitmap(noisyPicture(600, 600));
  EXPECT_TRUE(failures.empty()) << "never inside the call";
  {
    // The limit holds for the whole process, so it is lifted before the frame and the checks. The
    // optional lets one case keep it for exactly this block.
    std::optional<FileSizeLimit> diskFull;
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
    EXPECT_EQ(entriesIn(folder.path()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedGallerySave,
                         testing::Values(Failure::GalleryIsAFile, Failure::DiskFull, Failure::NotGranted,
                                         Failure::NotSupported));

TEST_F(CameraRollGallery, APictureStillSavesWhenTheCameraRollGoesFirst) {
  {
    HeadlessCameraRoll roll(runtime, def());
    recordResults(roll);
    roll.addBitmap(BitmapData(16, 16, 0xFFFFFFFF));
  }
  // The runtime outlives the roll, so the queued write still runs to its end.
  finishBackgroundWork();
  EXPECT_TRUE(saved.empty()) << "no signal from a destroyed object";
  EXPECT_EQ(entriesIn(gallery()).size(), 1u);
}

}  // namespace
