// What a stranger can leave in the output folder before a headless run, at the names of the four
// logs: the run goes on as usual, and what the names lead to is never emptied nor waited on.
#include <sys/stat.h>

#include "app_support/app_session.h"
#include "support/file_helpers.h"

using testing_app::AppSession;
using testing_app::freshFolder;
namespace fs = std::filesystem;

namespace {

const char* const kLogs[] = {"analytics.jsonl", "ads.jsonl", "alerts.jsonl", "urls.jsonl"};

pf::HostOptions phone() {
  pf::HostOptions o;
  o.isHeadless = true;
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

}  // namespace

// `ln -s /some/file OUT/analytics.jsonl` once emptied /some/file; a FIFO there blocked the run for
// ever before its first frame.
TEST(HostileOutput, LinksAndFifosAtTheLogsNamesAreLeftAsTheyAre) {
  for (bool isFifo : {false, true}) {
    SCOPED_TRACE(isFifo ? "FIFOs" : "links");
    const fs::path out = freshFolder("hostile-logs");
    const fs::path elsewhere = freshFolder("hostile-logs-elsewhere");
    for (const char* log : kLogs) {
      const fs::path other = elsewhere / (std::string(log) + ".kept");
      test_support::writeFile(other, "someone else's file\n");
      if (isFifo)
        ASSERT_EQ(::mkfifo((out / log).c_str(), 0600), 0);
      else
        fs::create_symlink(other, out / log);
    }
    testing::internal::CaptureStderr();
    {
      AppSession app(phone(), out);
      app.openDish("pizzaThumb");
      EXPECT_EQ(app.shell().currentScene(), "Scene 2") << "the run goes on without its logs";
    }
    const std::string report = testing::internal::GetCapturedStderr();
    for (const char* log : kLogs) {
      EXPECT_EQ(test_support::readFile(elsewhere / (std::string(log) + ".kept")), "someone else's file\n")
          << log;
      EXPECT_EQ(fs::symlink_status(out / log).type(), isFifo ? fs::file_type::fifo : fs::file_type::symlink)
          << log;
      EXPECT_NE(report.find((out / log).string()), std::string::npos) << "one line names " << log;
    }
  }
}
