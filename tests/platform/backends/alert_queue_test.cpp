/*
 * Queues alerts on a headless backend and checks the stage, the close callbacks and the log after
 * each step. A tap or pressButton() closes the alert that is up at once, but the next in the queue
 * is drawn only by the following frame, so the tests run vr.frame() between closing one alert and
 * looking for the next. The log records a show when show() is called and a close when the button
 * closes the alert, which fixes the order of the expected lines. Tests that read the log flush it
 * first.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/native_alert_headless.h"
#include "platform/backends/local/ads_local_network.h"
#include "platform/display/text_field.h"
#include "platform/storage/jsonl_log.h"
#include "support/ads_jsonl_lines.h"
#include "support/file_helpers.h"

using namespace pf;

namespace {

class AlertTest : public testing::Test {
 protected:
  std::string shownMessage() {
    // A cast of a null pointer gives null, so a missing field and one that is not visible both
    // read as an empty string.
    auto field = std::dynamic_pointer_cast<TextField>(vr.stage.findDescendant("alertMessage"));
    return field && field->isVisibleOnStage() ? field->text() : "";
  }

  // Members are built in this order and destroyed in reverse: the alert goes before the log and
  // the runtime it was given, and the log before the folder its file is in.
  test_support::TempFolder folder;
  test_support::VirtualRuntime vr;
  JsonlLog log{folder.path() / "alerts.jsonl"};
  HeadlessNativeAlert alert{vr.runtime, log};
};

TEST_F(AlertTest, AlertsShownWhileOneIsUpWaitTheirTurn) {
  alert.show("", "first", "OK");
  alert.show("", "second", "OK");
  alert.show("", "third", "OK");
  ASSERT_NE(alert.current(), nullptr) << "show() returns with the alert up";
  EXPECT_EQ(alert.current()->message, "first");
  // The count leaves out the alert that is up: three shown, one current, two waiting.
  EXPECT_EQ(alert.waitingCount(), 2u);
  EXPECT_EQ(shownMessage(), "first");

  // Each round looks twice, since right after the tap nothing is up and only the frame brings the
  // next alert.
  for (const char* next : {"second", "third"}) {
    ASSERT_TRUE(vr.tap("alertButton"));
    EXPECT_EQ(alert.current(), nullptr);
    EXPECT_EQ(shownMessage(), "");
    vr.frame();
    EXPECT_EQ(shownMessage(), next);
  }
  // Closes the third alert without a hit test. The result tells whether there was an alert to
  // close, so the same call below returns false.
  EXPECT_TRUE(alert.pressButton());
  vr.frame();
  EXPECT_EQ(alert.current(), nullptr);
  EXPECT_EQ(alert.waitingCount(), 0u);
  EXPECT_EQ(vr.stage.findDescendant("nativeAlert"), nullptr) << "taken down";
  EXPECT_FALSE(alert.pressButton());

  log.flush();
  auto lines = test_support::readJsonLines(log.path());
  std::vector<std::string> seen;
  for (auto& l : lines) seen.push_back(l["event"].get<std::string>() + ":" + l["message"].get<std::string>());
  // All three shows come before the first close, because a queued alert is logged when it is asked
  // for and not when it is drawn.
  EXPECT_EQ(seen, (std::vector<std::string>{"show:first", "show:second", "show:third", "close:first",
                                            "close:second", "close:third"}));
  EXPECT_EQ(lines[0]["isQueued"], false);
  EXPECT_EQ(lines[1]["isQueued"], true);
  EXPECT_EQ(lines[0]["button"], "OK");
}

// The app closing between a tap on the button and the next frame: the take-down posted for that
// frame, and a button that something still holds, find the alert gone and do nothing.
TEST_F(AlertTest, WorkLeftBehindByAnAlertThatWentDoesNothing) {
  // Held by pointer so that the test can end it at a chosen moment, while the runtime and the log
  // live on.
  auto gone = std::make_unique<HeadlessNativeAlert>(vr.runtime, log);
  gone->show("", "held", "OK");
  // This reference keeps the button alive after its alert is destroyed.
  Ref<> held = vr.stage.findDescendant("alertButton");
  ASSERT_TRUE(held);
  gone.reset();
  PointerEvent tap;
  held->onTap.emit(tap);  // as the button does when tapped

  gone = std::make_unique<HeadlessNativeAlert>(vr.runtime, log);
  gone->show("", "first", "OK");
  gone->show("", "second", "OK");
  ASSERT_TRUE(vr.tap("alertButton"));
  // The tap has closed "first" and "second" still waits for a frame; ending the queue here, before
  // that frame, is the case under test.
  gone.reset();
  vr.frame();
  EXPECT_EQ(vr.stage.findDescendant("nativeAlert"), nullptr) << "the next alert never comes up";

  log.flush();
  std::vector<std::string> seen;
  for (auto& l : test_support::readJsonLines(log.path()))
    seen.push_back(l["event"].get<std::string>() + ":" + l["message"].get<std::string>());
  // There is no close:held, as that tap came after its alert had gone, and no close:second, as it
  // was queued but never came up.
  EXPECT_EQ(seen, (std::vector<std::string>{"show:held", "show:first", "show:second", "close:first"}));
}

TEST_F(AlertTest, EachAlertSaysWhenItsButtonClosedItInQueueOrder) {
  std::vector<std::string> closed;
  // The message is copied into the inner lambda because the outer parameter is gone by the time
  // the callback runs.
  auto note = [&closed](std::string message) { return [&closed, message] { closed.push_back(message); }; };
  alert.show("", "first", "OK", note("first"));
  alert.show("", "second", "OK", note("second"));
  alert.show("", "third", "OK");  // nothing waits for this one
  alert.show("", "fourth", "OK", note("fourth"));
  vr.advanceMs(1000);
  EXPECT_TRUE(closed.empty()) << "an alert that is up has not closed, however long it shows";

  ASSERT_TRUE(vr.tap("alertButton"));
  EXPECT_EQ(closed, (std::vector<std::string>{"first"})) << "said as the button closes it";
  EXPECT_EQ(alert.current(), nullptr);
  for (const char* next : {"second", "third", "fourth"}) {
    vr.frame();
    EXPECT_EQ(shownMessage(), next);
    ASSERT_TRUE(vr.tap("alertButton"));
  }
  // "third" had no callback, so it is absent here although it took its turn in the queue.
  EXPECT_EQ(closed, (std::vector<std::string>{"first", "second", "fourth"}));
}

TEST_F(AlertTest, AClosedCallbackMayShowTheNextAlert) {
  // The callback runs while the first alert is closing, so the alert it shows waits for the next
  // frame like a queued one.
  alert.show("", "Image saved in gallery", "OK", [this] { alert.show("", "again", "OK"); });
  ASSERT_TRUE(vr.tap("alertButton"));
  EXPECT_EQ(alert.current(), nullptr) << "the closed one is taken down first";
  vr.frame();
  ASSERT_NE(alert.current(), nullptr);
  EXPECT_EQ(alert.current()->message, "again");
  EXPECT_EQ(shownMessage(), "again");
}

TEST_F(AlertTest, TheAlertIsDrawnOverTheAdvertsAndTakesTheirTaps) {
  LocalAdsNetwork ads(vr.runtime,
                      {.availability = AdsAvailability::Serving, .loadDelayMs = 300, .log = nullptr});
  ASSERT_TRUE(ads.initializeAdMob("ca-app-pub-3940256099942544~3347511713"));
  auto banner = ads.createBannerView();
  int bannerTaps = 0;
  Connection opening = banner->onOpened.subscribe(this, [&bannerTaps] { ++bannerTaps; });
  banner->setUnitId("ca-app-pub-3940256099942544/6300978111");
  banner->load(AdRequest::plain());
  // 400 ms is past the 300 ms load delay, so the banner has loaded before the alert comes up.
  vr.advanceMs(400);

  alert.show("", "Image saved in gallery", "OK");
  auto layers = vr.stage.overlayLayers();
  ASSERT_EQ(layers.size(), 2u);
  // A later child is drawn over an earlier one, so the second layer, which holds the alert, lies
  // on top.
  EXPECT_LT(vr.stage.childIndex(layers[0].get()), vr.stage.childIndex(layers[1].get()));
  EXPECT_TRUE(layers[1]->contains(vr.stage.findDescendant("nativeAlert").get()));
  ASSERT_TRUE(vr.tap("adBanner"));
  EXPECT_EQ(bannerTaps, 0) << "the dimmed screen takes the tap";
  EXPECT_EQ(vr.stage.findDescendant("alertTitle"), nullptr) << "an empty title draws no title line";
}

}  // namespace
