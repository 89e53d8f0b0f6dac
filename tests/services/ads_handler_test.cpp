// The advert controller in the running app on the local advert service: what the child sees of
// the banner and the interstitial (the advert overlay in the tree) and what the app asked the
// service for (ads.jsonl), on the virtual clock.
#include "services/ads_handler.h"

#include <functional>

#include "app_support/app_session.h"
#include "platform/backends/local/ads_local_network.h"
#include "platform/device/key_codes.h"

using testing_app::AppSession;
using testing_app::freshFolder;
using Json = nlohmann::json;

namespace {

pf::HostOptions device(pf::AdsMode ads, const char* profile = "android-phone") {
  pf::HostOptions o;
  o.isHeadless = true;
  o.deviceProfile = profile;
  o.ads = ads;
  // Allowed before: the device's question would cover the first dish until answered.
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

double nowSeconds(AppSession& app) {
  return app.runtime().nowMs() / 1000;
}

// Advances the clock frame by frame to `seconds` after start-up.
void waitUntil(AppSession& app, double seconds) {
  while (nowSeconds(app) + 1e-9 < seconds) app.frames(1);
}

app::AdsHandler& adverts(AppSession& app) {
  return app.shell().adsHandler();
}

// The lines of ads.jsonl of one placement ("banner", "interstitial") with `key` equal to `value`.
std::vector<Json> adLines(AppSession& app, const std::string& placement, const std::string& key,
                          const std::string& value) {
  std::vector<Json> out;
  for (auto& line : app.logLines("ads.jsonl"))
    if (line.value("placement", "") == placement && line.contains(key) && line[key] == value)
      out.push_back(line);
  return out;
}

int interstitialsShown(AppSession& app) {
  int shown = 0;
  for (auto& line : adLines(app, "interstitial", "call", "show")) shown += line["isShown"].get<bool>();
  return shown;
}

bool isBannerShown(AppSession& app) {
  return app.isShown("adsOverlay.adBanner");
}

bool isInterstitialShown(AppSession& app) {
  return app.isShown("adsOverlay.adInterstitial");
}

// Where the drawn banner sits: at the top edge or the bottom edge of the stage.
enum class Edge { Top, Bottom, Neither };
Edge bannerEdge(AppSession& app) {
  auto* banner = app.find("adsOverlay.adBanner");
  if (!banner || !banner->isVisibleOnStage()) return Edge::Neither;
  pf::Rect r = banner->visibleBounds(nullptr);
  if (r.y == 0) return Edge::Top;
  if (std::abs(r.bottom() - app.stage().stageHeight()) < 1e-6) return Edge::Bottom;
  return Edge::Neither;
}

// Every request the app sent carries the child-directed tag and the maximum rating "G".
void expectEveryRequestIsChildSafe(AppSession& app) {
  for (const char* placement : {"banner", "interstitial"}) {
    for (auto& load : adLines(app, placement, "call", "load")) {
      EXPECT_EQ(load["isChildDirected"], true) << load.dump();
      EXPECT_EQ(load["maxAdContentRating"], "G") << load.dump();
      EXPECT_EQ(load["isInterestBased"], false) << load.dump();
    }
  }
}

}  // namespace

TEST(AdsHandler, HomeBefore90SecondsShowsNoInterstitialButTheBannerGoesDown) {
  AppSession app(device(pf::AdsMode::Ok), freshFolder("ads-early"));
  waitUntil(app, 1);
  app.openDish("burgerThumb");
  waitUntil(app, 89);
  app.tap("homeButton");
  EXPECT_EQ(app.shell().currentScene(), app::kHomeScene);
  EXPECT_FALSE(isInterstitialShown(app));
  EXPECT_EQ(interstitialsShown(app), 0);
  EXPECT_EQ(bannerEdge(app), Edge::Bottom);
  EXPECT_GE(adverts(app).secondsCounted(), 89) << "the count runs on";
}

TEST(AdsHandler, BannerAtTheTopOnTheFirstHomeVisitAndInADishAtTheBottomAtHomeAfterADish) {
  AppSession app(device(pf::AdsMode::Ok), freshFolder("ads-banner-edges"));
  waitUntil(app, 1);
  EXPECT_EQ(bannerEdge(app), Edge::Top);
  for (const char* dish : {"pizzaThumb", "donutThumb"}) {
    app.openDish(dish);
    EXPECT_EQ(bannerEdge(app), Edge::Top) << dish;
    EXPECT_TRUE(adverts(app).isBannerAtTop());
    EXPECT_TRUE(adverts(app).isBannerPlacedAtTop());
    app.tap("homeButton");
    EXPECT_EQ(bannerEdge(app), Edge::Bottom) << dish;
    EXPECT_FALSE(adverts(app).isBannerAtTop());
    EXPECT_FALSE(adverts(app).isBannerPlacedAtTop());
    EXPECT_DOUBLE_EQ(adverts(app).bannerHeight(), app.find("adsOverlay.adBanner")->height());
  }
  // The banner never covers the dish screen's home and finish buttons.
  app.openDish("cakeThumb");
  pf::Rect banner = app.find("adsOverlay.adBanner")->visibleBounds(nullptr);
  EXPECT_LT(banner.bottom(), app.find("homeButton")->visibleBounds(nullptr).y);
  EXPECT_LT(banner.bottom(), app.find("saveBtn")->visibleBounds(nullptr).y);
}

// Every way home runs the going-home call: the interstitial when due, the banner to the bottom.
TEST(AdsHandler, HomeButtonBackKeyAndNextAllCountAsGoingHome) {
  struct Case {
    const char* name;
    std::function<void(AppSession&)> goHome;
    const char* sceneAfter;
    Edge bannerAfter;
  };
  const Case cases[] = {
      {"home button", [](AppSession& a) { a.tap("homeButton"); }, app::kHomeScene, Edge::Bottom},
      {"back key",
       [](AppSession& a) {
         a.services().hooks().keyDown(pf::keys::kBack);
         a.frames(1);
       },
       app::kHomeScene, Edge::Bottom},
      // The preview shows the next button; next runs home and straight on to the following dish,
      // whose screen wants the banner at the top again.
      {"next",
       [](AppSession& a) {
         a.find("nextButton")->setVisible(true);
         a.tap("nextButton");
       },
       app::kDishScene, Edge::Top},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppSession app(device(pf::AdsMode::Ok), freshFolder("ads-go-home"));
    waitUntil(app, 1);
    app.openDish("sandwichThumb");
    waitUntil(app, 90.5);
    c.goHome(app);
    EXPECT_EQ(app.shell().currentScene(), c.sceneAfter);
    EXPECT_TRUE(isInterstitialShown(app));
    EXPECT_EQ(interstitialsShown(app), 1);
    EXPECT_LT(adverts(app).secondsCounted(), 1) << "the count restarts";
    EXPECT_EQ(bannerEdge(app), c.bannerAfter) << "under the interstitial";
  }
}

TEST(AdsHandler, DueInterstitialShowsAndAfterItsCloseTheNextOneWaitsAnother90Seconds) {
  AppSession app(device(pf::AdsMode::Ok), freshFolder("ads-pacing"));
  waitUntil(app, 1);
  app.openDish("burgerThumb");
  waitUntil(app, 120);
  app.tap("homeButton");
  ASSERT_TRUE(isInterstitialShown(app));
  EXPECT_EQ(interstitialsShown(app), 1);
  EXPECT_EQ(adverts(app).secondsCounted(), 0);

  app.tap("adCloseButton");
  EXPECT_FALSE(isInterstitialShown(app));
  EXPECT_EQ(adLines(app, "interstitial", "event", "closed").size(), 1u);
  const double closedAt = nowSeconds(app);

  // Its close reloads both placements, plain then personalised, and a fresh interstitial arrives.
  app.frames(30);
  auto loads = adLines(app, "interstitial", "call", "load");
  ASSERT_GE(loads.size(), 2u);
  EXPECT_EQ(loads[loads.size() - 2]["request"], "plain");
  EXPECT_EQ(loads.back()["request"], "personalized");
  EXPECT_GE(adLines(app, "interstitial", "event", "loaded").size(), 2u);

  app.openDish("donutThumb");
  waitUntil(app, closedAt + 30);
  app.tap("homeButton");
  EXPECT_FALSE(isInterstitialShown(app));
  EXPECT_EQ(interstitialsShown(app), 1);
  EXPECT_NEAR(adverts(app).secondsCounted(), 30, 1);
  expectEveryRequestIsChildSafe(app);
}

TEST(AdsHandler, DueWithNothingLoadedShowsNothingAndStillRestartsTheCount) {
  AppSession app(device(pf::AdsMode::Fail), freshFolder("ads-due-unloaded"));
  app.openDish("pizzaThumb");
  waitUntil(app, 95);
  app.tap("homeButton");
  EXPECT_FALSE(isInterstitialShown(app));
  EXPECT_TRUE(adLines(app, "interstitial", "call", "show").empty()) << "nothing loaded: not even asked";
  EXPECT_LT(adverts(app).secondsCounted(), 1);
  // 60 s later it is not due again: the restart counted.
  app.openDish("pizzaThumb");
  waitUntil(app, 155);
  app.tap("homeButton");
  EXPECT_NEAR(adverts(app).secondsCounted(), 60, 1);
}

// The child tapping the banner opens its advert, which closes a frame later: that close restarts
// the count, so going home 40 s afterwards (120 s after start-up) shows no interstitial.
TEST(AdsHandler, TheBannersAdvertClosingRestartsTheCount) {
  AppSession app(device(pf::AdsMode::Ok), freshFolder("ads-banner-close"));
  app.openDish("cakeThumb");
  waitUntil(app, 80);
  ASSERT_GE(adverts(app).secondsCounted(), 79);
  app.tap("adsOverlay.adBanner");
  app.frames(2);
  ASSERT_EQ(adLines(app, "banner", "event", "closed").size(), 1u);
  EXPECT_LT(adverts(app).secondsCounted(), 1);
  waitUntil(app, 120);
  EXPECT_NEAR(adverts(app).secondsCounted(), 40, 1);
  app.tap("homeButton");
  EXPECT_FALSE(isInterstitialShown(app));
  EXPECT_EQ(interstitialsShown(app), 0);
  // 90 s after the close it is due again.
  app.openDish("cakeThumb");
  waitUntil(app, 172);
  app.tap("homeButton");
  EXPECT_TRUE(isInterstitialShown(app));
}

TEST(AdsHandler, AfterATapTheBannerStaysHiddenOnBothScreensUntilShowBannerAd) {
  AppSession app(device(pf::AdsMode::Ok), freshFolder("ads-banner-tap"));
  waitUntil(app, 1);
  ASSERT_TRUE(isBannerShown(app));
  app.tap("adsOverlay.adBanner");
  EXPECT_FALSE(isBannerShown(app));
  EXPECT_EQ(app.shell().currentScene(), app::kHomeScene) << "the tap stays with the advert";
  waitUntil(app, 3);  // its reloads have landed
  EXPECT_FALSE(isBannerShown(app));
  app.openDish("icecreamThumb");
  EXPECT_FALSE(isBannerShown(app));
  app.tap("homeButton");
  EXPECT_FALSE(isBannerShown(app));

  // The more-apps panel's play buttons call these two.
  adverts(app).showBannerAd();
  adverts(app).adReq();
  EXPECT_EQ(bannerEdge(app), Edge::Bottom);

  std::vector<std::string> events;
  for (auto& line : app.logLines("ads.jsonl"))
    if (line.value("placement", "") == "banner" && line.contains("event") && line["event"] != "loaded")
      events.push_back(line["event"]);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "leftApplication", "closed"}));
  auto links = app.logLines("urls.jsonl");
  ASSERT_EQ(links.size(), 1u) << "recorded, never opened for real";
  EXPECT_EQ(links[0]["url"], pf::kTestAdvertLinkUrl);
  EXPECT_EQ(links[0]["advertPlacement"], "banner");
  EXPECT_EQ(links[0]["wouldOpen"], true);
}

