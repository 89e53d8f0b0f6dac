/*
 * Drives the local advert network on a virtual clock and checks what its banner and interstitial
 * report, show and log. The fixture makes a network in a chosen mode, startBoth() initialises it
 * and starts a load on each placement, and advancing the clock past the 300 ms load delay brings
 * the results. Events are collected as text in one list, while calls, events and followed links
 * also go to two JSON-lines logs that the tests read back. Taps and frames on the virtual runtime
 * stand for the user and the passing of time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/backends/local/ads_local_network.h"
#include "platform/storage/jsonl_log.h"
#include "support/ads_jsonl_lines.h"
#include "support/file_helpers.h"

using namespace pf;
using test_support::readJsonLines;

namespace {

// An application id has '~' before its last number and a unit id has '/'. The tests of malformed
// ids swap the two.
constexpr const char* kAppId = "ca-app-pub-3940256099942544~3347511713";
constexpr const char* kBannerId = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kInterstitialId = "ca-app-pub-3940256099942544/1033173712";

// Records every event of a placement as "banner:loaded", "interstitial:error", ...
void recordEvents(AdPlacement& placement, const std::string& name, std::vector<std::string>& out,
                  Connections& recording) {
  // The callbacks keep their own copy of `name` but refer to `out`, so the list has to outlive the
  // subscriptions.
  recording += placement.onLoaded.subscribe(&out, [&out, name] { out.push_back(name + ":loaded"); });
  recording +=
      placement.onError.subscribe(&out, [&out, name](const std::string&) { out.push_back(name + ":error"); });
  recording += placement.onOpened.subscribe(&out, [&out, name] { out.push_back(name + ":opened"); });
  recording +=
      placement.onLeftApplication.subscribe(&out, [&out, name] { out.push_back(name + ":leftApplication"); });
  recording += placement.onClosed.subscribe(&out, [&out, name] { out.push_back(name + ":closed"); });
}

class AdsTest : public testing::Test {
 protected:
  void makeNetwork(AdsAvailability availability, AdsSafety safety = {}) {
    // A test may call this several times. The logs belong to the fixture and are not renewed, so
    // lines from earlier networks stay in them. The loops that come back here drop their
    // placements first.
    network = std::make_unique<LocalAdsNetwork>(vr.runtime, LocalAdsNetworkDef{.availability = availability,
                                                                               .safety = safety,
                                                                               .loadDelayMs = 300,
                                                                               .log = &log,
                                                                               .linkLog = &linkLog});
  }
  // Initialises, then creates and loads both placements with plain requests, as the app does.
  void startBoth(const std::string& appId = kAppId, const std::string& bannerId = kBannerId,
                 const std::string& interstitialId = kInterstitialId) {
    initStatus = network->initializeAdMob(appId);
    banner = network->createBannerView();
    // Recording starts before load(), so no event of the placement can be missed. The order of the
    // calls in this method is also the order the log test expects.
    recordEvents(*banner, "banner", events, recording);
    banner->setUnitId(bannerId);
    banner->setAdaptiveSize();
    banner->setPlacement(BannerVertical::Top, BannerHorizontal::Centre);
    banner->load(AdRequest::plain());
    interstitial = network->createInterstitial();
    recordEvents(*interstitial, "interstitial", events, recording);
    interstitial->setUnitId(interstitialId);
    interstitial->load(AdRequest::plain());
  }
  std::vector<nlohmann::json> logLines() {
    // Flushed first, so that lines still held in memory are in the file when it is read.
    log.flush();
    return readJsonLines(log.path());
  }
  std::vector<nlohmann::json> linkLines() {
    linkLog.flush();
    return readJsonLines(linkLog.path());
  }

  // Members are destroyed in reverse order, which matters here: the placements go before the
  // network, and the network before the logs and the runtime it was given. The folder holding the
  // log files goes last.
  test_support::TempFolder folder;
  test_support::VirtualRuntime vr;
  JsonlLog log{folder.path() / "ads.jsonl"};
  JsonlLog linkLog{folder.path() / "urls.jsonl"};
  std::unique_ptr<LocalAdsNetwork> network;
  std::unique_ptr<BannerView> banner;
  std::unique_ptr<Interstitial> interstitial;
  ServiceStatus initStatus;
  std::vector<std::string> events;
  Connections recording;
};

// How a network of each mode should answer: whether it claims support, and the events that end the
// two loads.
struct ModeCase {
  AdsAvailability availability;
  bool isSupported;
  std::vector<std::string> events;
};

TEST_F(AdsTest, LoadsEndInTheirEventsAfterTheLoadDelayAsSteered) {
  const ModeCase cases[] = {
      {AdsAvailability::Serving, true, {"banner:loaded", "interstitial:loaded"}},
      {AdsAvailability::FailingLoads, true, {"banner:error", "interstitial:error"}},
      {AdsAvailability::Unsupported, false, {"banner:error", "interstitial:error"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.availability));
    events.clear();
    makeNetwork(c.availability);
    EXPECT_EQ(network->isSupported(), c.isSupported);
    EXPECT_EQ(network->isAdMobSupported(), c.isSupported);
    startBoth();
    // Failing loads are not missing support: in that mode initialisation succeeds and just the
    // loads end in errors.
    EXPECT_EQ(initStatus.isOk, c.isSupported);
    // 250 ms is short of the 300 ms delay, and the further 100 ms makes 350, which is past it. The
    // errors of an unsupported network keep to the same delay.
    vr.advanceMs(250);
    EXPECT_TRUE(events.empty()) << "a load takes its time";
    vr.advanceMs(100);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(banner->isLoaded(), c.availability == AdsAvailability::Serving);
    EXPECT_EQ(interstitial->isLoaded(), c.availability == AdsAvailability::Serving);
    // The placements came from the network that the next round replaces, so they go first.
    banner.reset();
    interstitial.reset();
  }
}

TEST_F(AdsTest, EveryCallAndEventIsRecordedInOrderWithTheClockTime) {
  makeNetwork(AdsAvailability::Serving);
  startBoth();
  vr.advanceMs(400);
  std::vector<std::string> seen;
  double lastTimeMs = 0;
  for (auto& line : logLines()) {
    ASSERT_TRUE(line.contains("timeMs"));
    // Equal times are allowed, because the virtual clock does not move between calls made one
    // after another.
    EXPECT_GE(line["timeMs"].get<double>(), lastTimeMs);
    lastTimeMs = line["timeMs"];
    // A line without a placement belongs to the network itself, so initialisation becomes
    // "network:initialize".
    const std::string who = line.value("placement", "network");
    seen.push_back(who + ":" + (line.contains("call") ? line["call"] : line["event"]).get<std::string>());
  }
  // Both loads are started before the clock moves, so the two loaded events come after all the
  // calls, in the order the loads were started.
  const std::vector<std::string> expected = {
      "network:initialize",  "banner:create", "banner:setUnitId",    "banner:setAdaptiveSize",
      "banner:setPlacement", "banner:load",   "interstitial:create", "interstitial:setUnitId",
      "interstitial:load",   "banner:loaded", "interstitial:loaded"};
  EXPECT_EQ(seen, expected);
  auto loaded = test_support::linesWith(logLines(), "event", "loaded");
  ASSERT_FALSE(loaded.empty());
  EXPECT_GE(loaded[0]["timeMs"].get<double>(), 300);
}

TEST_F(AdsTest, TappingTheBannerOpensItAndTheChildComesBack) {
  makeNetwork(AdsAvailability::Serving);
  startBoth();
  vr.advanceMs(400);
  events.clear();
  ASSERT_TRUE(vr.tap("adBanner"));
  // Both events have arrived by the time tap() returns; the closing follows with the next frame.
  EXPECT_EQ(events, (std::vector<std::string>{"banner:opened", "banner:leftApplication"}));
  vr.frame();
  EXPECT_EQ(events.back(), "banner:closed");
  // The link is recorded, never opened for real; ads.jsonl has the events in the same order.
  auto links = linkLines();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]["url"], kTestAdvertLinkUrl);
  EXPECT_EQ(links[0]["advertPlacement"], "banner");
  std::vector<std::string> logged;
  // Clearing `events` did not touch the log, so the earlier loaded event is still in it and is
  // left out here.
  for (auto& line : test_support::linesWith(logLines(), "placement", "banner"))
    if (line.contains("event") && line["event"] != "loaded") logged.push_back(line["event"]);
  EXPECT_EQ(logged, (std::vector<std::string>{"opened", "leftApplication", "closed"}));
}

TEST_F(AdsTest, TheInterstitialShowsOncePerLoadAndClosesWithItsButton) {
  makeNetwork(AdsAvailability::Serving);
  startBoth();
  EXPECT_FALSE(interstitial->show()) << "nothing loaded yet";
  vr.advanceMs(400);
  events.clear();
  ASSERT_TRUE(interstitial->show());
  EXPECT_TRUE(events.empty()) << "events never come inside the call";
  // Showing uses the advert up at once, before the opened event has arrived.
  EXPECT_FALSE(interstitial->isLoaded());
  vr.frame();
  EXPECT_EQ(events, std::vector<std::string>{"interstitial:opened"});
  // The tap is aimed by the banner's name, but the interstitial lies over that spot and receives
  // it. The link line below names the interstitial for the same reason.
  ASSERT_TRUE(vr.tap("adBanner")) << "the banner's name is found";
  EXPECT_EQ(events.back(), "interstitial:leftApplication") << "the interstitial covers the banner";
  ASSERT_EQ(linkLines().size(), 1u);
  EXPECT_EQ(linkLines()[0]["advertPlacement"], "interstitial");
  ASSERT_TRUE(vr.tap("adCloseButton"));
  EXPECT_EQ(events.back(), "interstitial:closed");
  EXPECT_FALSE(interstitial->isShowing());
  // The view is still on the stage after closing and is merely hidden.
  EXPECT_FALSE(vr.stage.findDescendant("adInterstitial")->isVisible());
  // Closing does not make the advert available again; another show needs another load.
  EXPECT_FALSE(interstitial->show()) << "shown once per load";
}

// The event a placement posts for the next frame (the banner's closed, the interstitial's opened)
// never arrives once the app has destroyed the placement.
TEST_F(AdsTest, AnEventPostedBeforeItsPlacementWentNeverArrives) {
  struct Case {
    const char* name;
    // Brings the placement to the point where an event waits for the next frame, then destroys it
    // before that frame runs.
    std::function<void()> postAndDestroy;
    const char* postedEvent;
  };
  const Case cases[] = {
      {"banner",
       [this] {
         // The tap delivers opened and leftApplication at once and leaves closed waiting.
         ASSERT_TRUE(vr.tap("adBanner"));
         banner.reset();
       },
       "closed"},
      {"interstitial",
       [this] {
         ASSERT_TRUE(interstitial->show());
         interstitial.reset();
       },
       "opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    makeNetwork(AdsAvailability::Serving);
    startBoth();
    vr.advanceMs(400);
    c.postAndDestroy();
    vr.frame();
    // Filters by placement and then by event. The log runs on through both cases, but they look
    // for different placements, so neither sees the other's lines.
    EXPECT_TRUE(test_support::linesWith(test_support::linesWith(logLines(), "placement", c.name), "event",
                                        c.postedEvent)
                    .empty());
    // Counts the one event instead of expecting an empty list, because earlier events such as
    // loaded did arrive.
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(c.name) + ":" + c.postedEvent), 0);
    // One of the two is already gone, and resetting an empty pointer does nothing.
    banner.reset();
    interstitial.reset();
  }
}

TEST_F(AdsTest, TheBannerSitsAtItsEdgeCentredAndHides) {
  makeNetwork(AdsAvailability::Serving);
  startBoth();
  // Its height is known before an advert has loaded, so the app can lay out clear of it.
  const double height = banner->heightPx();
  EXPECT_GT(height, 0);
  vr.advanceMs(400);
  auto view = vr.stage.findDescendant("adBanner");
  ASSERT_TRUE(view && view->isVisibleOnStage()) << "a loaded banner shows until hidden";
  // The expected numbers take the stage to be 1080 wide and 1920 high. The full-width banner is
  // then centred at 1080 / 2 = 540, and at the bottom its lower edge is at 1920.
  Rect top = view->visibleBounds(nullptr);
  EXPECT_EQ(top.y, 0);
  EXPECT_EQ(top.width, 1080) << "adaptive: the full width";
  EXPECT_DOUBLE_EQ(top.height, height);
  // Moves a banner that is already showing; the new place is read back without advancing the clock
  // or drawing a frame.
  banner->setPlacement(BannerVertical::Bottom, BannerHorizontal::Centre);
  Rect bottom = view->visibleBounds(nullptr);
  EXPECT_DOUBLE_EQ(bottom.bottom(), 1920);
  EXPECT_DOUBLE_EQ(bottom.center().x, 540);
  banner->hide();
  EXPECT_FALSE(banner->isVisible());
  EXPECT_FALSE(view->isVisibleOnStage());
  // A hidden banner cannot be tapped either, so tap() reports that it hit nothing.
  EXPECT_FALSE(vr.tap("adBanner"));
}

TEST_F(AdsTest, MalformedIdsEndInAnErrorEventNeverACrash) {
  const std::string good = kBannerId;
  // A well-formed unit id has 38 characters: 11 for "ca-app-pub-", 16 digits, the '/' and 10
  // digits. Each entry breaks one part of that.
  const std::string badUnitIds[] = {
      "",                                         // not set
      "ca-app-pub-3940256099942544/630097811",    // 37 characters
      "ca-app-pub-3940256099942544/63009781112",  // 39 characters
      "ca-app-pub-3940256099942544~6300978111",   // application form
      "ca-app-xxx-3940256099942544/6300978111",   // wrong prefix
      "ca-app-pub-39402560999425A4/6300978111",   // letter in the publisher number
      "ca-app-pub-3940256099942544/630097811X",   // letter in the unit number
  };
  makeNetwork(AdsAvailability::Serving);
  for (const std::string& id : badUnitIds) {
    SCOPED_TRACE(id);
    std::string message;
    auto b = network->createBannerView();
    // Declared after `message` and the banner, so both connections are gone before the things they
    // refer to.
    Connection failing = b->onError.subscribe(this, [&message](const std::string& m) { message = m; });
    Connection loading = b->onLoaded.subscribe(this, [] { ADD_FAILURE() << "loaded with a malformed id"; });
    // Initialisation succeeds with a good application id, which leaves the unit id as the one
    // possible cause of the error.
    EXPECT_TRUE(network->initializeAdMob(kAppId));
    b->setUnitId(id);
    b->load(AdRequest::plain());
    vr.advanceMs(400);
    EXPECT_NE(message.find("unit id"), std::string::npos) << message;
  }
  // A malformed application id: initialisation fails and loads then end in errors.
  makeNetwork(AdsAvailability::Serving);
  // The application id has '/' in place of '~' while both unit ids are good, so the two errors
  // come from the failed initialisation.
  startBoth("ca-app-pub-3940256099942544/3347511713", good);
  EXPECT_FALSE(initStatus);
  vr.advanceMs(400);
  EXPECT_EQ(events, (std::vector<std::string>{"banner:error", "interstitial:error"}));
}

// A request and the word the log is expected to use for it.
struct SafetyCase {
  AdRequest request;
  const char* kind;
};

TEST_F(AdsTest, EveryRequestKindCarriesTheChildDirectedTagAndRatingG) {
  const SafetyCase cases[] = {
      {AdRequest::plain(), "plain"},
      {AdRequest::nonPersonalized(false), "personalized"},
      {AdRequest::nonPersonalized(true), "nonPersonalized"},
  };
  makeNetwork(AdsAvailability::Serving);
  // Starts with the default safety settings, which are the ones under test here, and already logs
  // one plain load for each placement.
  startBoth();
  for (const auto& c : cases) {
    banner->load(c.request);
    interstitial->load(c.request);
  }
  auto loads = test_support::linesWith(logLines(), "call", "load");
  // Two loads from startBoth() and two for each of the three kinds: 2 + 2 * 3 = 8.
  ASSERT_EQ(loads.size(), 2 + 2 * std::size(cases));
  for (auto& load : loads) {
    SCOPED_TRACE(load.dump());
    EXPECT_EQ(load["isChildDirected"], true);
    EXPECT_EQ(load["maxAdContentRating"], "G");
    // Holds for the request that allows personalised adverts too: the child-directed tag overrules
    // it.
    EXPECT_EQ(load["isInterestBased"], false);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Skips the first two loads and then steps by pairs: for i = 1 the banner's load is at index 4
    // and the interstitial's at index 5.
    EXPECT_EQ(loads[2 + 2 * i]["request"], cases[i].kind);
    EXPECT_EQ(loads[2 + 2 * i]["placement"], "banner");
    EXPECT_EQ(loads[3 + 2 * i]["placement"], "interstitial");
  }
}

TEST_F(AdsTest, OnlyABuildWithoutTheChildDirectedTagWouldAskForInterestBasedAdverts) {
  // Turns the child-directed tag off and keeps the rating, so the tag is the one setting that
  // differs from the test before.
  makeNetwork(AdsAvailability::Serving, AdsSafety{false, "G"});
  startBoth();
  banner->load(AdRequest::nonPersonalized(false));
  banner->load(AdRequest::nonPersonalized(true));
  auto loads = test_support::linesWith(logLines(), "call", "load");
  ASSERT_EQ(loads.size(), 4u);
  // Indexes 0 and 1 are the plain loads of startBoth(). Without the tag the request decides: the
  // personalised one asks for interest-based adverts and the non-personalised one does not.
  EXPECT_EQ(loads[2]["isInterestBased"], true);
  EXPECT_EQ(loads[3]["isInterestBased"], false);
}

}  // namespace
