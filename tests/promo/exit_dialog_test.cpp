// The back key on the home screen and the exit question over the more-apps panel; going to the
// background and coming back; and a device that does not get any of this.
#include "app_support/app_session.h"
#include "localisation/interface_texts.h"
#include "localisation/language.h"
#include "platform/device/full_screen.h"
#include "platform/device/key_codes.h"
#include "platform/device/native_application.h"
#include "platform/display/text_field.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/tree_dump.h"

using testing_app::AppSession;
using testing_app::freshFolder;
using testing_app::Start;
namespace fs = std::filesystem;

namespace {

pf::HostOptions device(const std::string& lang = "en", const char* profile = "android-phone") {
  pf::HostOptions o;
  o.isHeadless = true;
  o.language = lang;
  o.deviceProfile = profile;
  return o;
}

bool back(AppSession& app) {
  return app.services().hooks().keyDown(pf::keys::kBack).isOk;
}

std::string fieldText(AppSession& app, const std::string& path) {
  auto* field = dynamic_cast<pf::TextField*>(app.find(path));
  return field ? field->text() : std::string("(no field)");
}

// The tree without the frame and clock of the header.
nlohmann::json treeOf(AppSession& app) {
  return nlohmann::json::parse(
      pf::dumpDisplayTree(app.stage(), {.frame = 0, .clockMs = 0, .scene = app.shell().currentScene()}));
}

// The real program's headless host, with the app, on `script`; its exit code and what it said.
int runHeadless(const fs::path& dir, const std::string& script, const std::string& arch, std::string& log) {
  std::ofstream(dir / "test.session") << script;
  pf::HeadlessHostDef def;
  def.options.isHeadless = true;
  def.options.scriptPath = (dir / "test.session").string();
  def.options.outDir = (dir / "out").string();
  def.options.architecture = arch;
  def.assets = pf::assetFolder(COOKING_ASSETS_DIR);
  def.makeApp = app::makeCookingApp;
  std::ostringstream out;
  int code = pf::runHeadlessSession(def, out);
  log = out.str();
  return code;
}

}  // namespace

// In every kind of language: where the panel shows its first title block and where it shows its
// second (the device-font languages), the question hides both.
TEST(ExitDialog, BackOnTheHomeScreenShowsTheQuestionAtTheTopOverThePanel) {
  for (const char* lang : {"en", "ja", "ru"}) {
    SCOPED_TRACE(lang);
    AppSession app(device(lang), freshFolder("dialog-show"));
    ASSERT_FALSE(app.shell().moreApps().isShown());
    EXPECT_TRUE(back(app));
    auto* dialog = app.find("containerMoreApp1");
    EXPECT_EQ(dialog->x(), 540);
    EXPECT_EQ(dialog->y(), 0);
    EXPECT_NEAR(dialog->height(), 0.35 * 1920, 1e-6);
    EXPECT_TRUE(app.shell().moreApps().isShown());
    // No play button while the question is open.
    EXPECT_FALSE(app.isShown("appName1"));
    EXPECT_FALSE(app.isShown("appName2"));
    EXPECT_TRUE(app.isShown("btndialogno"));
    EXPECT_TRUE(app.isShown("btndialogyes"));
  }
}

TEST(ExitDialog, BackWhileTheQuestionShowsChangesNothing) {
  AppSession app(device(), freshFolder("dialog-twice"));
  back(app);
  app.frames(2);
  nlohmann::json before = treeOf(app);
  EXPECT_TRUE(back(app));
  EXPECT_EQ(app.shell().moreApps().iconsLoading(), 0);  // no second build
  EXPECT_EQ(treeOf(app), before);
  app.frames(2);
  EXPECT_EQ(treeOf(app), before);
}

