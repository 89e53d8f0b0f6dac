// Saving behind the overlay: permission, progress, completion and the alert, a save that outlives
// its dish screen, and a gallery that cannot take the picture.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "export_session.h"
#include "platform/services/headless_camera_roll.h"
#include "platform/services/native_alert.h"

using namespace testing_export;

namespace {

pf::TextField* statusText(AppSession& app) {
  return dynamic_cast<pf::TextField*>(app.find("loadingtextmc.loadingtext"));
}

}  // namespace

TEST(Saving, ProgressNeverShows100AndTheOverlayGoesOnCompletion) {
  AppSession app(phone(), freshFolder("saving-progress"));
  scriptEncoderClock(app, 1);
  app.openDish("sundaeCakeThumb");
  app.tap("saveBtn");
  app.tapNow("captureButton");
  ASSERT_TRUE(app.isShown("savingView"));
  EXPECT_TRUE(app.isShown("loadingImg"));
  EXPECT_TRUE(app.isShown("loadingtextmc"));
  EXPECT_EQ(statusText(app)->text(), "Saving Image...\n0% complete.");

  auto* spinner = app.find("loadingImg.sq4q");
  std::vector<std::string> texts;
  int frames = 0, framesSinceChange = 0, longestWithoutChange = 0, stillFrames = 0;
  while (app.isShown("savingView") && frames < 2000) {
    double rotation = spinner->rotation();
    app.frames(1);
    ++frames;
    if (std::remainder(spinner->rotation() - rotation, 360.0) == 0) ++stillFrames;
    const std::string& text = statusText(app)->text();
    if (texts.empty() || texts.back() != text) {
      texts.push_back(text);
      framesSinceChange = 0;
    } else if (app.isShown("savingView")) {
      longestWithoutChange = std::max(longestWithoutChange, ++framesSinceChange);
    }
  }
  EXPECT_GT(frames, 20) << "the scripted clock spreads the save over many frames";
  EXPECT_FALSE(app.isShown("savingView"));
  EXPECT_FALSE(app.isShown("loadingImg"));
  EXPECT_FALSE(app.isShown("loadingtextmc"));
  EXPECT_EQ(stillFrames, 0) << "the spinner turns every frame";
  EXPECT_LT(longestWithoutChange, 5) << "the text changes at least every five frames";
  for (auto& t : texts) {
    EXPECT_EQ(t.rfind("Saving Image...\n", 0), 0u) << t;
    EXPECT_EQ(t.find("100%"), std::string::npos) << t;
    EXPECT_NE(t.find("% complete."), std::string::npos) << t;
  }
  // The alert comes once the file is there.
  waitForSaves(app);
  ASSERT_EQ(galleryFiles(app).size(), 1u);
  const pf::AlertContent* alert = currentAlert(app);
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "");
  EXPECT_EQ(alert->message, "Image saved in gallery");
  EXPECT_EQ(alert->buttonLabel, "OK");
  // The preview stays.
  dismissAlert(app);
  EXPECT_TRUE(app.isShown("captureButton"));
  EXPECT_TRUE(app.isShown("backButton"));
  EXPECT_TRUE(app.isShown("nextButton"));
}

TEST(Saving, TheOverlayTakesEveryTapWhileSaving) {
  AppSession app(phone(), freshFolder("saving-cover"));
  scriptEncoderClock(app, 1);
  app.openDish("cakeThumb");
  app.tap("saveBtn");
  app.tapNow("captureButton");
  app.frames(1);
  ASSERT_TRUE(app.isShown("savingView"));
  for (const char* covered : {"captureButton", "backButton", "nextButton"}) {
    pf::Point p = app.centreOf(covered);
    EXPECT_EQ(app.stage().hitTest(p), app.find("savingView")) << covered;
    app.tapAt(p);
  }
  EXPECT_EQ(app.shell().currentScene(), "Scene 2") << "next was not reached";
  EXPECT_EQ(runningSaves(app), 1) << "no second save was started";
  waitForSaves(app);
  EXPECT_EQ(galleryFiles(app).size(), 1u);
  EXPECT_TRUE(app.isShown("captureButton"));
}

