// The preview, the saving overlay half-way and the saved pictures of three dishes, written under
// <build>/screenshots/ for people to look at; the checks here are that each shows.
#include "export_session.h"

using namespace testing_export;

namespace {
const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";
}

TEST(ExportScreens, ThePreviewTheSavingOverlayAndThreeSavedPictures) {
  AppSession app(phone(), freshFolder("export-screens"));
  scriptEncoderClock(app, 1);
  const char* dishes[] = {"cakeThumb", "donutThumb", "iceCream2Thumb"};
  for (const char* dish : dishes) {
    app.openDish(dish);
    app.tap("saveBtn");
    app.frames(10);
    if (dish == dishes[0]) {
      auto shot = app.screenshot(kShots / "export-preview.png");
      EXPECT_TRUE(shot) << shot.message;
    }
    app.tapNow("captureButton");
    bool isHalfWayShot = dish != dishes[0];
    while (runningSaves(app) > 0) {
      app.frames(1);
      auto* text = dynamic_cast<pf::TextField*>(app.find("loadingtextmc.loadingtext"));
      const size_t line = text ? text->text().find('\n') : std::string::npos;
      const int percent = line == std::string::npos ? 0 : std::atoi(text->text().c_str() + line + 1);
      if (!isHalfWayShot && percent >= 45 && app.isShown("savingView")) {
        auto shot = app.screenshot(kShots / "export-saving.png");
        EXPECT_TRUE(shot) << shot.message;
        isHalfWayShot = true;
      }
    }
    EXPECT_TRUE(isHalfWayShot);
    app.frames(2);
    if (dish == dishes[0]) {
      auto shot = app.screenshot(kShots / "export-saved-alert.png");
      EXPECT_TRUE(shot) << shot.message;
    }
    dismissAlert(app);
    auto files = galleryFiles(app);
    ASSERT_FALSE(files.empty());
    fs::create_directories(kShots);
    fs::copy_file(files.back(), kShots / (std::string("export-saved-") + dish + ".png"),
                  fs::copy_options::overwrite_existing);
    EXPECT_TRUE(decodeFile(files.back()).isDecoded);
    app.tap("backButton");
    app.tap("homeButton");
    app.frames(2);
  }
}
