// The grown-ups' gate in front of the more-apps tiles, as a child and a parent meet it through the
// headless host: nothing leaves the app until the right answer, every other way out of the gate
// opens nothing, nothing beneath it takes a tap, the keys move between gates, and where it is on.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "gate_session.h"
#include "localisation/gate_texts.h"
#include "platform/display/text_field.h"

using namespace testing_app;

namespace {

double stripX(AppSession& app) {
  return app.find("mainScrollContent")->bounds(nullptr).x;
}

int adsEvents(AppSession& app, const std::string& event) {
  int n = 0;
  for (auto& line : app.logLines("ads.jsonl")) n += line.value("event", "") == event;
  return n;
}

}  // namespace

TEST(GrownUpsGate, ATileOpensNothingUntilTheRightAnswerThenOneEventAndOneLink) {
  const app::PromoTable promo = promoTable();
  AppSession app(gatePhone(), freshFolder("gate-right"), testing_app::builtAssets(), Start::AsLaunched,
                 appWithGate());
  app.frames(1);
  app.tap("img2");
  ASSERT_TRUE(isGateShowing(app));
  const app::GateQuestion q = gateOf(app).question();
  auto* question = dynamic_cast<pf::TextField*>(app.find("gateQuestion"));
  ASSERT_TRUE(question);
  EXPECT_EQ(question->text(), app::gateQuestion("en", q.left, q.right));
  app.frames(120);
  EXPECT_TRUE(openedLinks(app).empty());
  EXPECT_TRUE(tileEvents(app).empty());

  const std::string answer = q.answerDigits();
  typeDigits(app, answer.substr(0, answer.size() - 1));
  EXPECT_TRUE(isGateShowing(app));
  EXPECT_TRUE(openedLinks(app).empty());
  typeDigits(app, answer.substr(answer.size() - 1));
  EXPECT_FALSE(isGateShowing(app));
  EXPECT_EQ(app.find("grownUpsGate"), nullptr);
  app.frames(5);
  EXPECT_EQ(tileEvents(app), std::vector<std::string>{"More App Link Clicked : " + promo.titles[2]});
  EXPECT_EQ(openedLinks(app), std::vector<std::string>{promo.storeLinks[2]});
  // The panel is as the tile tap leaves it without the gate, and the next tile asks again.
  EXPECT_TRUE(app.shell().moreApps().isShown());
  app.tap("img4");
  EXPECT_TRUE(isGateShowing(app));
  EXPECT_EQ(openedLinks(app).size(), 1u);
}

