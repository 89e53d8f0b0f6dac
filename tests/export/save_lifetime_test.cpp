// A save whose owners go before its work comes back: the gallery's answer after the job is gone,
// and a job that outlives the running saves that held it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/running_saves.h"
#include "export/save_job.h"
#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/services/native_alert.h"
#include "support/ads_jsonl_lines.h"
#include "support/file_helpers.h"
#include "support/temp_folder.h"

namespace {

struct RecordedAlerts : pf::NativeAlert {
  using NativeAlert::show;
  void show(const pf::AlertContent& alert, Closed) override { messages.push_back(alert.message); }
  const pf::AlertContent* current() const override { return nullptr; }
  size_t waitingCount() const override { return 0; }
  std::vector<std::string> messages;
};

class SaveLifetime : public testing::Test {
 protected:
  std::shared_ptr<app::SaveJob> makeJob() {
    return std::make_shared<app::SaveJob>(app::SaveJobDef{
        .runtime = &vr.runtime,
        .cameraRoll = &roll,
        .alert = &alerts,
        .encoder = std::make_unique<pf::AsyncPngEncoder>(vr.runtime),
        .picture = std::make_shared<const pf::BitmapData>(48, 64, 0xFF336699),
        .overlay = {},
    });
  }
  // Frames until `isDone`, at most a few seconds' worth; the work of a worker comes back on the
  // frame after it was started, as in the app's sessions.
  template <class Done>
  void framesUntil(Done isDone) {
    for (int frame = 0; frame < 600 && !isDone(); ++frame) {
      vr.runtime.waitForBackgroundWork();
      vr.frame();
    }
    ASSERT_TRUE(isDone());
  }

  test_support::TempFolder folder{"save-lifetime"};
  test_support::VirtualRuntime vr;
  pf::HeadlessCameraRoll roll{
      vr.runtime, {.galleryFolder = folder / "gallery", .startPermission = pf::PermissionStatus::Granted}};
  RecordedAlerts alerts;
};

}  // namespace

// The picture is written on a worker after the job has handed it over; the job may go meanwhile
// (the app closing). The child still hears that the picture is in the gallery, and nothing of the
// job is touched.
TEST_F(SaveLifetime, TheGallerysAnswerAfterItsJobWentStillShowsTheAlert) {
  auto job = makeJob();
  job->start();
  framesUntil([&] { return roll.pendingAdds() == 1; });
  EXPECT_FALSE(job->isFinished()) << "the gallery has not answered yet";
  job.reset();
  vr.runtime.waitForBackgroundWork();
  vr.frame();
  EXPECT_EQ(roll.pendingAdds(), 0);
  EXPECT_EQ(alerts.messages, std::vector<std::string>{app::kImageSavedMessage});
  EXPECT_EQ(test_support::entriesIn(folder / "gallery").size(), 1u);
}

// A job the running saves held outlives them: their handlers go with them, and the drop they
// posted for the next frame does nothing.
TEST_F(SaveLifetime, AJobThatOutlivesItsRunningSavesNeverCallsThem) {
  auto saves = std::make_unique<app::RunningSaves>(app::RunningSavesDef{&vr.runtime, {}});
  auto job = makeJob();
  saves->add(job);
  EXPECT_FALSE(job->onFinished.isEmpty());
  framesUntil([&] { return job->isFinished(); });
  ASSERT_EQ(saves->count(), 1) << "dropped on the frame after it finished";
  saves.reset();
  EXPECT_TRUE(job->onEncoded.isEmpty());
  EXPECT_TRUE(job->onFinished.isEmpty());
  vr.frame();
  job->onFinished.emit();
  EXPECT_EQ(alerts.messages, std::vector<std::string>{app::kImageSavedMessage});
}
