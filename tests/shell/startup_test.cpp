#include "app_support/app_session.h"
#include "composer/all_food_class.h"
#include "platform/device/full_screen.h"
#include "platform/device/key_codes.h"
#include "platform/device/machine_processor.h"
#include "platform/device/processor_family.h"

using testing_app::AppSession;
using testing_app::freshFolder;
namespace fs = std::filesystem;

namespace {
pf::HostOptions device(const char* profile) {
  pf::HostOptions o;
  o.isHeadless = true;
  o.deviceProfile = profile;
  // Allowed before: the device's question would cover the first dish until answered.
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}
}  // namespace

TEST(Startup, MetricsFollowThePlatformRuleAndStayPortrait) {
  struct Case {
    const char* profile;
    std::optional<std::pair<int, int>> stage;
    double w, h;
  };
  const Case cases[] = {
      {"android-phone", std::nullopt, 1080, 1920},
      {"android-phone", std::pair{1920, 1080}, 1080, 1920},  // held sideways: still a portrait stage
      {"android-no-fullscreen", std::nullopt, 1080, 1794},   // the screen less the system bars
      {"android-landscape", std::nullopt, 1080, 1920},
      {"desktop-test", std::pair{800, 600}, 600, 800},
      {"ios-phone", std::nullopt, 1170, 2532},
      {"ios-phone", std::pair{2532, 1170}, 1170, 2532},  // the resolution reported sideways: swapped
  };
  for (auto& c : cases) {
    auto o = device(c.profile);
    if (c.stage) o.stageWidthPx = c.stage->first, o.stageHeightPx = c.stage->second;
    AppSession app(o, freshFolder("metrics"));
    EXPECT_DOUBLE_EQ(app.shell().metrics().width, c.w) << c.profile;
    EXPECT_DOUBLE_EQ(app.shell().metrics().height, c.h) << c.profile;
    // The stage is the area the app may use: no band of it lies under a system bar.
    EXPECT_EQ(app.stage().stageWidth(), c.w) << c.profile;
    EXPECT_EQ(app.stage().stageHeight(), c.h) << c.profile;
    // The home background is laid out from them.
    EXPECT_NEAR(app.find("mainBgImg")->width(), c.w, 1e-6) << c.profile;
    EXPECT_NEAR(app.find("mainBgImg")->height(), c.h, 1e-6) << c.profile;
  }
}

// A device held sideways lays the whole app out in portrait: the strip's thumbnails can be
// reached, the finish button sits at the top right and the dish fits the screen.
TEST(Startup, LandscapeDeviceShowsTheAppInPortrait) {
  auto o = device("android-landscape");
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  AppSession app(o, freshFolder("landscape"));
  app.openDish("icecreamThumb");
  ASSERT_EQ(app.shell().currentScene(), "Scene 2");
  pf::Rect stage{0, 0, double(app.stage().stageWidth()), double(app.stage().stageHeight())};
  pf::Rect finish = app.find("saveBtn")->visibleBounds(nullptr);
  EXPECT_NEAR(finish.right(), stage.width, 1);
  EXPECT_LT(finish.bottom(), 0.25 * stage.height);
  app.tap("homeButton");
  app.frames(2);
  app.openDish("burgerThumb");
  pf::Rect plate = app.find("zoomall.plate")->visibleBounds(nullptr);
  EXPECT_LT(plate.bottom(), stage.height);
}

// Each run's logs tell of that run only; the data folder is what a device keeps between runs.
TEST(Startup, EachRunStartsItsLogsAfresh) {
  auto out = freshFolder("two-runs");
  auto o = device("android-phone");
  o.galleryPermission = pf::GalleryPermissionMode::Prompt;  // asked once: the device keeps a store
  for (int run = 0; run < 2; ++run) {
    AppSession app(o, out);
    app.openDish("donutThumb");
    app.close();
  }
  int startups = 0, opened = 0;
  std::ifstream in(out / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line).value("event", "");
    startups += event == "startup";
    opened += event == "Game Opened";
  }
  EXPECT_EQ(startups, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(fs::exists(out / "data" / "stores" / "permission.json"));
  for (const char* log : {"ads.jsonl", "urls.jsonl", "alerts.jsonl"})
    EXPECT_TRUE(fs::exists(out / log)) << log;
}

TEST(Startup, MetricsAreKeptWhenTheStageChangesLater) {
  // Without adverts: on a stage turned landscape the dish screen's top banner lies over the home
  // button, which is not what this is about.
  auto o = device("android-phone");
  o.ads = pf::AdsMode::Off;
  AppSession app(o, freshFolder("resize"));
  app.stage().setSize(1920, 1080);
  app.openDish("sandwichThumb");
  app.tap("homeButton");
  app.frames(2);
  EXPECT_DOUBLE_EQ(app.shell().metrics().width, 1080);
  EXPECT_NEAR(app.find("mainBgImg")->height(), 1920, 1e-6);
}

