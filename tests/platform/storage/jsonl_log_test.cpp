// A log is a file of the app's own: what stands at its name and is not one (a link to another
// file, a FIFO, a folder, a second name of another file) is refused with one line and left as it
// is, and the run goes on without that log.
#include "platform/storage/jsonl_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/file_helpers.h"

using namespace pf;
using test_support::readFile;
using test_support::writeFile;

namespace {

namespace fs = std::filesystem;

enum class AtTheName { SymbolicLink, DanglingLink, HardLink, Fifo, Folder };

struct HostileLogCase {
  const char* what;
  AtTheName kind;
  JsonlLogStart start;
};

void PrintTo(const HostileLogCase& c, std::ostream* os) {
  *os << c.what;
}

class HostileLogFile : public testing::TestWithParam<HostileLogCase> {};

TEST_P(HostileLogFile, IsRefusedInOneLineAndLeftAsItIs) {
  const HostileLogCase& c = GetParam();
  test_support::TempFolder folder("hostile-log");
  const fs::path log = folder / "analytics.jsonl";
  const fs::path other = folder / "someone-elses-file";
  writeFile(other, "precious\n");
  switch (c.kind) {
    case AtTheName::SymbolicLink:
      fs::create_symlink(other, log);
      break;
    case AtTheName::DanglingLink:
      fs::create_symlink(folder / "made-by-the-log", log);
      break;
    case AtTheName::HardLink:
      fs::create_hard_link(other, log);
      break;
    case AtTheName::Fifo:
      ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
      break;
    case AtTheName::Folder:
      fs::create_directories(log / "inside");
      break;
  }
  const fs::file_type before = fs::symlink_status(log).type();

  testing::internal::CaptureStderr();
  {
    JsonlLog writer(JsonlLogDef{log, c.start});
    writer.append(jsonlEntry(1));
    writer.flush();
  }
  const std::string report = testing::internal::GetCapturedStderr();

  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
  EXPECT_NE(report.find(log.string()), std::string::npos) << report;
  EXPECT_EQ(readFile(other), "precious\n");
  EXPECT_EQ(fs::symlink_status(log).type(), before);
  EXPECT_FALSE(fs::exists(folder / "made-by-the-log"));
}

const HostileLogCase kHostileLogCases[] = {
    {"LinkToAnotherFileFresh", AtTheName::SymbolicLink, JsonlLogStart::Fresh},
    {"LinkToAnotherFileAppended", AtTheName::SymbolicLink, JsonlLogStart::Append},
    {"LinkLeadingNowhere", AtTheName::DanglingLink, JsonlLogStart::Fresh},
    {"SecondNameOfAnotherFile", AtTheName::HardLink, JsonlLogStart::Fresh},
    {"FifoFresh", AtTheName::Fifo, JsonlLogStart::Fresh},
    {"FifoAppended", AtTheName::Fifo, JsonlLogStart::Append},
    {"Folder", AtTheName::Folder, JsonlLogStart::Fresh},
};

INSTANTIATE_TEST_SUITE_P(Kinds, HostileLogFile, testing::ValuesIn(kHostileLogCases),
                         [](const testing::TestParamInfo<HostileLogCase>& c) { return c.param.what; });

// The file of the app's own is emptied for a fresh log and added to otherwise.
TEST(JsonlLog, AFreshLogEmptiesItsOwnFileAndAnAppendedOneAddsToIt) {
  for (JsonlLogStart start : {JsonlLogStart::Fresh, JsonlLogStart::Append}) {
    test_support::TempFolder folder("own-log");
    const fs::path log = folder / "ads.jsonl";
    writeFile(log, "{\"timeMs\":0}\n");
    {
      JsonlLog writer(JsonlLogDef{log, start});
      writer.append(jsonlEntry(5));
    }
    EXPECT_EQ(readFile(log),
              start == JsonlLogStart::Fresh ? "{\"timeMs\":5.0}\n" : "{\"timeMs\":0}\n{\"timeMs\":5.0}\n");
  }
}

}  // namespace