// Held back (the grown-ups' gate), the banner is hidden however it is asked to show; let go, it is
// as it would have been without the hold.
TEST(AdsHandler, AHeldBackBannerHidesAndComesBackAsItWouldHaveBeen) {
  AppSession app(device(pf::AdsMode::Ok), freshFolder("ads-banner-held"));
  waitUntil(app, 1);
  ASSERT_TRUE(isBannerShown(app));
  adverts(app).setBannerHeldBack(true);
  EXPECT_FALSE(isBannerShown(app));
  waitUntil(app, 3);  // loads land meanwhile
  adverts(app).showBannerAd();
  adverts(app).adReq();
  app.frames(2);
  EXPECT_FALSE(isBannerShown(app));
  adverts(app).setBannerHeldBack(false);
  EXPECT_TRUE(isBannerShown(app));

  // Opened by the child before the hold, it stays hidden after it, until the panel's play button.
  app.tap("adsOverlay.adBanner");
  adverts(app).setBannerHeldBack(true);
  adverts(app).setBannerHeldBack(false);
  app.frames(2);
  EXPECT_FALSE(isBannerShown(app));
  adverts(app).showBannerAd();
  EXPECT_TRUE(isBannerShown(app));
}

TEST(AdsHandler, DesktopTestRunSendsNoPersonalisedRequestAndIgnoresPositionAndGoingHome) {
  AppSession app(device(pf::AdsMode::Ok, "desktop-test"), freshFolder("ads-desktop-test"));
  waitUntil(app, 1);
  EXPECT_FALSE(adverts(app).isInitialised());
  EXPECT_EQ(bannerEdge(app), Edge::Top) << "initialised and loaded with plain requests";
  app.openDish("cake1Thumb");
  waitUntil(app, 100);
  app.tap("homeButton");
  EXPECT_EQ(bannerEdge(app), Edge::Top);
  EXPECT_TRUE(adverts(app).isBannerPlacedAtTop()) << "where the screens lay out around it";
  EXPECT_FALSE(isInterstitialShown(app));
  EXPECT_TRUE(adLines(app, "interstitial", "call", "show").empty());
  EXPECT_EQ(adLines(app, "banner", "call", "setPlacement").size(), 1u) << "only the initial placement";
  for (auto& load : adLines(app, "banner", "call", "load")) EXPECT_EQ(load["request"], "plain");
  for (auto& load : adLines(app, "interstitial", "call", "load")) EXPECT_EQ(load["request"], "plain");
}

