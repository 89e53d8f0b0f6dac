// The more-apps panel as the first home visit shows it, and the exit question over it, in
// languages of different scripts, written as screenshots under <build>/screenshots/ for people to
// look at; the checks here are that each shows. The grown-ups' gate over the panel is compared with
// its reference pictures too.
#include "app_support/app_session.h"
#include "app_support/reference_pictures.h"
#include "gate_session.h"
#include "platform/device/key_codes.h"

using testing_app::AppSession;
using testing_app::freshFolder;
using testing_app::Start;
namespace fs = std::filesystem;

namespace {
const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";
}

TEST(PanelGallery, PanelAndExitQuestionInEveryScript) {
  for (const char* lang : {"en", "de", "ru", "ja", "tr"}) {
    pf::HostOptions o;
    o.isHeadless = true;
    o.language = lang;
    AppSession app(o, freshFolder(std::string("panel-") + lang), COOKING_ASSETS_DIR, Start::AsLaunched);
    app.frames(60);  // icons and adverts in, as the child sees it a moment later
    EXPECT_TRUE(app.shell().moreApps().isShown()) << lang;
    auto status = app.screenshot(kShots / (std::string("panel-") + lang + ".png"));
    EXPECT_TRUE(status) << status.message;
    app.services().hooks().keyDown(pf::keys::kBack);
    app.frames(60);
    EXPECT_TRUE(app.shell().exitDialog().isShown()) << lang;
    status = app.screenshot(kShots / (std::string("exit-dialog-") + lang + ".png"));
    EXPECT_TRUE(status) << status.message;
  }
}

// The gate as a tile tap shows it (the first question of the run, the same every time), then with
// the first digit of its answer typed.
TEST(GateGallery, TheGrownUpsGateInEveryScript) {
  for (const char* lang : {"en", "de", "ru", "ja", "tr"}) {
    AppSession app(testing_app::gatePhone(lang), freshFolder(std::string("gate-") + lang), COOKING_ASSETS_DIR,
                   Start::AsLaunched, testing_app::appWithGate());
    app.frames(60);
    app.tap("img2");
    app.frames(30);
    ASSERT_TRUE(testing_app::isGateShowing(app)) << lang;
    testing_app::typeDigits(app, testing_app::gateOf(app).question().answerDigits().substr(0, 1));
    app.frames(30);  // the key's bounce over
    const std::string name = std::string("gate-") + lang;
    pf::BitmapData picture = app.picture();
    auto status = app.savePicture(picture, kShots / (name + ".png"));
    EXPECT_TRUE(status) << status.message;
    testing_app::PictureVerdict verdict = testing_app::checkReferencePicture(picture, name);
    EXPECT_TRUE(verdict.isMatch) << name << ": " << verdict.message;
  }
}
