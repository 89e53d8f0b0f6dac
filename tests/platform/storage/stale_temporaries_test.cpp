// A kill during a save or a store flush leaves the temporary file behind; the next start removes
// such files, and only them: the app's own naming, a process that is gone, its own folders.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/key_value_store.h"
#include "support/file_helpers.h"

using namespace pf;
namespace fs = std::filesystem;
using test_support::entriesIn;
using test_support::TempFolder;
using test_support::writeFile;

namespace {

// The id of a process that has ended (and been reaped): nothing runs under it now.
pid_t endedProcessId() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// What a killed writer leaves, and what looks like it but must stay. Returns the names that stay.
std::set<std::string> plantLeftovers(const fs::path& folder) {
  fs::create_directories(folder);
  const std::string dead = std::to_string(endedProcessId());
  const std::string alive = std::to_string(::getpid());
  writeFile(folder / (".tmp-" + dead + "-0"), std::string(4096, 'x'));  // a partial picture
  writeFile(folder / (".tmp-" + dead + "-17"), "{\"requ");              // a partial store
  std::set<std::string> kept = {
      ".tmp-" + alive + "-3",  // a write of a process still running
      ".tmp-" + dead + "-x",   // not the app's naming
      "notes.tmp",
      "cooking-20240501-120000-001.png",
      ".tmp-" + dead + "-5",  // a folder of that name is not a temporary
      ".tmp-" + dead + "-6",  // nor is a link
  };
  writeFile(folder / (".tmp-" + alive + "-3"), "in flight");
  writeFile(folder / (".tmp-" + dead + "-x"), "someone else's");
  writeFile(folder / "notes.tmp", "keep");
  writeFile(folder / "cooking-20240501-120000-001.png", "a picture");
  fs::create_directories(folder / (".tmp-" + dead + "-5"));
  fs::create_symlink(folder / "notes.tmp", folder / (".tmp-" + dead + "-6"));
  return kept;
}

TEST(StaleTemporaries, OpeningTheStoresRemovesTheOnesInTheStoresFolder) {
  TempFolder folder;
  const auto kept = plantLeftovers(folder.path() / "stores");
  const auto beside = plantLeftovers(folder.path() / "elsewhere");
  KeyValueStores stores({folder.path() / "stores"});
  EXPECT_EQ(entriesIn(folder.path() / "stores"), kept);
  EXPECT_EQ(entriesIn(folder.path() / "elsewhere").size(), beside.size() + 2)
      << "other folders are not touched";
}

TEST(StaleTemporaries, TheCameraRollRemovesTheOnesInTheGalleryAndDeviceFolders) {
  TempFolder folder;
  const auto keptInGallery = plantLeftovers(folder.path() / "gallery");
  const auto keptInDevice = plantLeftovers(folder.path() / "device");
  Stage stage(100, 100);
  VirtualClock clock;
  Runtime runtime(stage, clock);
  FolderCameraRollDef def;
  def.galleryFolder = folder.path() / "gallery";
  def.permissionFile = folder.path() / "device" / "permissions.json";
  HeadlessCameraRoll roll(runtime, def);
  EXPECT_EQ(entriesIn(folder.path() / "gallery"), keptInGallery);
  EXPECT_EQ(entriesIn(folder.path() / "device"), keptInDevice);
}

}  // namespace