TEST(AdsHandler, OneTimerOneBannerOneInterstitialOverTenMinutes) {
  auto out = freshFolder("ads-ten-minutes");
  AppSession app(device(pf::AdsMode::Ok), out);
  // Dish visits within the first 90 s restart nothing.
  for (double t : {5.0, 25.0, 45.0, 65.0}) {
    waitUntil(app, t);
    app.openDish("burgerThumb");
    app.tap("homeButton");
  }
  waitUntil(app, 600.5);
  EXPECT_EQ(adverts(app).secondsCounted(), 600) << "exactly one per second";
  EXPECT_EQ(interstitialsShown(app), 0) << "none at launch, however long the first visit";

  // Three interstitials shown and closed later, still one of each.
  for (int round = 0; round < 3; ++round) {
    app.openDish("burgerThumb");
    waitUntil(app, nowSeconds(app) + 91);
    app.tap("homeButton");
    ASSERT_TRUE(isInterstitialShown(app)) << round;
    app.tap("adCloseButton");
    app.frames(30);
  }
  EXPECT_EQ(interstitialsShown(app), 3);
  for (const char* placement : {"banner", "interstitial"})
    EXPECT_EQ(adLines(app, placement, "call", "create").size(), 1u) << placement;
  int initialisations = 0;
  for (auto& line : app.logLines("ads.jsonl")) initialisations += line.value("call", "") == "initialize";
  EXPECT_EQ(initialisations, 1);
  auto* overlay = dynamic_cast<pf::Container*>(app.find("adsOverlay"));
  ASSERT_TRUE(overlay);
  int banners = 0, interstitials = 0;
  for (auto& view : overlay->children()) {
    banners += view->name() == "adBanner";
    interstitials += view->name() == "adInterstitial";
  }
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(interstitials, 1);
  expectEveryRequestIsChildSafe(app);

  // Leaving the app shows nothing either.
  waitUntil(app, nowSeconds(app) + 100);
  app.close();
  int shownAfterClose = 0;
  for (auto& line : app.logLines("ads.jsonl"))
    shownAfterClose += line.value("call", "") == "show" && line.value("placement", "") == "interstitial";
  EXPECT_EQ(shownAfterClose, 3);
}