TEST(Analytics, EventsAndTheirOrder) {
  auto o = device("android-phone");
  o.language = "pt-BR";
  auto out = freshFolder("analytics");
  {
    AppSession app(o, out);
    app.openDish("burgerThumb");
    app.tap("homeButton");
    app.frames(2);
    app.openDish("burgerThumb");
    app.close();
  }
  std::vector<nlohmann::json> lines;
  std::ifstream in(out / "analytics.jsonl");
  std::vector<std::string> names;
  std::vector<std::string> games;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (!j.contains("event")) continue;
    names.push_back(j["event"]);
    if (j["event"] == "Game Opened") games.push_back(j["params"]["Game_Name"]);
  }
  const std::vector<std::string> expected = {
      "startup",     "ZEPH - Cooking App Started",  "ZEPH - Device Language : pt-BR",
      "Game Opened", "ZEPH - Device Language : en", "Game Opened"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(games, (std::vector<std::string>{"burgerThumb", "burgerThumb"}));
}

TEST(Analytics, UnsupportedServiceSendsNothingAndTheAppRuns) {
  auto o = device("android-phone");
  o.isAnalyticsOn = false;
  AppSession app(o, freshFolder("no-analytics"));
  app.openDish("donutThumb");
  EXPECT_EQ(app.shell().currentScene(), "Scene 2");
  app.close();
  EXPECT_TRUE(app.analyticsEventNames().empty());
}

TEST(BackKey, HandledOnlyOnArmDevices) {
  {
    AppSession app(device("android-phone"), freshFolder("back-arm"));
    app.openDish("cakeThumb");
    app.services().hooks().keyDown(pf::keys::kBack);
    EXPECT_EQ(app.shell().currentScene(), "Scene 1");
    EXPECT_FALSE(app.runtime().isQuitRequested());
  }
  {
    auto o = device("android-phone");
    o.architecture = "x86_64";
    AppSession app(o, freshFolder("back-x86"));
    app.openDish("cakeThumb");
    app.services().hooks().keyDown(pf::keys::kBack);
    EXPECT_EQ(app.shell().currentScene(), "Scene 2");  // not handled: the default closes the app
    EXPECT_TRUE(app.runtime().isQuitRequested());
  }
}

// With the processor the platform reports (--arch machine), the back key and the return from the
// background are the app's exactly when the machine is ARM: on x86_64 they are not, and the
// aarch64 build's run has them.
TEST(BackKey, FollowsTheMachinesOwnProcessor) {
  auto o = device("android-phone");
  o.architecture = std::string(pf::kMachineProcessor);
  AppSession app(o, freshFolder("back-machine"));
  const bool isArm = pf::processorFamily(pf::machineProcessorName()) == "ARM";
  SCOPED_TRACE(pf::machineProcessorName());
  app.openDish("cakeThumb");
  app.services().hooks().keyDown(pf::keys::kBack);
  EXPECT_EQ(app.shell().currentScene(), isArm ? "Scene 1" : "Scene 2");
  EXPECT_EQ(app.runtime().isQuitRequested(), !isArm);
  app.services().hooks().deactivate();
  app.services().hooks().activate();
  EXPECT_EQ(static_cast<pf::HeadlessFullScreen&>(*app.services().bundle().fullScreen).requestCount() > 0,
            isArm);
#if defined(__aarch64__)
  EXPECT_TRUE(isArm);
#endif
}

TEST(Language, TheDeviceCodeDecidesTheHomeLogo) {
  struct Case {
    const char* code;
    const char* resolved;
    const char* title;
    pf::FontMode mode;
  };
  const Case cases[] = {
      {"pt-BR", "en", "COOKING", pf::FontMode::Embedded}, {"pl", "en", "COOKING", pf::FontMode::Embedded},
      {"", "en", "COOKING", pf::FontMode::Embedded},      {"tr", "tr", "PİŞİRME", pf::FontMode::Device},
      {"ko", "ko", "조리", pf::FontMode::Device},         {"zh-TW", "zh-TW", "烹飪", pf::FontMode::Device}};
  for (auto& c : cases) {
    auto o = device("android-phone");
    o.language = c.code;
    AppSession app(o, freshFolder("lang"));
    EXPECT_EQ(app.shell().language(), c.resolved) << c.code;
    auto logo = std::dynamic_pointer_cast<pf::Container>(app.shell().placed("logoTxt"));
    ASSERT_TRUE(logo);
    auto title = logo->childByName<pf::TextField>("dressup");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), c.title) << c.code;
    EXPECT_EQ(title->fontMode(), c.mode) << c.code;
  }
}

// The dish texts are read in the background at start-up; a dish opened at once still shows its
// language's labels, whichever of the two reads arrives first.
TEST(Language, ADishOpenedBeforeTheTextsArriveStillGetsThem) {
  auto o = device("android-phone");
  o.language = "de";
  AppSession app(o, freshFolder("lang-early"));
  app.tapNow("burgerThumb");
  app.framesNoWait(1);
  app.waitForDish();
  ASSERT_TRUE(app.shell().composer());
  ASSERT_EQ(app.shell().composer()->categoryLabels().size(), 9u);
  EXPECT_EQ(app.shell().composer()->categoryLabels()[1], "Pastetchen");
  EXPECT_EQ(app.shell().composer()->alertStr2(), "Wählen Sie zuerst die Basis Brot");
}
