/*
 * Checks that a store, or a new file such as a picture, appears in its folder whole or not at all.
 * Where a test needs a next run, it builds a second KeyValueStores on the same folder, which knows
 * only what was flushed. Failures are real: a file size limit cuts a flush short, and a child
 * process is killed while it writes. Folders are compared by their list of entries, so a leftover
 * temporary file fails a test just as a missing file does.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/atomic_file.h"
#include "platform/storage/key_value_store.h"
#include "support/file_helpers.h"

using namespace pf;
using test_support::entriesIn;
using test_support::FileSizeLimit;
using test_support::readFile;
using test_support::TempFolder;

namespace {

TEST(KeyValueStore, KeepsValuesBetweenRunsOnceFlushed) {
  TempFolder folder;
  {
    KeyValueStores stores({folder.path()});
    KeyValueStore& store = stores.open("permission");
    store.set("request", true);
    store.set("detail", {{"count", 3}, {"names", {"a", "b"}}});
    EXPECT_TRUE(store.hasUnflushedChanges());
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.hasUnflushedChanges());
    EXPECT_EQ(&stores.open("permission"), &store) << "one object per name";
  }
  KeyValueStores nextRun({folder.path()});
  KeyValueStore& store = nextRun.open("permission");
  // Must stop the test on failure: find() gives null for an absent key, and the next lines
  // dereference its result.
  ASSERT_TRUE(store.has("request"));
  EXPECT_EQ(*store.find("request"), true);
  EXPECT_EQ((*store.find("detail"))["names"][1], "b");
  EXPECT_EQ(store.find("absent"), nullptr);
}

TEST(KeyValueStore, WritesNothingUntilFlushed) {
  TempFolder folder;
  KeyValueStores stores({folder.path() / "stores"});
  KeyValueStore& store = stores.open("permission");
  store.set("request", true);
  EXPECT_FALSE(std::filesystem::exists(store.filePath()));
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(entriesIn(folder.path() / "stores"), (std::set<std::string>{"permission.json"}))
      << "no temporary file is left";
}

TEST(KeyValueStore, AFailedFlushKeepsTheOldFileWholeAndLeavesNoTemporaryFile) {
  TempFolder folder;
  KeyValueStores stores({folder.path()});
  KeyValueStore& store = stores.open("permission");
  store.set("request", true);
  ASSERT_TRUE(store.flush());
  const std::string before = readFile(store.filePath());

  store.set("big", std::string(1 << 20, 'x'));
  ServiceStatus flushed;
  {
    // The value is 1,048,576 bytes and the limit 262,144, so at most a quarter of it fits. The
    // limit lasts only for this block, which lets the later flush succeed.
    FileSizeLimit diskFull(256 * 1024);  // the new content stops part-way through
    flushed = store.flush();
  }
  EXPECT_FALSE(flushed);
  EXPECT_FALSE(flushed.message.empty());
  // The failed flush must leave the changes marked as pending, because the retry below does not
  // set them again.
  EXPECT_TRUE(store.hasUnflushedChanges());
  EXPECT_EQ(readFile(store.filePath()), before);
  EXPECT_EQ(entriesIn(folder.path()), (std::set<std::string>{"permission.json"}));

  ASSERT_TRUE(store.flush()) << "room again: the same changes go out";
  KeyValueStores nextRun({folder.path()});
  EXPECT_TRUE(nextRun.open("permission").has("big"));
}

TEST(KeyValueStore, InMemoryStoresFlushWithoutFiles) {
  KeyValueStores stores;
  KeyValueStore& store = stores.open("permission");
  store.set("request", true);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.filePath().empty());
  EXPECT_TRUE(store.remove("request"));
  // The result tells whether the key was there, so removing it twice gives true, then false.
  EXPECT_FALSE(store.remove("request"));
}

// A writer killed part-way through a new file (the app killed while saving a picture) leaves
// nothing behind in the folder, not even its temporary file.
TEST(NewFileAtomically, AWriterKilledMidWayLeavesNoFile) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must not return from this block, or it would carry on with the parent's tests; it
  // waits in pause() until it is killed, and _exit() covers an early return.
  if (child == 0) {
    ::close(ready[0]);
    std::filesystem::path claimed;
    createNewFileAtomically(
        folder.path(), [](int n) { return "picture-" + std::to_string(n) + ".png"; },
        [&](const ByteSink& sink) {
          std::vector<uint8_t> chunk(256 * 1024, 0x5A);
          sink(chunk.data(), chunk.size());
          sink(chunk.data(), chunk.size());  // past the buffer: on disk, unnamed
          // This byte tells the parent that both chunks, 512 KiB together, have gone through the
          // sink, so the kill lands in the middle of the write and not before it.
          char c = 'w';
          (void)!::write(ready[1], &c, 1);
          ::pause();
          return ServiceStatus::ok();
        },
        claimed);
    ::_exit(0);
  }
  ::close(ready[1]);
  char c = 0;
  // The parent has closed its own write end, so if the child dies early this read returns 0 and
  // the test fails instead of blocking for ever.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Proves that the signal ended the child; had it exited by itself, the empty folder would say
  // nothing about a kill.
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(entriesIn(folder.path()).empty());

  std::filesystem::path claimed;
  // The same naming starts again at 0, and getting picture-0.png shows that the killed writer had
  // not used up that name.
  ASSERT_TRUE(createNewFileAtomically(
      folder.path(), [](int n) { return "picture-" + std::to_string(n) + ".png"; },
      [](const ByteSink& sink) {
        return sink(reinterpret_cast<const uint8_t*>("png"), 3) ? ServiceStatus::ok()
                                                                : ServiceStatus::failure("x");
      },
      claimed));
  EXPECT_EQ(entriesIn(folder.path()), (std::set<std::string>{"picture-0.png"}));
  EXPECT_EQ(readFile(claimed), "png");
}

class HostileStoreNames : public testing::TestWithParam<std::string> {};

TEST_P(HostileStoreNames, StayInsideTheFolderAndApart) {
  TempFolder folder;
  const std::filesystem::path storesFolder = folder.path() / "stores";
  {
    KeyValueStores stores({storesFolder});
    stores.open(GetParam()).set("value", GetParam());
    // A second store stays open beside the odd one, so two names that led to the same file would
    // overwrite each other's value.
    stores.open("neighbour").set("value", "kept");
    ASSERT_TRUE(stores.open(GetParam()).flush());
    ASSERT_TRUE(stores.open("neighbour").flush());
    // A name used raw would fail here: "a/b" would put the file in a subfolder, and "../escape"
    // outside the folder.
    EXPECT_EQ(stores.open(GetParam()).filePath().parent_path(), storesFolder);
  }
  EXPECT_EQ(entriesIn(folder.path()), (std::set<std::string>{"stores"}))
      << "nothing written beside the folder";
  EXPECT_EQ(entriesIn(storesFolder).size(), 2u);
  KeyValueStores nextRun({storesFolder});
  EXPECT_EQ(*nextRun.open(GetParam()).find("value"), GetParam());
  EXPECT_EQ(*nextRun.open("neighbour").find("value"), "kept");
}

// Two of the names aim at the neighbour's file: "neighbour.json" already carries the extension,
// and "n%65ighbour" becomes "neighbour" if percent-decoded. 500 characters exceed the 255 bytes
// that common file systems allow for a name, and the explicit length 3 keeps the part after the
// NUL.
INSTANTIATE_TEST_SUITE_P(Names, HostileStoreNames,
                         testing::Values("../escape", "..", ".", "", "/etc/passwd", "a/b", "C:\\x",
                                         "neighbour.json", "n%65ighbour", "caf\xc3\xa9",
                                         std::string(500, 'n'), std::string("a\0b", 3)));

}  // namespace
