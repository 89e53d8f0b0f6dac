/*
 * Checks what opening a store does when its file cannot be used. Content that is read but is not a
 * valid store is moved aside under a ".damaged" name, and the store starts empty and can be
 * flushed again. Something that cannot be read, or is not the app's own file, stays in place, and
 * the store then lives in memory with its flush failing. In both cases the tests capture stderr
 * around open() and expect exactly one line of report.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/key_value_store.h"
#include "support/file_helpers.h"

using namespace pf;
using test_support::entriesIn;
using test_support::readFile;
using test_support::TempFolder;
using test_support::writeFile;

namespace {

// Counts newline characters, so text after the last newline is not counted as a line.
int countLines(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

class DamagedStoreFile : public testing::TestWithParam<std::string> {};

TEST_P(DamagedStoreFile, IsReportedOnceReadAsEmptyAndKeptAside) {
  TempFolder folder;
  {
    KeyValueStores stores({folder.path()});
    stores.open("permission").set("request", true);
    stores.open("other").set("kept", 1);
    ASSERT_TRUE(stores.open("permission").flush());
    ASSERT_TRUE(stores.open("other").flush());
  }
  const auto file = folder.path() / "permission.json";
  // Replaces the good file only after the first stores are gone, so the next open() has to read
  // the damaged bytes.
  writeFile(file, GetParam());

  KeyValueStores stores({folder.path()});
  testing::internal::CaptureStderr();
  KeyValueStore& store = stores.open("permission");
  // A second open() in the same run must add nothing to the report, which is why the capture
  // covers both calls.
  stores.open("permission");
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countLines(report), 1) << report;
  EXPECT_NE(report.find("permission"), std::string::npos);
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(readFile(folder.path() / "permission.json.damaged"), GetParam())
      << "the damaged bytes are not lost";
  EXPECT_EQ(*stores.open("other").find("kept"), 1) << "other stores are untouched";

  // With the damaged file moved away its name is free, so this flush writes a sound file there for
  // the next run to read.
  store.set("request", true);
  ASSERT_TRUE(store.flush());
  testing::internal::CaptureStderr();
  KeyValueStores nextRun({folder.path()});
  EXPECT_EQ(*nextRun.open("permission").find("request"), true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported once, not on every run";
}

// The object counts as a level too: depth 2 gives {"x": [[]]}, which is three levels deep. With
// kMaxStoreJsonDepth the text is therefore one level over that number.
std::string nestedArrays(int depth) {
  return "{\"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The contents include JSON cut short, valid JSON whose top level is not an object, a number
// beyond the range of a double (about 1.8e308), bytes that are not UTF-8, and a file one byte over
// the size limit. The explicit length 10 keeps the two NUL bytes at the end of the PNG header.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedStoreFile,
                         testing::Values(std::string("{\"request\": tr"), std::string("[true]"),
                                         std::string("\"request\""), std::string(""),
                                         std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                                         // Once crashed the next flush (writing it out recursed too deep).
                                         nestedArrays(20000), nestedArrays(kMaxStoreJsonDepth),
                                         // Once threw an exception nobody caught.
                                         std::string("{\"request\": 1e400}"),
                                         std::string("{\"request\": \"\xff\xfe\"}"),
                                         std::string(kMaxStoreFileBytes + 1, ' ')));

// A store damaged again after its first copy was set aside keeps both copies.
TEST(DamagedStore, EveryDamagedCopyIsKept) {
  TempFolder folder;
  const auto file = folder.path() / "permission.json";
  for (const char* damage : {"first damage", "second damage", "third damage"}) {
    // Nothing is flushed in this loop, so the file is created anew each time after the previous
    // open() moved it away.
    writeFile(file, damage);
    testing::internal::CaptureStderr();
    KeyValueStores stores({folder.path()});
    EXPECT_TRUE(stores.open("permission").keys().empty());
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(readFile(folder.path() / "permission.json.damaged"), "first damage");
  EXPECT_EQ(readFile(folder.path() / "permission.json.damaged.2"), "second damage");
  EXPECT_EQ(readFile(folder.path() / "permission.json.damaged.3"), "third damage");
  // The damaged file is moved, not copied, and no new one appears until a flush.
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Something at the store's path that this run cannot read may be intact: it is reported, left where
// it is and not replaced; the store works in memory for the run. Never a wait on a FIFO.
enum class Unreadable { NoPermission, Folder, Fifo, LinkToAnotherFile };

class UnreadableStoreFile : public testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableStoreFile, IsReportedLeftAloneAndNotReplaced) {
  TempFolder folder, elsewhere;
  const auto file = folder.path() / "permission.json";
  switch (GetParam()) {
    case Unreadable::NoPermission:
      // The superuser can read the file whatever its mode, so the case would not be unreadable at
      // all.
      if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
      writeFile(file, "{\"request\": true}");
      std::filesystem::permissions(file, std::filesystem::perms::none);
      break;
    case Unreadable::Folder:
      std::filesystem::create_directories(file / "inside");
      break;
    case Unreadable::Fifo:
      // A plain open for reading would block here, as the FIFO has no writer; a store that waited
      // would hang the test.
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
      break;
    case Unreadable::LinkToAnotherFile:
      // Not the app's own file: neither read nor replaced.
      writeFile(elsewhere / "other.json", "{\"request\": true}");
      // The target is a valid store file, so following the link would show up below as a "request"
      // key.
      std::filesystem::create_symlink(elsewhere / "other.json", file);
      break;
  }
  // symlink_status() looks at the link itself, so a link replaced by a regular file changes the
  // type compared at the end.
  const auto before = std::filesystem::symlink_status(file).type();

  KeyValueStores stores({folder.path()});
  testing::internal::CaptureStderr();
  KeyValueStore& store = stores.open("permission");
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countLines(report), 1) << report;
  EXPECT_NE(report.find("left as it is"), std::string::npos) << report;
  EXPECT_TRUE(store.keys().empty());
  // The value differs from the true in the linked file, so a flush that wrote through the link
  // would be seen in the last check.
  store.set("request", false);
  EXPECT_TRUE(store.has("request")) << "in memory for the run";
  testing::internal::CaptureStderr();
  // The flush has to report failure, since the value is held only in memory and will be gone in
  // the next run.
  EXPECT_FALSE(store.flush());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
  EXPECT_EQ(entriesIn(folder.path()), (std::set<std::string>{"permission.json"})) << "nothing set aside";
  if (GetParam() == Unreadable::LinkToAnotherFile) {
    EXPECT_EQ(test_support::readFile(elsewhere / "other.json"), "{\"request\": true}");
  }
}

// Indexed by the enum's value, so the order must match Unreadable: Fifo is 2 and gives "Fifo". A
// new kind needs its name at the same position.
const char* const kUnreadableNames[] = {"NoPermission", "Folder", "Fifo", "LinkToAnotherFile"};
// GoogleTest finds this overload through the enum's namespace and prints the name of the kind in
// its messages.
void PrintTo(Unreadable kind, std::ostream* os) {
  *os << kUnreadableNames[static_cast<int>(kind)];
}
// The result becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
std::string kindName(const testing::TestParamInfo<Unreadable>& kind) {
  return kUnreadableNames[static_cast<int>(kind.param)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableStoreFile,
                         testing::Values(Unreadable::NoPermission, Unreadable::Folder, Unreadable::Fifo,
                                         Unreadable::LinkToAnotherFile),
                         kindName);

}  // namespace
