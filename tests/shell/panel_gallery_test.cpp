// The more-apps panel as the first home visit shows it, and the exit question over it, in
// languages of different scripts, written as screenshots under <build>/screenshots/ for people to
// look at, each checked against its reference picture (see reference_pictures.h).
#include "app_session.h"
#include "platform/device/key_codes.h"
#include "reference_pictures.h"

using testing_app::AppSession;
using testing_app::freshFolder;
using testing_app::Start;
namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";

void expectScreenLooksAsBefore(AppSession& app, const std::string& name) {
  pf::BitmapData picture = app.picture();
  auto status = app.savePicture(picture, kShots / (name + ".png"));
  EXPECT_TRUE(status) << status.message;
  testing_app::PictureVerdict verdict = testing_app::checkReferencePicture(picture, name);
  EXPECT_TRUE(verdict.isMatch) << name << ": " << verdict.message;
}

}  // namespace

TEST(PanelGallery, PanelAndExitQuestionInEveryScript) {
  for (const char* lang : {"en", "de", "ru", "ja", "tr"}) {
    pf::HostOptions o;
    o.isHeadless = true;
    o.language = lang;
    AppSession app(o, freshFolder(std::string("panel-") + lang), COOKING_ASSETS_DIR, Start::AsLaunched);
    app.frames(60);  // icons and adverts in, as the child sees it a moment later
    EXPECT_TRUE(app.shell().moreApps().isShown()) << lang;
    expectScreenLooksAsBefore(app, std::string("panel-") + lang);
    app.services().hooks().keyDown(pf::keys::kBack);
    app.frames(60);
    EXPECT_TRUE(app.shell().exitDialog().isShown()) << lang;
    expectScreenLooksAsBefore(app, std::string("exit-dialog-") + lang);
  }
}
