/*
 * Records analytics calls through a local sink into a JSON Lines file and reads that file back to
 * see what was kept. A sink must be initialized and its session started before logEvent() is
 * accepted, and calls that succeed leave a line each, stamped from the virtual clock. The log is
 * flushed or destroyed before its file is read.
 */
#include <gtest/gtest.h>

#include "platform/backends/local/analytics_jsonl_sink.h"
#include "support/ads_jsonl_lines.h"
#include "support/file_helpers.h"

using namespace pf;
using test_support::readFile;
using test_support::readJsonLines;

namespace {

constexpr const char* kKey = "ABCDEFGHIJ0123456789";

class AnalyticsTest : public testing::Test {
 protected:
  std::filesystem::path file() const { return folder.path() / "analytics.jsonl"; }
  test_support::TempFolder folder;
  VirtualClock clock;
};

TEST_F(AnalyticsTest, EventsAreAppendedOneObjectALineWithTheClockTimeAndNeverTheKey) {
  {
    // The inner scope destroys the sink and the log before the file is read below, in place of a
    // flush.
    JsonlLog log(file());
    JsonlAnalyticsSink sink(clock, log);
    ASSERT_TRUE(sink.isSupported());
    ASSERT_TRUE(sink.initialize(kKey));
    ASSERT_TRUE(sink.startSession());
    clock.advance(40);
    ASSERT_TRUE(sink.logEvent("startup"));
    clock.advance(2);
    ASSERT_TRUE(sink.logEvent("Game Opened", {{"Game_Name", "burgerThumb"}, {"A_Second", "kept in order"}}));
  }
  EXPECT_EQ(readFile(file()).find(kKey), std::string::npos) << "the key is never written";
  auto lines = readJsonLines(file());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["call"], "initialize");
  EXPECT_EQ(lines[0]["isKeySet"], true);
  EXPECT_EQ(lines[1]["call"], "startSession");
  EXPECT_EQ(lines[2]["event"], "startup");
  EXPECT_EQ(lines[2]["timeMs"], 40);
  EXPECT_FALSE(lines[2].contains("params"));
  // The clock starts at 0 and the two advances add up: 40 + 2 = 42.
  EXPECT_EQ(lines[3]["timeMs"], 42);
  EXPECT_EQ(lines[3]["params"],
            (nlohmann::json{{"Game_Name", "burgerThumb"}, {"A_Second", "kept in order"}}));
  // The json comparison above ignores key order, so the raw text is searched to show that
  // Game_Name stays ahead of A_Second, where sorting by name would swap them.
  EXPECT_NE(readFile(file()).find(R"({"Game_Name":"burgerThumb","A_Second")"), std::string::npos);
}

struct RefusalCase {
  const char* what;
  bool isSupported;
  const char* key;
  // False skips startSession(), leaving an initialized sink without a session.
  bool isSessionStarted;
};

TEST_F(AnalyticsTest, RefusedCallsRecordNothing) {
  const RefusalCase cases[] = {
      {"unsupported (--analytics off)", false, kKey, true},
      {"a key in the wrong form", true, "abc-not-a-key", true},
      {"an event before the session", true, kKey, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without the file of the one before; removing a file that does not exist is
    // no error.
    std::filesystem::remove(file());
    {
      JsonlLog log(file());
      JsonlAnalyticsSink sink(clock, log, {c.isSupported});
      EXPECT_EQ(sink.isSupported(), c.isSupported);
      ServiceStatus init = sink.initialize(c.key);
      EXPECT_EQ(init.message.find(c.key), std::string::npos) << "the key is not quoted";
      if (c.isSessionStarted) sink.startSession();
      EXPECT_FALSE(sink.logEvent("startup"));
    }
    // Only the event is looked for, since the calls before it may have written lines of their own.
    EXPECT_TRUE(test_support::linesWith(readJsonLines(file()), "event", "startup").empty());
  }
}

TEST_F(AnalyticsTest, WithoutAKeyTheLocalSinkStillRecordsAndSaysNoKeyWasSet) {
  {
    JsonlLog log(file());
    JsonlAnalyticsSink sink(clock, log);
    ASSERT_TRUE(sink.initialize(""));
    ASSERT_TRUE(sink.startSession());
    ASSERT_TRUE(sink.logEvent("startup"));
  }
  auto lines = readJsonLines(file());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["isKeySet"], false);
}

TEST_F(AnalyticsTest, AFullDiskLeavesOnlyWholeLines) {
  {
    JsonlLog log(file());
    JsonlAnalyticsSink sink(clock, log);
    sink.initialize(kKey);
    sink.startSession();
    log.flush();
    // The limit is the present size plus 150 bytes, so the two lines already written stay and only
    // the first of the six events can fit.
    test_support::FileSizeLimit limit(std::filesystem::file_size(file()) + 150);
    for (int i = 0; i < 6; ++i) sink.logEvent("event with a long name to fill the disk " + std::to_string(i));
    // Flushed while the limit still holds, so the writes meet the full disk here and not after it
    // is lifted.
    log.flush();
  }
  const std::string text = readFile(file());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  auto lines = readJsonLines(file());  // each line parses whole
  EXPECT_GT(lines.size(), 2u) << "lines that fit were written";
  // Everything written would be 2 + 6 = 8 lines, so fewer than 8 shows that some were dropped and
  // more than 2 that some events got in.
  EXPECT_LT(lines.size(), 8u) << "lines that did not fit were dropped";
}

}  // namespace
