// Saving behind the overlay: permission, progress, completion and the alert, a save that outlives
// its dish screen, and a gallery that cannot take the picture.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "export/saving_overlay.h"
#include "export_session.h"
#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/services/native_alert.h"

using namespace testing_export;

namespace {

// The result is null when the path leads to nothing or to an object that is not a text field. It
// is looked up afresh on each call, so after a change of screen it gives the field now on the
// stage.
pf::TextField* statusText(AppSession& app) {
  return dynamic_cast<pf::TextField*>(app.find("loadingtextmc.loadingtext"));
}

}  // namespace

TEST(Saving, ProgressNeverShows100AndTheOverlayGoesOnCompletion) {
  AppSession app(phone(), freshFolder("saving-progress"));
  // Set before the capture: without a scripted clock the number of frames a save takes would
  // depend on the machine, and the frame counts checked below would mean little.
  scriptEncoderClock(app, 1);
  app.openDish("sundaeCakeThumb");
  app.tap("saveBtn");
  // The opening text is read right after this tap, before the test runs any frame itself, so 0% is
  // still what shows.
  app.tapNow("captureButton");
  ASSERT_TRUE(app.isShown("savingView"));
  EXPECT_TRUE(app.isShown("loadingImg"));
  EXPECT_TRUE(app.isShown("loadingtextmc"));
  EXPECT_EQ(statusText(app)->text(), "Saving Image...\n0% complete.");

  auto* spinner = app.find("loadingImg.sq4q");
  std::vector<std::string> texts;
  int frames = 0, framesSinceChange = 0, longestWithoutChange = 0, stillFrames = 0;
  // The limit of 2000 frames ends the loop if the save hangs; the check after it that the overlay
  // has gone then fails.
  while (app.isShown("savingView") && frames < 2000) {
    double rotation = spinner->rotation();
    app.frames(1);
    ++frames;
    // The remainder takes whole turns out of the difference, so a wrap counts as movement: from
    // 170 to -178 degrees is -348, which becomes 12. Zero means that the spinner stood still.
    if (std::remainder(spinner->rotation() - rotation, 360.0) == 0) ++stillFrames;
    const std::string& text = statusText(app)->text();
    // A text is stored only when it differs from the one before, so the list holds the sequence of
    // changes, not one entry per frame.
    if (texts.empty() || texts.back() != text) {
      texts.push_back(text);
      framesSinceChange = 0;
    } else if (app.isShown("savingView")) {
      // Counted only while the overlay is still up, so the frame that takes it away is not held
      // against the text. Four unchanged frames in a row pass, a fifth fails.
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
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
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

// Near the end the picture is 99.6% encoded: the text says 99, never 100 (the percentage is cut,
// not rounded); the frame that finishes sends the completion instead.
TEST(Saving, TheLastProgressBeforeTheEndReads99) {
  AppSession app(phone(), freshFolder("saving-99"));
  // Five work-clock milliseconds per read: three rows a slice, so a slice ends at row 996 of 1000.
  scriptEncoderClock(app, 5);
  app.openDish("cakeThumb");
  app.tap("saveBtn");
  app.tapNow("captureButton");
  ASSERT_EQ(runningSaves(app), 1);
  double highest = 0;
  pf::Connection watching = app.shell().runningSaves().jobs()[0]->encoder().onProgress.subscribe(
      &highest, [&highest](const pf::PngEncodeProgress& p) { highest = std::max(highest, p.percent()); });
  std::vector<std::string> texts;
  for (int i = 0; i < 2000 && app.isShown("savingView"); ++i) {
    app.frames(1);
    if (app.isShown("savingView") && (texts.empty() || texts.back() != statusText(app)->text()))
      texts.push_back(statusText(app)->text());
  }
  ASSERT_GE(highest, 99.5) << "a slice ended past 99.5%";
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "Saving Image...\n99% complete.");
  for (auto& t : texts) EXPECT_EQ(t.find("100%"), std::string::npos) << t;
  waitForSaves(app);
  EXPECT_EQ(galleryFiles(app).size(), 1u);
}

// The cut for every percentage the encoder can report, the ones a rounding would lift included.
TEST(Saving, TheProgressTextCutsThePercentageToAWholeNumber) {
  const std::pair<double, const char*> cases[] = {{0, "0"},     {0.99, "0"},  {37.5, "37"},    {49.999, "49"},
                                                  {99.5, "99"}, {99.6, "99"}, {99.9999, "99"}, {100, "100"}};
  for (auto [percent, whole] : cases)
    EXPECT_EQ(app::savingProgressText(percent), std::string("Saving Image...\n") + whole + "% complete.")
        << percent;
}

// After the capture tap, from the top: the spinner, its text, the home button (hidden in the
// preview), the overlay, and only beneath them the preview's buttons and the dish.
TEST(Saving, TheOverlaysPartsStackAboveThePreviewAfterCapture) {
  AppSession app(phone(), freshFolder("saving-stack"));
  scriptEncoderClock(app, 1);
  app.openDish("donutThumb");
  app.tap("saveBtn");
  app.tapNow("captureButton");
  ASSERT_TRUE(app.isShown("savingView"));
  pf::DisplayObject* overlay = app.find("savingView");
  auto* parent = dynamic_cast<pf::Container*>(overlay->parent());
  ASSERT_TRUE(parent);
  const char* fromTop[] = {"loadingImg", "loadingtextmc", "homeButton", "savingView"};
  const int top = parent->numChildren() - 1;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(parent->childAt(top - i)->name(), fromTop[i]) << i;
  const int overlayAt = parent->childIndex(overlay);
  for (const char* below : {"captureButton", "backButton", "nextButton", "saveBtn"}) {
    pf::DisplayObject* part = app.find(below);
    ASSERT_TRUE(part && part->parent() == parent) << below;
    EXPECT_LT(parent->childIndex(part), overlayAt) << below;
  }
  pf::DisplayObject* dish = app.find("zoomall");
  const pf::DisplayObject* dishOnParent = dish;
  while (dishOnParent->parent() != parent) dishOnParent = dishOnParent->parent();
  EXPECT_LT(parent->childIndex(dishOnParent), overlayAt);
  waitForSaves(app);
}

// An encoder that refuses to start (here, one already busy) ends the save as a failure: the
// overlay goes at once, the child hears that the picture could not be saved, and nothing is
// written; the next capture saves as usual.
TEST(Saving, AnEncoderThatRefusesToStartTakesTheOverlayAwayAndSaysSo) {
  AppSession app(phone(), freshFolder("saving-refused"));
  scriptEncoderClock(app, 1);
  app.openDish("pizzaThumb");
  app.tap("saveBtn");
  app.tapNow("captureButton");
  ASSERT_EQ(runningSaves(app), 1);
  // The save's encoder starts at the end of the capture's frame; busy by then, it refuses.
  ASSERT_TRUE(
      app.shell().runningSaves().jobs()[0]->encoder().start(pf::BitmapData(750, 1000, 0xFF00FF00), 20));
  testing::internal::CaptureStderr();
  app.frames(1);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(app.isShown("savingView"));
  EXPECT_FALSE(app.isShown("loadingImg"));
  EXPECT_FALSE(app.isShown("loadingtextmc"));
  ASSERT_TRUE(currentAlert(app));
  EXPECT_EQ(currentAlert(app)->message, "Image could not be saved");
  app.frames(5);
  EXPECT_EQ(runningSaves(app), 0);
  EXPECT_TRUE(galleryFiles(app).empty());
  dismissAlert(app);
  EXPECT_TRUE(app.isShown("captureButton")) << "the preview stays";
  EXPECT_TRUE(decodeFile(finishAndSave(app)).isDecoded);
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
    // The point is the button's own centre, yet the topmost object there has to be the overlay.
    // The tap that follows goes to that bare point.
    EXPECT_EQ(app.stage().hitTest(p), app.find("savingView")) << covered;
    app.tapAt(p);
  }
  EXPECT_EQ(app.shell().currentScene(), "Scene 2") << "next was not reached";
  // Had the tap on the capture button got through, a second job would be listed here; the single
  // file at the end confirms the same from the gallery's side.
  EXPECT_EQ(runningSaves(app), 1) << "no second save was started";
  waitForSaves(app);
  EXPECT_EQ(galleryFiles(app).size(), 1u);
  EXPECT_TRUE(app.isShown("captureButton"));
}

TEST(Saving, WithoutPermissionCaptureOnlyAsksAndAfterAllowingItSaves) {
  AppSession app(phone(pf::GalleryPermissionMode::Denied), freshFolder("saving-permission"));
  // The cast is unchecked: it holds only as long as the session is built with the headless camera
  // roll.
  auto& roll = static_cast<pf::HeadlessCameraRoll&>(*app.services().bundle().cameraRoll);
  app.openDish("donutThumb");
  // The once-per-installation question of the first dish opening: the child says no.
  ASSERT_TRUE(roll.isRequestPending());
  // The question asked on opening the dish is answered first, so that it is no longer pending when
  // capture asks its own.
  ASSERT_TRUE(roll.answerPendingRequest(false));
  // Read after the opening question, so the one extra question expected below can come only from
  // the capture.
  int questions = roll.questionsShown();

  app.tap("saveBtn");
  app.tap("captureButton");
  // A save started by mistake gets a few frames to show itself before the checks that nothing
  // happened.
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
  // Drawn before the test runs another frame, because the pancake is off the stage by the time the
  // file can be read. The size and the fill have to equal those of the saved picture, as the two
  // are compared pixel for pixel.
  pf::BitmapData expected(750, 1000, 0x80FF9900);
  expected.draw(*app.find("zoomall"));
  app.frames(3);
  ASSERT_TRUE(app.isShown("savingView"));
  ASSERT_TRUE(app.services().hooks().keyDown(4));  // the Android back key
  app.frames(1);
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");
  // The rest of the test needs a save that is still going, so it stops here if the save ended or
  // was dropped with the screen.
  ASSERT_EQ(runningSaves(app), 1) << "the save carries on";
  EXPECT_TRUE(galleryFiles(app).empty());

  // The next dish opens while the old save still encodes; its screen is its own.
  app.tapNow("burgerThumb");
  app.waitForDish();
  ASSERT_EQ(app.shell().currentScene(), "Scene 2");
  // Looked up after the second dish has opened, so this is the new screen's field and not the one
  // the old save began with.
  auto* text = statusText(app);
  ASSERT_TRUE(text);
  const std::string caption = text->text();
  std::vector<std::string> shownStates;
  while (runningSaves(app) > 0 && shownStates.size() < 2000) {
    app.frames(1);
    // One string holds both facts of a frame: "0" or "1" for the overlay, then the text. "0"
    // followed by the first caption means hidden and unchanged.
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
  // The count takes in the save that waits as well as the one that encodes.
  ASSERT_EQ(runningSaves(app), 2);
  EXPECT_EQ(statusText(app)->text(), "Saving Image...\n0% complete.");
  int encoding = 0;
  // Each flag adds 0 or 1, so two encoders at work together would give 2.
  for (auto& job : app.shell().runningSaves().jobs()) encoding += job->isEncoding();
  EXPECT_EQ(encoding, 1) << "one encoder at a time";
  waitForSaves(app, 4000);
  auto files = galleryFiles(app);
  ASSERT_EQ(files.size(), 2u);
  for (auto& f : files) EXPECT_TRUE(decodeFile(f).isDecoded) << f;
  EXPECT_FALSE(app.isShown("savingView"));
}

// Three captures on three dish visits, queued behind one another: at every frame at most one of
// them encodes, each starts only once the one before has finished encoding, and all three land;
// and at no frame has the child been told of more saved pictures than the gallery holds.
TEST(Saving, ThreeQueuedSavesEncodeOneAtATimeThroughout) {
  AppSession app(phone(), freshFolder("saving-three"));
  scriptEncoderClock(app, 5);  // slow enough that the first is still encoding at the third capture
  for (const char* dish : {"burgerThumb", "icecreamThumb", "sandwichThumb"}) {
    if (app.shell().currentScene() == "Scene 2") {
      ASSERT_TRUE(app.services().hooks().keyDown(4));  // home, the save still running
      app.frames(1);
    }
    app.tap(dish);
    app.waitForDish();
    app.tap("saveBtn");
    app.tapNow("captureButton");
    app.frames(2);
  }
  ASSERT_EQ(runningSaves(app), 3);
  std::vector<std::shared_ptr<app::SaveJob>> jobs = app.shell().runningSaves().jobs();
  std::vector<int> encodedOrder;
  int frames = 0;
  while (runningSaves(app) > 0 && frames < 6000) {
    int encoding = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
      encoding += jobs[i]->isEncoding();
      // A job starts only once every job before it has finished encoding.
      if (jobs[i]->isStarted()) {
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(jobs[j]->isEncoding()) << "frame " << frames;
      }
      if (jobs[i]->isStarted() && !jobs[i]->isEncoding() &&
          std::find(encodedOrder.begin(), encodedOrder.end(), int(i)) == encodedOrder.end())
        encodedOrder.push_back(int(i));
    }
    EXPECT_LE(encoding, 1) << "frame " << frames;
    const std::vector<std::string> alerts = alertMessages(app);
    const auto told = std::count(alerts.begin(), alerts.end(), std::string(app::kImageSavedMessage));
    EXPECT_LE(size_t(told), galleryFiles(app).size()) << "frame " << frames;
    app.frames(1);
    ++frames;
  }
  EXPECT_EQ(encodedOrder, (std::vector<int>{0, 1, 2}));
  auto files = galleryFiles(app);
  ASSERT_EQ(files.size(), 3u);
  for (auto& f : files) EXPECT_TRUE(decodeFile(f).isDecoded) << f;
}

namespace {

enum class GalleryFault { DiskFull, ReadOnlyFolder, FolderIsAFile, LinkLeadingOutside };

// A folder nothing can be written to, for root too (which chmod alone does not stop).
class ReadOnlyFolder {
 public:
  // The mode is changed before the immutable flag is set, because an immutable folder refuses a
  // change of mode. The flag is tried for root alone, whom permission bits do not stop.
  explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_);
    ::chmod(folder_.c_str(), 0555);
    if (::geteuid() == 0) setImmutable(true);
  }
  // Undoes the constructor in reverse: the flag has to go first, or restoring the mode would fail
  // and the folder could not be emptied later.
  ~ReadOnlyFolder() {
    if (isImmutable_) setImmutable(false);
    ::chmod(folder_.c_str(), 0755);
  }
  // Finds out by trying to create a file, since the calls in the constructor may fail without a
  // word. A probe that does get created is removed again, so the gallery stays empty.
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
    // The present flags are read first and one bit is changed, so the folder's other attributes
    // survive.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      // Noted only when the call succeeds, so the destructor does not try to clear a flag that was
      // never set.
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
