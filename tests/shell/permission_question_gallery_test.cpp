// The device's gallery question as a headless session's screenshot shows it over the first dish
// opened, in German and Japanese, written to <build>/screenshots/ for people to look at. The
// question's panel is held to its reference picture; the app around it has galleries of its own.
#include <gtest/gtest.h>

#include <sstream>

#include "app_support/reference_pictures.h"
#include "platform/assets/picture_loader.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_session.h"
#include "platform/headless/node_path.h"
#include "platform/headless/session_script.h"
#include "shell/cooking_app.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";

// `picture` cut to `area` widened to whole cells of the references' scale.
pf::BitmapData cut(const pf::BitmapData& picture, pf::Rect area) {
  constexpr int kCell = 6;
  const int x0 = std::max(0, int(area.x) / kCell * kCell), y0 = std::max(0, int(area.y) / kCell * kCell);
  const int x1 = std::min(picture.width(), (int(std::ceil(area.right())) + kCell - 1) / kCell * kCell);
  const int y1 = std::min(picture.height(), (int(std::ceil(area.bottom())) + kCell - 1) / kCell * kCell);
  pf::BitmapData out(x1 - x0, y1 - y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) out.setPixel(x - x0, y - y0, picture.pixel(x, y));
  return out;
}

TEST(PermissionQuestionGallery, TheQuestionInGermanAndJapanese) {
  for (const char* lang : {"de", "ja"}) {
    SCOPED_TRACE(lang);
    test_support::TempFolder folder(std::string("question-gallery-") + lang);
    pf::HeadlessHostDef def;
    def.options.isHeadless = true;
    def.options.language = lang;
    def.options.ads = pf::AdsMode::Off;  // the picture is the question's, not a banner's
    def.options.outDir = (folder / "out").string();
    def.assets = pf::assetFolder(COOKING_ASSETS_DIR);
    def.makeApp = app::makeCookingApp;
    std::ostringstream log;
    pf::HeadlessSession session(def, log);
    const std::string shot = std::string("permission-question-") + lang + ".png";
    pf::SessionScript script =
        pf::parseSessionScript("wait 0.5\ntap start\nwait 1.5\ntap sandwichThumb\nscreenshot " + shot + "\n");
    ASSERT_TRUE(script.isOk()) << script.error;
    for (const pf::ScriptCommand& command : script.commands) {
      pf::ServiceStatus status = session.run(command);
      ASSERT_TRUE(status) << status.message << "\n" << log.str();
    }
    pf::DisplayObject* panel = pf::findByPath(session.stage(), {"galleryPermissionQuestion", "panel"});
    ASSERT_TRUE(panel) << "the question is up";

    fs::create_directories(kShots);
    fs::copy_file(folder / "out" / shot, kShots / shot, fs::copy_options::overwrite_existing);
    std::string error;
    auto picture = pf::decodePictureFile(kShots / shot, error);
    ASSERT_TRUE(picture) << error;
    testing_app::PictureVerdict verdict = testing_app::checkReferencePicture(
        cut(*picture, panel->visibleBounds(nullptr)), std::string("permission-question-") + lang);
    EXPECT_TRUE(verdict.isMatch) << verdict.message;
  }
}

}  // namespace