TEST(GrownUpsGate, AWrongAnswerTheCloseButtonTheBackKeyAndTwentyQuietSecondsOpenNothing) {
  struct Case {
    const char* name;
    std::function<void(AppSession&)> end;
  };
  const Case cases[] = {
      {"a wrong answer", [](AppSession& a) { typeDigits(a, wrongAnswer(gateOf(a).question())); }},
      {"the close button", [](AppSession& a) { a.tap("gateClose"); }},
      {"the back key", [](AppSession& a) { pressBack(a); }},
      {"20 s without a key", [](AppSession& a) { a.frames(20 * 60 + 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppSession app(gatePhone(), freshFolder("gate-end"), testing_app::builtAssets(), Start::AsLaunched,
                   appWithGate());
    app.frames(1);
    app.tap("img1");
    ASSERT_TRUE(isGateShowing(app));
    c.end(app);
    EXPECT_FALSE(isGateShowing(app));
    app.frames(30);
    EXPECT_TRUE(openedLinks(app).empty());
    EXPECT_TRUE(tileEvents(app).empty());
    // Back where the tap was: the panel, no exit question, the play button live.
    EXPECT_TRUE(app.shell().moreApps().isShown());
    EXPECT_FALSE(app.shell().exitDialog().isShown());
    EXPECT_TRUE(app.isShown("appName1.start"));
    app.tap("img1");
    EXPECT_TRUE(isGateShowing(app));
  }
}

// The quiet that closes it is counted from the last key: a grown-up thinking over the second digit
// is not cut short.
TEST(GrownUpsGate, AKeyStartsTheTwentySecondsAgain) {
  AppSession app(gatePhone(), freshFolder("gate-idle"), testing_app::builtAssets(), Start::AsLaunched,
                 appWithGate(3));
  app.frames(1);
  // A two-digit answer, so that one key leaves the gate open.
  for (int i = 0; i < 20 && (app.tap("img0"), gateOf(app).question().answer() < 10); ++i) pressBack(app);
  ASSERT_GE(gateOf(app).question().answer(), 10);
  app.frames(19 * 60);
  EXPECT_TRUE(isGateShowing(app));
  typeDigits(app, gateOf(app).question().answerDigits().substr(0, 1));
  app.frames(19 * 60);
  EXPECT_TRUE(isGateShowing(app));
  app.frames(60);
  EXPECT_FALSE(isGateShowing(app));
  EXPECT_TRUE(openedLinks(app).empty());
}

TEST(GrownUpsGate, NothingUnderItTakesATapNotEvenTheBanner) {
  AppSession app(gatePhone(), freshFolder("gate-under"), testing_app::builtAssets(), Start::AsLaunched,
                 appWithGate());
  app.frames(60);  // icons and the banner in
  ASSERT_TRUE(app.isShown("adsOverlay.adBanner"));
  const pf::Point banner = app.centreOf("adsOverlay.adBanner");
  std::vector<pf::Rect> beneath;
  for (const char* part : {"img0", "img1", "img2", "img3", "img4", "img5", "appName1.start", "moreAppTag"})
    beneath.push_back(pf::visibleAreaOnStage(*app.find(part)));
  const double strip = stripX(app);
  const int openedBefore = adsEvents(app, "opened");

  app.tap("img2");
  ASSERT_TRUE(isGateShowing(app));
  EXPECT_TRUE(app.shell().adsHandler().isBannerHeldBack());
  EXPECT_FALSE(app.isShown("adsOverlay.adBanner"));
  // The gate's own keys would answer: each tap lands as near its part's middle as they leave room.
  std::vector<pf::Rect> gateButtons = {pf::visibleAreaOnStage(*app.find("gateClose"))};
  for (char d = '0'; d <= '9'; ++d)
    gateButtons.push_back(pf::visibleAreaOnStage(*app.find(std::string("gateKey") + d)));
  for (pf::Rect part : beneath) {
    std::optional<pf::Point> spot;
    const pf::Point middle = part.center();
    for (double reach = 0; reach < std::max(part.width, part.height) && !spot; reach += 4) {
      for (pf::Point p : {pf::Point{middle.x - reach, middle.y}, pf::Point{middle.x + reach, middle.y},
                          pf::Point{middle.x, middle.y - reach}, pf::Point{middle.x, middle.y + reach}}) {
        if (!spot && part.contains(p) &&
            std::none_of(gateButtons.begin(), gateButtons.end(), [&](pf::Rect b) { return b.contains(p); }))
          spot = p;
      }
    }
    ASSERT_TRUE(spot);
    app.tapAt(*spot);
  }
  app.tapAt(banner);
  app.drag({900, 1300}, {100, 1300}, 0.3);
  app.frames(30);
  EXPECT_TRUE(isGateShowing(app));
  EXPECT_TRUE(openedLinks(app).empty());
  EXPECT_TRUE(tileEvents(app).empty());
  EXPECT_EQ(adsEvents(app, "opened"), openedBefore);
  EXPECT_TRUE(app.shell().moreApps().isShown());
  EXPECT_EQ(stripX(app), strip);
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");

  // Closed, everything is as it was: the banner back, the play button dismissing the panel.
  app.tap("gateClose");
  app.frames(2);
  EXPECT_FALSE(app.shell().adsHandler().isBannerHeldBack());
  EXPECT_TRUE(app.isShown("adsOverlay.adBanner"));
  app.tap("appName1.start");
  EXPECT_FALSE(app.shell().moreApps().isShown());
}

// A banner the child opened stays hidden until the panel is next dismissed, gate or no gate.
TEST(GrownUpsGate, ABannerTheChildOpenedStaysHiddenAfterTheGate) {
  AppSession app(gatePhone(), freshFolder("gate-banner"), testing_app::builtAssets(), Start::PanelDismissed,
                 appWithGate());
  app.frames(60);
  ASSERT_TRUE(app.isShown("adsOverlay.adBanner"));
  app.tap("adsOverlay.adBanner");
  app.frames(2);
  ASSERT_FALSE(app.isShown("adsOverlay.adBanner"));
  pressBack(app);  // the panel with the exit question
  app.frames(2);
  app.tap("img0");
  ASSERT_TRUE(isGateShowing(app));
  app.tap("gateClose");
  app.frames(2);
  EXPECT_FALSE(app.isShown("adsOverlay.adBanner"));
  app.tap("btndialogno");
  app.tap("appName1.start");
  app.frames(2);
  EXPECT_TRUE(app.isShown("adsOverlay.adBanner"));
}

// The tiles stay live under the exit question; with the gate they still cannot leave the app
// without a grown-up, and the back key closes the gate before it would touch the question.
TEST(GrownUpsGate, UnderTheExitQuestionATileAsksTooAndTheBackKeyClosesOnlyTheGate) {
  const app::PromoTable promo = promoTable();
  AppSession app(gatePhone(), freshFolder("gate-dialog"), testing_app::builtAssets(), Start::PanelDismissed,
                 appWithGate());
  pressBack(app);
  app.frames(2);
  ASSERT_TRUE(app.shell().exitDialog().isShown());
  const pf::Point yes = app.centreOf("btndialogyes");
  app.tap("img1");
  ASSERT_TRUE(isGateShowing(app));
  int top = app.shell().numChildren() - 1;
  EXPECT_EQ(app.shell().childAt(top)->name(), "grownUpsGateView");
  app.tapAt(yes);
  EXPECT_FALSE(app.runtime().isQuitRequested());
  pressBack(app);
  EXPECT_FALSE(isGateShowing(app));
  EXPECT_TRUE(app.shell().exitDialog().isShown());
  EXPECT_TRUE(openedLinks(app).empty());

  app.tap("img1");
  typeDigits(app, gateOf(app).question().answerDigits());
  app.frames(2);
  EXPECT_EQ(openedLinks(app), std::vector<std::string>{promo.storeLinks[1]});
  EXPECT_EQ(tileEvents(app), std::vector<std::string>{"More App Link Clicked : " + promo.titles[1]});
  EXPECT_TRUE(app.shell().exitDialog().isShown());
  // The next back key is the question's again: it stays, alone.
  pressBack(app);
  EXPECT_TRUE(app.shell().exitDialog().isShown());
  EXPECT_FALSE(isGateShowing(app));
}

TEST(GrownUpsGate, TheKeysMoveBetweenTwoGatesAndTheSameSeedDealsTheSame) {
  auto firstTwoDeals = [](uint64_t seed) {
    AppSession app(gatePhone(), freshFolder("gate-keys"), testing_app::builtAssets(), Start::AsLaunched,
                   appWithGate(seed));
    app.frames(1);
    std::vector<std::map<char, std::pair<double, double>>> deals;
    for (int i = 0; i < 2; ++i) {
      app.tap("img3");
      deals.push_back(keyPlaces(app));
      app.tap("gateClose");
    }
    return deals;
  };
  const auto deals = firstTwoDeals(11);
  EXPECT_NE(deals[0], deals[1]);
  // Ten keys in ten places.
  for (const auto& deal : deals) {
    std::set<std::pair<double, double>> places;
    for (auto& [digit, p] : deal) places.insert(p);
    EXPECT_EQ(places.size(), 10u);
  }
  EXPECT_EQ(firstTwoDeals(11), deals);
  EXPECT_NE(firstTwoDeals(12), deals);
}

TEST(GrownUpsGate, AOneDigitAnswerHasOneSlotInTheMiddle) {
  AppSession app(gatePhone(), freshFolder("gate-one"), testing_app::builtAssets(), Start::AsLaunched,
                 appWithGate(5));
  app.frames(1);
  for (int i = 0; i < 200 && (app.tap("img0"), gateOf(app).question().answer() >= 10); ++i)
    app.tap("gateClose");
  const app::GateQuestion q = gateOf(app).question();
  ASSERT_LT(q.answer(), 10);
  EXPECT_TRUE(app.isShown("gateSlot0"));
  EXPECT_FALSE(app.isShown("gateSlot1"));
  EXPECT_NEAR(app.centreOf("gateSlot0").x, 540, 1);
  typeDigits(app, q.answerDigits());
  app.frames(2);
  EXPECT_EQ(openedLinks(app).size(), 1u);
}

// The keys pop and bounce like the app's other buttons; a wrong answer is the gentle "no".
TEST(GrownUpsGate, KeysPopAndBounceAndAWrongAnswerSaysNoGently) {
  AppSession app(gatePhone(), freshFolder("gate-sounds"), testing_app::builtAssets(), Start::AsLaunched,
                 appWithGate(3));
  app.frames(1);
  for (int i = 0; i < 20 && (app.tap("img0"), gateOf(app).question().answer() < 10); ++i) pressBack(app);
  ASSERT_GE(gateOf(app).question().answer(), 10);
  auto plays = [&] {
    std::vector<std::string> found;
    for (auto& line : app.logLines("sounds.jsonl"))
      if (line["event"] == "play") found.push_back(line["sound"].get<std::string>());
    return found;
  };
  const std::string wrong = wrongAnswer(gateOf(app).question());
  auto* key = app.find(std::string("gateKey") + wrong[0]);
  const double scale = key->scaleX();
  const size_t before = plays().size();
  app.tapNow(std::string("gateKey") + wrong[0]);
  app.frames(4);
  EXPECT_GT(key->scaleX(), scale);
  app.frames(20);
  EXPECT_EQ(key->scaleX(), scale);
  app.tap(std::string("gateKey") + wrong[1]);
  EXPECT_FALSE(isGateShowing(app));
  app.tap("img0");
  app.tap("gateClose");
  const auto all = plays();
  EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()),
            (std::vector<std::string>{"tap_pop", "gentle_no", "tap_pop"}));
}

// On iOS, where the store asks it of children's apps, the gate is on without any setting; the run's
// choice decides over the device, and Android without the build setting follows the panel as ever.
TEST(GrownUpsGate, OnIosItIsOnWithoutTheSettingAndTheRunsChoiceDecides) {
  struct Case {
    const char* profile;
    std::optional<bool> forRun;
    bool isGated;
  };
  for (const Case& c : {Case{"ios-phone", std::nullopt, true}, Case{"ios-phone", false, false},
                        Case{"android-phone", std::nullopt, pf::build_settings::kGrownUpsGate},
                        Case{"android-tablet", true, true}, Case{"android-phone", false, false}}) {
    SCOPED_TRACE(std::string(c.profile) + (c.forRun ? (*c.forRun ? " on" : " off") : ""));
    app::CookingAppOptions options;
    options.grownUpsGate = c.forRun;
    AppSession app(gatePhone("en", c.profile), freshFolder("gate-where"), testing_app::builtAssets(),
                   Start::AsLaunched, app::cookingAppFactory(options));
    app.frames(1);
    app.tap("img5");
    app.frames(2);
    EXPECT_EQ(isGateShowing(app), c.isGated);
    EXPECT_EQ(openedLinks(app).size(), c.isGated ? 0u : 1u);
    if (c.isGated) {
      // The card fits the device's screen.
      pf::Rect card = pf::visibleAreaOnStage(*app.find("grownUpsGate"));
      pf::Rect whole = app.find("grownUpsGate")->visibleBounds(nullptr);
      EXPECT_NEAR(card.width, whole.width, 1);
      EXPECT_NEAR(card.height, whole.height, 1);
    }
  }
}