TEST(ExitDialog, NoLeavesThePanelWithOnePlayButtonWhichReturnsHome) {
  for (const char* lang : {"en", "ja", "ko", "tr"}) {
    AppSession app(device(lang), freshFolder("dialog-no"));
    back(app);
    app.frames(1);
    app.tap("btndialogno");
    EXPECT_FALSE(app.shell().exitDialog().isShown()) << lang;
    EXPECT_TRUE(app.shell().moreApps().isShown()) << lang;
    const std::string shown(app::panelTitleBlockName(lang));
    EXPECT_TRUE(app.isShown(shown + ".start")) << lang;
    EXPECT_FALSE(app.isShown(shown == "appName1" ? "appName2" : "appName1")) << lang;
    // Back again asks again, over the same panel.
    back(app);
    EXPECT_EQ(app.shell().moreApps().iconsLoading(), 0) << lang;
    EXPECT_TRUE(app.shell().exitDialog().isShown()) << lang;
    app.tap("btndialogno");
    app.tap(shown + ".start");
    app.settleHomeStrip();
    EXPECT_FALSE(app.shell().moreApps().isShown()) << lang;
    app.tap("cakeThumb");
    EXPECT_EQ(app.shell().currentScene(), "Scene 2") << lang;
  }
}

TEST(ExitDialog, LabelsFollowTheLanguage) {
  for (const char* lang : {"en", "de", "ja", "ru", "zh-TW"}) {
    AppSession app(device(lang), freshFolder("dialog-labels"));
    back(app);
    const app::ExitDialogTexts& texts = app::exitDialogTexts(lang);
    EXPECT_EQ(fieldText(app, "btndialogno.No"), texts.noLabel) << lang;
    EXPECT_EQ(fieldText(app, "btndialogyes.Yes"), texts.yesLabel) << lang;
    EXPECT_EQ(fieldText(app, "downloadtxt"), texts.question) << lang;
  }
  // One session at a time: they share the process's renderer.
  {
    AppSession german(device("de"), freshFolder("dialog-de"));
    back(german);
    EXPECT_EQ(fieldText(german, "btndialogno.No"), "Nein");
  }
  AppSession japanese(device("ja"), freshFolder("dialog-ja"));
  back(japanese);
  EXPECT_EQ(fieldText(japanese, "btndialogno.No"), "いいえ");
}

// Each label stands in the middle of its button in every language: its box centred on the
// button's face, its one line centred in the box both ways and narrower than it.
TEST(ExitDialog, LabelsSitInTheMiddleOfTheirButtonsInEveryLanguage) {
  for (std::string_view code : app::kLanguageCodes) {
    const std::string lang(code);
    AppSession app(device(lang), freshFolder("dialog-centred-" + lang));
    back(app);
    for (const char* path : {"btndialogno.No", "btndialogyes.Yes"}) {
      SCOPED_TRACE(lang + " " + path);
      auto* field = dynamic_cast<pf::TextField*>(app.find(path));
      ASSERT_TRUE(field);
      const pf::Rect button = field->parent()->childByName("face")->visibleBounds(nullptr);
      const pf::Rect box = field->visibleBounds(nullptr);
      EXPECT_NEAR(box.center().x, button.center().x, 0.01 * button.width);
      // The face stands a few units above the pill's shadow.
      EXPECT_NEAR(box.center().y, button.center().y, 0.04 * button.height);
      EXPECT_TRUE(field->isCentredVertically());
      EXPECT_EQ(field->format().align, pf::TextAlign::Center);
      const pf::TextLayoutInfo laid = field->layout();
      EXPECT_EQ(laid.numLines, 1);
      EXPECT_LT(laid.textWidth, field->fieldWidth());
      EXPECT_LT(laid.textHeight, field->fieldHeight());
    }
  }
}