TEST(AdsHandler, WithoutAnAdvertServiceTheAppRunsAndNothingBreaks) {
  AppSession app(device(pf::AdsMode::Off), freshFolder("ads-off"));
  app.openDish("burgerThumb");
  waitUntil(app, 100);
  app.tap("homeButton");
  EXPECT_EQ(app.shell().currentScene(), app::kHomeScene);
  EXPECT_LT(adverts(app).secondsCounted(), 1) << "the pacing ran all the same";
  // The exit question, answered No, and the panel's play button, which calls the two below.
  app.services().hooks().keyDown(pf::keys::kBack);
  app.tap("btndialogno");
  app.tap("appName1.start");
  app.settleHomeStrip();
  adverts(app).showBannerAd();
  adverts(app).adReq();
  app.openDish("donutThumb");
  EXPECT_TRUE(app.shell().loader() && app.shell().loader()->isLoaded());
  EXPECT_FALSE(app.find("adsOverlay.adBanner"));
  EXPECT_FALSE(app.find("adsOverlay.adInterstitial"));
  EXPECT_TRUE(app.logLines("ads.jsonl").empty()) << "nothing was asked of the service";
}

// As the table of reactions has it, every error asks for more adverts at once; on an offline
// device that would be a busy loop of requests. Failed loads are spaced 1, 2, 4 ... 60 s instead.
TEST(AdsHandler, FailingLoadsAreSpacedOutToAtMostOneAMinute) {
  AppSession app(device(pf::AdsMode::Fail), freshFolder("ads-fail"));
  // The child plays on, and the panel's play buttons ask for adverts now and then.
  for (double t = 20; t < 500; t += 110) {
    waitUntil(app, t);
    app.openDish("sandwichThumb");
    waitUntil(app, t + 95);
    app.tap("homeButton");
    adverts(app).showBannerAd();
    adverts(app).adReq();
  }
  waitUntil(app, 600);
  for (const char* placement : {"banner", "interstitial"}) {
    SCOPED_TRACE(placement);
    auto loads = adLines(app, placement, "call", "load");
    EXPECT_LE(loads.size(), 40u);
    auto errors = adLines(app, placement, "event", "error");
    ASSERT_FALSE(errors.empty());
    // After the first failure, consecutive requests are at least 1 s apart, the gaps grow, and no
    // gap exceeds a minute (plus the one tick the held request may wait).
    const double firstErrorMs = errors.front()["timeMs"];
    double lastMs = -1, maxGapMs = 0;
    for (auto& load : loads) {
      const double t = load["timeMs"];
      if (t <= firstErrorMs) continue;
      if (lastMs >= 0) {
        EXPECT_GE(t - lastMs, 1000 - 1e-6);
        EXPECT_LE(t - lastMs, 61000 + 1e-6);
        maxGapMs = std::max(maxGapMs, t - lastMs);
      }
      lastMs = t;
    }
    EXPECT_GE(maxGapMs, 59000) << "the spacing reached its cap";
    EXPECT_LE(nowSeconds(app) * 1000 - lastMs, 61000) << "and the loads keep trying";
  }
  expectEveryRequestIsChildSafe(app);
}

