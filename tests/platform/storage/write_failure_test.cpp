// What the store and the gallery do when the disk fails a call midway (through the file-system
// seam): the failure is reported, never success; the old file stays whole; no temporary is left.
// And the content is synced before it gets its name, so a crash cannot leave an empty file there.
#include <gtest/gtest.h>

#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/key_value_store.h"
#include "recording_file_system.h"
#include "support/file_helpers.h"

using namespace pf;
namespace fs = std::filesystem;
using test_support::entriesIn;
using test_support::FileCall;
using test_support::readFile;
using test_support::RecordingFileSystem;
using test_support::TempFolder;

namespace {

std::string temporaryIn(const RecordingFileSystem& files) {
  for (auto& r : files.records())
    if (r.call == FileCall::Open && fs::path(r.path).filename().string().starts_with(".tmp-")) return r.path;
  return {};
}

class StoreWriteFailure : public testing::TestWithParam<FileCall> {};

TEST_P(StoreWriteFailure, KeepsTheOldFileAndReportsIt) {
  TempFolder folder;
  RecordingFileSystem files;
  KeyValueStores stores({folder.path(), &files});
  KeyValueStore& store = stores.open("permission");
  store.set("request", false);
  ASSERT_TRUE(store.flush());
  const std::string before = readFile(store.filePath());

  store.set("request", true);
  files.failEvery(GetParam());
  testing::internal::CaptureStderr();
  ServiceStatus flushed = store.flush();
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(flushed) << "a failed write is never reported as done";
  EXPECT_NE(report.find("store \"permission\""), std::string::npos) << report;
  EXPECT_TRUE(store.hasUnflushedChanges());
  EXPECT_EQ(readFile(store.filePath()), before);
  EXPECT_EQ(entriesIn(folder.path()), (std::set<std::string>{"permission.json"})) << "no temporary is left";
}

std::string callName(const testing::TestParamInfo<FileCall>& call) {
  const char* names[] = {"Open", "Write",    "Sync",  "Close", "Rename", "RenameNoReplace",
                         "Link", "LinkOpen", "Unlink"};
  return names[static_cast<int>(call.param)];
}

INSTANTIATE_TEST_SUITE_P(Calls, StoreWriteFailure,
                         testing::Values(FileCall::Open, FileCall::Write, FileCall::Sync, FileCall::Close,
                                         FileCall::Rename),
                         callName);

TEST(StoreWrite, SyncsTheContentBeforeGivingItTheName) {
  TempFolder folder;
  RecordingFileSystem files;
  KeyValueStores stores({folder.path(), &files});
  KeyValueStore& store = stores.open("permission");
  store.set("request", true);
  ASSERT_TRUE(store.flush());
  const std::string temp = temporaryIn(files);
  ASSERT_FALSE(temp.empty());
  const int synced = files.firstIndexOf(FileCall::Sync, temp);
  const int renamed = files.firstIndexOf(FileCall::Rename, temp);
  ASSERT_GE(synced, 0) << "the content is synced";
  ASSERT_GE(renamed, 0);
  EXPECT_LT(synced, renamed) << "before the rename";
  EXPECT_GE(files.firstIndexOf(FileCall::Sync, folder.path().string()), renamed) << "then the folder";
}

// A damaged store that cannot be set aside (the folder refuses new names) stays where it is, and
// this run's flushes do not replace it.
TEST(StoreWrite, ADamagedFileThatCannotBeSetAsideIsNotReplaced) {
  TempFolder folder;
  test_support::writeFile(folder.path() / "permission.json", "{\"request\": tr");
  RecordingFileSystem files;
  files.failEvery(FileCall::Link, EACCES);
  testing::internal::CaptureStderr();
  KeyValueStores stores({folder.path(), &files});
  KeyValueStore& store = stores.open("permission");
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("left as it is"), std::string::npos) << report;
  EXPECT_TRUE(store.keys().empty());
  store.set("request", true);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.flush());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(readFile(folder.path() / "permission.json"), "{\"request\": tr");
  EXPECT_EQ(entriesIn(folder.path()), (std::set<std::string>{"permission.json"}));
}

class GalleryWrite : public testing::Test {
 protected:
  FolderCameraRollDef def() {
    FolderCameraRollDef d{.galleryFolder = folder.path() / "gallery",
                          .startPermission = PermissionStatus::Granted};
    d.wallClock = [] { return std::time_t(1714566896); };
    d.fileSystem = &files;
    return d;
  }
  void save(CameraRoll& roll) {
    Connection completing =
        roll.onAddComplete.subscribe(this, [this](const fs::path& p) { saved.push_back(p); });
    Connection failing =
        roll.onAddFailed.subscribe(this, [this](const std::string& why) { failures.push_back(why); });
    roll.addBitmap(BitmapData(64, 64, 0xFF336699));
    runtime.waitForBackgroundWork();
    runtime.runFrame();
  }
  TempFolder folder;
  RecordingFileSystem files;
  Stage stage{100, 100};
  VirtualClock clock;
  Runtime runtime{stage, clock};
  std::vector<fs::path> saved;
  std::vector<std::string> failures;
};

class GalleryWriteFailure : public GalleryWrite, public testing::WithParamInterface<FileCall> {};

TEST_P(GalleryWriteFailure, LeavesNoPictureAndReportsIt) {
  HeadlessCameraRoll roll(runtime, def());
  files.failEvery(GetParam());
  testing::internal::CaptureStderr();
  save(roll);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(saved.empty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(entriesIn(folder.path() / "gallery").empty()) << "neither the picture nor its temporary";
}

// (A picture written to an unnamed file is closed only once it has its name and is on the device,
// so a failing close changes nothing there.)
INSTANTIATE_TEST_SUITE_P(Calls, GalleryWriteFailure,
                         testing::Values(FileCall::Open, FileCall::Write, FileCall::Sync, FileCall::LinkOpen),
                         callName);

TEST_F(GalleryWrite, SyncsThePictureBeforeGivingItItsName) {
  HeadlessCameraRoll roll(runtime, def());
  save(roll);
  ASSERT_EQ(saved.size(), 1u);
  const int synced = files.firstIndexOfWritten(FileCall::Sync);
  // Named from an unnamed file (O_TMPFILE) where the file system has them, else by a hard link.
  int named = files.firstIndexOfWritten(FileCall::LinkOpen);
  if (named < 0) named = files.firstIndexOfWritten(FileCall::Link);
  ASSERT_GE(synced, 0) << "the picture is synced";
  ASSERT_GE(named, 0);
  EXPECT_LT(synced, named) << "before it is named";
}

}  // namespace