TEST(ExitDialog, YesExitsWithCodeZeroAndNoFurtherQuestion) {
  fs::path dir = freshFolder("dialog-yes");
  std::string log;
  int code = runHeadless(dir,
                         "wait 0.1\n"
                         "tap appName1.start\n"
                         "wait 1.5\n"
                         "key back\n"
                         "tap btndialogyes\n"
                         "screenshot after-yes.png\n",
                         "aarch64", log);
  EXPECT_EQ(code, pf::kExitScriptRan) << log;
  EXPECT_NE(log.find("the app quit before line 6"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(dir / "out" / "after-yes.png"));
  std::ifstream alerts(dir / "out" / "alerts.jsonl");
  std::string line;
  EXPECT_FALSE(std::getline(alerts, line) && !line.empty()) << "an alert was shown: " << line;
}

TEST(ExitDialog, BackgroundAndBackKeepTheQuestionAndRestoreImmersiveMode) {
  {
    AppSession app(device(), freshFolder("dialog-activate"));
    auto& fullScreen = static_cast<pf::HeadlessFullScreen&>(*app.services().bundle().fullScreen);
    back(app);
    app.frames(2);
    nlohmann::json before = treeOf(app);
    EXPECT_EQ(fullScreen.requestCount(), 0);  // not at launch
    app.services().hooks().deactivate();
    app.frames(5);
    app.services().hooks().activate();
    app.frames(1);
    EXPECT_TRUE(fullScreen.isImmersive());
    EXPECT_EQ(fullScreen.requestCount(), 1);
    EXPECT_EQ(treeOf(app), before);
    EXPECT_TRUE(app.shell().exitDialog().isShown());
    app.tap("btndialogno");
    EXPECT_TRUE(app.shell().moreApps().isShown());
  }

  // Without the full-screen extension nothing is asked of it, and the question stays all the same.
  AppSession bars(device("en", "android-no-fullscreen"), freshFolder("dialog-bars"));
  auto& barsScreen = static_cast<pf::HeadlessFullScreen&>(*bars.services().bundle().fullScreen);
  back(bars);
  bars.services().hooks().deactivate();
  bars.services().hooks().activate();
  EXPECT_EQ(barsScreen.requestCount(), 0);
  EXPECT_TRUE(bars.shell().exitDialog().isShown());
}

TEST(ExitDialog, OtherKeysAreLeftToThePlatform) {
  AppSession app(device(), freshFolder("dialog-keys"));
  for (int key : {pf::keys::kMenu, pf::keys::kVolumeUp, pf::keys::kSpace}) {
    EXPECT_TRUE(app.services().bundle().application->dispatchKeyDown(key)) << key;
    EXPECT_FALSE(app.shell().exitDialog().isShown()) << key;
    EXPECT_FALSE(app.shell().moreApps().isShown()) << key;
  }
}

TEST(ExitDialog, OnX86TheBackKeyIsNotCancelledAndNothingOfThisRuns) {
  {
    auto o = device();
    o.architecture = "x86_64";
    AppSession app(o, freshFolder("dialog-x86"));
    ASSERT_FALSE(app.shell().moreApps().isShown());
    EXPECT_TRUE(app.services().bundle().application->dispatchKeyDown(pf::keys::kBack));  // not cancelled
    EXPECT_TRUE(app.runtime().isQuitRequested());
    EXPECT_FALSE(app.shell().exitDialog().isShown());
    EXPECT_FALSE(app.shell().moreApps().isShown());
    app.services().hooks().deactivate();
    app.services().hooks().activate();
    EXPECT_EQ(static_cast<pf::HeadlessFullScreen&>(*app.services().bundle().fullScreen).requestCount(), 0);
  }

  // Through the host: the app leaves on the key, with exit code 0, and the rest is not run.
  fs::path dir = freshFolder("dialog-x86-host");
  std::string log;
  EXPECT_EQ(
      runHeadless(dir, "tap appName1.start\nwait 1.5\nkey back\nscreenshot after-back.png\n", "x86_64", log),
      pf::kExitScriptRan)
      << log;
  EXPECT_NE(log.find("the app quit before line 4"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(dir / "out" / "after-back.png"));
}
