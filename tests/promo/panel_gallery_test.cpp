// The more-apps panel as the first home visit shows it, and the exit question over it, in
// languages of different scripts, written as screenshots under <build>/screenshots/ for people to
// look at, each checked against its reference picture (see reference_pictures.h), as is the
// grown-ups' gate over the panel.
#include "app_support/app_session.h"
#include "app_support/screen_gallery.h"
#include "gate_session.h"
#include "platform/device/key_codes.h"

using testing_app::AppSession;
using testing_app::expectScreenLooksAsBefore;
using testing_app::freshFolder;
using testing_app::Start;
namespace fs = std::filesystem;

TEST(PanelGallery, PanelAndExitQuestionInEveryScript) {
  for (const char* lang : {"en", "de", "ru", "ja", "tr"}) {
    pf::HostOptions o;
    o.isHeadless = true;
    o.language = lang;
    AppSession app(o, freshFolder(std::string("panel-") + lang), testing_app::builtAssets(),
                   Start::AsLaunched);
    app.frames(60);  // icons and adverts in, as the child sees it a moment later
    EXPECT_TRUE(app.shell().moreApps().isShown()) << lang;
    expectScreenLooksAsBefore(app, std::string("panel-") + lang);
    app.services().hooks().keyDown(pf::keys::kBack);
    app.frames(60);
    EXPECT_TRUE(app.shell().exitDialog().isShown()) << lang;
    expectScreenLooksAsBefore(app, std::string("exit-dialog-") + lang);
  }
}

// The gate as a tile tap shows it (the first question of the run, the same every time), then with
// the first digit of its answer typed.
TEST(GateGallery, TheGrownUpsGateInEveryScript) {
  for (const char* lang : {"en", "de", "ru", "ja", "tr"}) {
    AppSession app(testing_app::gatePhone(lang), freshFolder(std::string("gate-") + lang),
                   testing_app::builtAssets(), Start::AsLaunched, testing_app::appWithGate());
    app.frames(60);
    app.tap("img2");
    app.frames(30);
    ASSERT_TRUE(testing_app::isGateShowing(app)) << lang;
    testing_app::typeDigits(app, testing_app::gateOf(app).question().answerDigits().substr(0, 1));
    app.frames(30);  // the key's bounce over
    expectScreenLooksAsBefore(app, std::string("gate-") + lang);
  }
}
