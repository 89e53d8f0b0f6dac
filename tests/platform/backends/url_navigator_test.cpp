/*
 * Runs one table of links, each marked with whether it may be opened, through the desktop
 * navigator and the headless one, so both are held to the same rule. The desktop navigator gets a
 * lambda in place of the browser launch and calls it inside open(); the outcome reaches the
 * caller's callback only when the runtime runs a frame. The headless navigator launches nothing
 * and writes a JSON line per link instead. Outcomes are collected in order of arrival, so outcome
 * i belongs to link i of the table.
 */
#include <gtest/gtest.h>

#include "platform/backends/desktop/url_navigator_desktop.h"
#include "platform/backends/headless/url_navigator_headless.h"
#include "platform/storage/jsonl_log.h"
#include "support/ads_jsonl_lines.h"
#include "support/file_helpers.h"

using namespace pf;

namespace {

struct UrlCase {
  std::string url;
  bool isOpened;
};

// The accepted links show that the scheme's case does not matter and that queries and fragments
// pass. The refused ones cover other schemes, a leading dash, a missing host, spaces and control
// characters, a user part before the host, bytes outside ASCII, and length: the long link has 20 +
// 2100 = 2120 characters.
const std::vector<UrlCase>& urlCases() {
  static const std::vector<UrlCase> cases = {
      {"https://play.google.com/store/apps/details?id=com.example.app&referrer=utm_source%3Dcom.example",
       true},
      {"HTTP://example.com", true},
      {"https://example.com#top", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=com.example.app", false},
      {"-https://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n; rm -rf ~", false},
      {"https://play.google.com@evil.example/", false},
      {"https://example.com/caf\xC3\xA9", false},
      {"https://example.com/" + std::string(2100, 'a'), false},
      {"", false},
  };
  return cases;
}

// Each open()'s outcome, in the order they arrive.
struct Outcomes {
  std::vector<ServiceStatus> seen;
  // The callback keeps a pointer to this object, so the Outcomes must still exist when a frame
  // delivers the result.
  UrlNavigator::Done collect() {
    return [this](const ServiceStatus& status) { seen.push_back(status); };
  }
};

TEST(UrlNavigator, OnlyCheckedHttpLinksReachTheSystemBrowserVerbatim) {
  test_support::VirtualRuntime vr;
  std::vector<std::string> launched;
  DesktopUrlNavigator navigator(vr.runtime, [&launched](const std::string& url) {
    launched.push_back(url);
    return ServiceStatus::ok();
  });
  Outcomes outcomes;
  std::vector<std::string> expected;
  for (const auto& c : urlCases()) {
    navigator.open(c.url, outcomes.collect());
    if (c.isOpened) expected.push_back(c.url);
  }
  EXPECT_EQ(launched, expected) << "handed over within the call, as the tap asked";
  EXPECT_TRUE(outcomes.seen.empty()) << "the outcome never comes inside the call";
  vr.frame();
  // A second frame would bring any outcome that is delivered twice, which the count below would
  // then show.
  vr.frame();
  ASSERT_EQ(outcomes.seen.size(), urlCases().size()) << "one outcome per link, on the next frame";
  for (size_t i = 0; i < urlCases().size(); ++i) {
    // Cut to 60 characters so that the overlong link does not flood a failure message.
    SCOPED_TRACE(urlCases()[i].url.substr(0, 60));
    EXPECT_EQ(outcomes.seen[i].isOk, urlCases()[i].isOpened) << outcomes.seen[i].message;
    EXPECT_EQ(outcomes.seen[i].message.empty(), urlCases()[i].isOpened) << "a refusal says why";
  }
}

TEST(UrlNavigator, ABrowserThatDoesNotStartIsReportedThroughTheOutcome) {
  test_support::VirtualRuntime vr;
  DesktopUrlNavigator navigator(
      vr.runtime, [](const std::string&) { return ServiceStatus::failure("no browser started: no opener"); });
  Outcomes outcomes;
  navigator.open("https://example.com", outcomes.collect());
  // An empty callback is allowed: the frame must get past it, and only the first link's outcome is
  // counted.
  navigator.open("https://example.com", {});
  EXPECT_TRUE(outcomes.seen.empty());
  vr.frame();
  ASSERT_EQ(outcomes.seen.size(), 1u);
  EXPECT_FALSE(outcomes.seen[0].isOk);
  EXPECT_EQ(outcomes.seen[0].message, "no browser started: no opener");
}

TEST(UrlNavigator, ScriptedRunsRecordEveryLinkWithTheClockTime) {
  test_support::TempFolder folder;
  test_support::VirtualRuntime vr;
  vr.clock.advance(1250);
  std::vector<std::string> expected;
  Outcomes outcomes;
  {
    // Log and navigator live only in this block. Leaving it closes the log before the file is read
    // back, and destroys the navigator while its outcomes are still waiting for a frame.
    JsonlLog log(folder.path() / "urls.jsonl");
    HeadlessUrlNavigator navigator(vr.runtime, log);
    for (const auto& c : urlCases()) {
      navigator.open(c.url, outcomes.collect());
      if (c.isOpened) expected.push_back(c.url);
    }
    EXPECT_EQ(navigator.openedUrls(), expected);
    EXPECT_TRUE(outcomes.seen.empty()) << "the outcome never comes inside the call";
  }
  vr.frame();
  ASSERT_EQ(outcomes.seen.size(), urlCases().size()) << "outcomes outlive the navigator";
  auto lines = test_support::readJsonLines(folder.path() / "urls.jsonl");
  ASSERT_EQ(lines.size(), urlCases().size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["timeMs"], 1250);
    EXPECT_EQ(lines[i]["wouldOpen"], urlCases()[i].isOpened);
    EXPECT_EQ(lines[i].contains("reason"), !urlCases()[i].isOpened);
    EXPECT_EQ(outcomes.seen[i].isOk, urlCases()[i].isOpened);
    // Only a refused link has a reason in its line, and it is the same text the caller was given.
    if (!urlCases()[i].isOpened) {
      EXPECT_EQ(lines[i]["reason"], outcomes.seen[i].message);
    }
  }
}

}  // namespace
