/*
 * Overwrites a saved store file with unusable bytes and follows it through two more sets of stores
 * on the same folder. The first must start empty, report the damage in one line and keep the bytes
 * under another name; once a new value is flushed, the second must read it back silently. A
 * neighbouring store shows that the damage stays with one file.
 */
#include <gtest/gtest.h>

#include "file_helpers.h"
#include "platform/services/key_value_store.h"

using namespace pf;
using test_support::readFile;
using test_support::TempFolder;
using test_support::writeFile;

namespace {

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
  writeFile(file, GetParam());

  KeyValueStores stores({folder.path()});
  testing::internal::CaptureStderr();
  KeyValueStore& store = stores.open("permission");
  // Opening the same name again must not add a second report.
  stores.open("permission");
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countLines(report), 1) << report;
  EXPECT_NE(report.find("permission"), std::string::npos);
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(readFile(folder.path() / "permission.json.damaged"), GetParam())
      << "the damaged bytes are not lost";
  EXPECT_EQ(*stores.open("other").find("kept"), 1) << "other stores are untouched";

  store.set("request", true);
  ASSERT_TRUE(store.flush());
  testing::internal::CaptureStderr();
  KeyValueStores nextRun({folder.path()});
  EXPECT_EQ(*nextRun.open("permission").find("request"), true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported once, not on every run";
}

// The explicit length 10 keeps the two zero bytes at the end; without it the string would stop at
// the first of them, after 8 bytes.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedStoreFile,
                         testing::Values(std::string("{\"request\": tr"), std::string("[true]"),
                                         std::string("\"request\""), std::string(""),
                                         std::string("\x89PNG\r\n\x1a\n\0\0", 10)));

}  // namespace