TEST(Saving, WithoutPermissionCaptureOnlyAsksAndAfterAllowingItSaves) {
  AppSession app(phone(pf::GalleryPermissionMode::Denied), freshFolder("saving-permission"));
  auto& roll = static_cast<pf::HeadlessCameraRoll&>(*app.services().bundle().cameraRoll);
  app.openDish("donutThumb");
  // The once-per-installation question of the first dish opening: the child says no.
  ASSERT_TRUE(roll.isRequestPending());
  ASSERT_TRUE(roll.answerPendingRequest(false));
  int questions = roll.questionsShown();

  app.tap("saveBtn");
  app.tap("captureButton");
  app.frames(5);
  EXPECT_EQ(roll.questionsShown(), questions + 1) << "the question is asked again";
  EXPECT_FALSE(app.isShown("savingView"));
  EXPECT_EQ(runningSaves(app), 0);
  EXPECT_TRUE(galleryFiles(app).empty());
  EXPECT_EQ(currentAlert(app), nullptr);

  ASSERT_TRUE(app.services().hooks().answerPermission(true));
  app.frames(1);
  fs::path saved = finishAndSave(app);
  EXPECT_TRUE(decodeFile(saved).isDecoded);
}

TEST(Saving, TheBackKeyDuringASaveGoesHomeAndThePictureStillLandsWhole) {
  AppSession app(phone(), freshFolder("saving-back"));
  scriptEncoderClock(app, 1);
  app.openDish("panCakeThumb");
  app.tap("saveBtn");
  app.tapNow("captureButton");
  pf::BitmapData expected(750, 1000, 0x80FF9900);
  expected.draw(*app.find("zoomall"));
  app.frames(3);
  ASSERT_TRUE(app.isShown("savingView"));
  ASSERT_TRUE(app.services().hooks().keyDown(4));  // the Android back key
  app.frames(1);
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");
  ASSERT_EQ(runningSaves(app), 1) << "the save carries on";
  EXPECT_TRUE(galleryFiles(app).empty());

  // The next dish opens while the old save still encodes; its screen is its own.
  app.tapNow("burgerThumb");
  app.waitForDish();
  ASSERT_EQ(app.shell().currentScene(), "Scene 2");
  auto* text = statusText(app);
  ASSERT_TRUE(text);
  const std::string caption = text->text();
  std::vector<std::string> shownStates;
  while (runningSaves(app) > 0 && shownStates.size() < 2000) {
    app.frames(1);
    shownStates.push_back(std::to_string(app.isShown("savingView")) + text->text());
  }
  for (auto& s : shownStates) EXPECT_EQ(s, "0" + caption) << "the old save never touches this screen";
  EXPECT_TRUE(app.isShown("saveBtn"));

  auto files = galleryFiles(app);
  ASSERT_EQ(files.size(), 1u);
  auto picture = decodeFile(files[0]);
  ASSERT_TRUE(picture.isDecoded);
  EXPECT_EQ(picture.argb, expected.pixels()) << "the pancake as it was captured";
  ASSERT_TRUE(currentAlert(app));
  EXPECT_EQ(currentAlert(app)->message, "Image saved in gallery");
}

