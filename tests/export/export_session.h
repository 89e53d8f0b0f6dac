#pragma once
// The app session with what the preview and saving tests need: the gallery of the run, decoding its
// pictures, the encoder's work clock scripted so that a save spans many frames, and the child's
// way through finish and capture.
#include <algorithm>

#include "app_support/app_session.h"
#include "app_support/dish_session.h"
#include "export/picture_export.h"
#include "export/running_saves.h"
#include "export/save_job.h"
#include "platform/services/native_alert.h"
#include "shell/dish_visit.h"
#include "support/file_helpers.h"
#include "support/png_encoder_decode.h"

namespace testing_export {

namespace fs = std::filesystem;
using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::kSlideSeconds;

inline pf::HostOptions phone(pf::GalleryPermissionMode permission = pf::GalleryPermissionMode::Granted) {
  pf::HostOptions o;
  o.isHeadless = true;
  o.galleryPermission = permission;
  o.architecture = "aarch64";  // the back key is the app's on ARM devices
  // No adverts: an interstitial on the way home would cover the home strip.
  o.ads = pf::AdsMode::Off;
  return o;
}

// The pictures in the run's gallery, oldest name first.
inline std::vector<fs::path> galleryFiles(const AppSession& app) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(app.outDir() / "gallery", ec)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

inline test_support::DecodedPicture decodeFile(const fs::path& file) {
  return test_support::decodePng(test_support::readFile(file));
}

// Each slice reads the work clock before and after every row: `msPerRead` per read makes a save
// take many frames whatever the machine's speed.
inline void scriptEncoderClock(AppSession& app, double msPerRead) {
  pf::AsyncPngEncoderDef def;
  auto nowMs = std::make_shared<double>(0);
  def.workClockMs = [nowMs, msPerRead] { return *nowMs += msPerRead; };
  app.shell().runningSaves().setEncoderDef(def);
}

inline app::PictureExport* pictureExport(AppSession& app) {
  auto* visit = app.shell().dishVisit();
  return visit ? visit->pictureExport() : nullptr;
}

inline int runningSaves(AppSession& app) {
  return app.shell().runningSaves().count();
}

// Frames until every save has finished (at most `maxFrames`).
inline void waitForSaves(AppSession& app, int maxFrames = 600) {
  for (int i = 0; i < maxFrames && runningSaves(app) > 0; ++i) app.frames(1);
  app.frames(1);
}

// Closes the alert that is up, if any.
inline void dismissAlert(AppSession& app) {
  if (app.isShown("alertButton")) app.tap("alertButton");
  app.frames(2);
}

inline const pf::AlertContent* currentAlert(AppSession& app) {
  return app.services().bundle().alert->current();
}

// The alerts shown so far, by message (alerts.jsonl).
inline std::vector<std::string> alertMessages(AppSession& app) {
  std::vector<std::string> messages;
  for (auto& line : app.logLines("alerts.jsonl"))
    if (line.value("event", "") == "show") messages.push_back(line.value("message", ""));
  return messages;
}

// Finish, then capture, and wait for the picture to be saved; returns the new gallery file.
inline fs::path finishAndSave(AppSession& app) {
  size_t before = galleryFiles(app).size();
  if (app.isShown("saveBtn")) app.tap("saveBtn");
  app.frames(10);
  app.tap("captureButton");
  waitForSaves(app);
  dismissAlert(app);
  auto files = galleryFiles(app);
  EXPECT_EQ(files.size(), before + 1) << "one new picture per capture";
  return files.size() > before ? files.back() : fs::path();
}

// The dish layer shows only where it draws: without its background, the picture's fill shows
// around the dish.
inline void hideDishBackground(AppSession& app) {
  auto* zoomall = dynamic_cast<pf::Container*>(app.find("zoomall"));
  ASSERT_TRUE(zoomall);
  auto background = zoomall->childByName("background");
  ASSERT_TRUE(background);
  background->setVisible(false);
}

}  // namespace testing_export