TEST(AdsHandler, ASuccessfulLoadResetsTheSpacing) {
  AppSession app(device(pf::AdsMode::Fail), freshFolder("ads-reset"));
  auto* network = dynamic_cast<pf::LocalAdsNetwork*>(app.services().bundle().ads);
  ASSERT_TRUE(network);
  waitUntil(app, 120);
  EXPECT_EQ(adverts(app).bannerBackoff().delayMs(), 60000);
  network->setLoadsFail(false);  // back online
  waitUntil(app, 185);
  EXPECT_EQ(adverts(app).bannerBackoff().failuresInARow(), 0);
  EXPECT_EQ(adverts(app).interstitialBackoff().failuresInARow(), 0);
  EXPECT_TRUE(isBannerShown(app));
  // Offline again: the banner's next reload fails, and the one after follows a second later.
  network->setLoadsFail(true);
  app.tap("adsOverlay.adBanner");
  const double tappedMs = app.runtime().nowMs();
  waitUntil(app, nowSeconds(app) + 4);
  std::vector<double> times;
  for (auto& load : adLines(app, "banner", "call", "load"))
    if (load["timeMs"].get<double>() >= tappedMs) times.push_back(load["timeMs"]);
  ASSERT_GE(times.size(), 2u);
  EXPECT_LE(times.back() - times.front(), 2500) << "the spacing started again from 1 s";
}