TEST(Saving, ACaptureWhileAnEarlierSaveEncodesWaitsItsTurnAndBothLand) {
  AppSession app(phone(), freshFolder("saving-queue"));
  scriptEncoderClock(app, 1);
  app.openDish("icecreamThumb");
  app.tap("saveBtn");
  app.tapNow("captureButton");
  app.frames(2);
  ASSERT_TRUE(app.services().hooks().keyDown(4));
  app.frames(1);
  app.tapNow("sandwichThumb");
  app.waitForDish();
  app.tap("saveBtn");
  app.tapNow("captureButton");
  ASSERT_EQ(runningSaves(app), 2);
  EXPECT_EQ(statusText(app)->text(), "Saving Image...\n0% complete.");
  int encoding = 0;
  for (auto& job : app.shell().runningSaves().jobs()) encoding += job->isEncoding();
  EXPECT_EQ(encoding, 1) << "one encoder at a time";
  waitForSaves(app, 4000);
  auto files = galleryFiles(app);
  ASSERT_EQ(files.size(), 2u);
  for (auto& f : files) EXPECT_TRUE(decodeFile(f).isDecoded) << f;
  EXPECT_FALSE(app.isShown("savingView"));
}

namespace {

enum class GalleryFault { DiskFull, ReadOnlyFolder, FolderIsAFile, LinkLeadingOutside };

// A folder nothing can be written to, for root too (which chmod alone does not stop).
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_);
    ::chmod(folder_.c_str(), 0555);
    if (::geteuid() == 0) setImmutable(true);
  }
  ~ReadOnlyFolder() {
    if (isImmutable_) setImmutable(false);
    ::chmod(folder_.c_str(), 0755);
  }
  bool isReadOnly() const {
    fs::path probe = folder_ / "probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  void setImmutable(bool on) {
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) isImmutable_ = on;
    }
    ::close(fd);
  }
  fs::path folder_;
  bool isImmutable_ = false;
};

class SavingToABadGallery : public testing::TestWithParam<GalleryFault> {};

}  // namespace

TEST_P(SavingToABadGallery, SaysThePictureCouldNotBeSavedAndLeavesNoFile) {
  AppSession app(phone(), freshFolder("saving-fault-" + std::to_string(int(GetParam()))));
  const fs::path gallery = app.outDir() / "gallery";
  std::optional<ReadOnlyFolder> readOnly;
  if (GetParam() == GalleryFault::ReadOnlyFolder) {
    readOnly.emplace(gallery);
    if (!readOnly->isReadOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  }
  if (GetParam() == GalleryFault::FolderIsAFile) test_support::writeFile(gallery, "not a folder");
  if (GetParam() == GalleryFault::DiskFull) fs::create_directories(gallery);
  // The output folder's gallery is the app's own: a link leading elsewhere is not written through.
  const fs::path elsewhere = freshFolder("saving-fault-elsewhere");
  if (GetParam() == GalleryFault::LinkLeadingOutside) fs::create_directory_symlink(elsewhere, gallery);
  app.openDish("cakeThumb");
  app.tap("saveBtn");
  app.frames(10);
  app.tapNow("captureButton");
  {
    // The picture is some 60 KB; nothing else writes while the save runs.
    std::optional<test_support::FileSizeLimit> diskFull;
    if (GetParam() == GalleryFault::DiskFull) diskFull.emplace(16 * 1024);
    waitForSaves(app);
  }
  EXPECT_FALSE(app.isShown("savingView"));
  const pf::AlertContent* alert = currentAlert(app);
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "");
  EXPECT_EQ(alert->message, "Image could not be saved");
  EXPECT_EQ(alert->buttonLabel, "OK");
  readOnly.reset();
  if (fs::is_directory(gallery)) {
    EXPECT_TRUE(test_support::entriesIn(gallery).empty()) << "not even a partial file";
  }
  EXPECT_TRUE(test_support::entriesIn(elsewhere).empty()) << "nothing outside the output folder";
  app.close();
  for (auto& message : alertMessages(app)) EXPECT_NE(message, "Image saved in gallery");
}

INSTANTIATE_TEST_SUITE_P(Faults, SavingToABadGallery,
                         testing::Values(GalleryFault::DiskFull, GalleryFault::ReadOnlyFolder,
                                         GalleryFault::FolderIsAFile, GalleryFault::LinkLeadingOutside));
