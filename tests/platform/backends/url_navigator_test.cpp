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

TEST(UrlNavigator, OnlyCheckedHttpLinksReachTheSystemBrowserVerbatim) {
  std::vector<std::string> launched;
  DesktopUrlNavigator navigator([&launched](const std::string& url) {
    launched.push_back(url);
    return ServiceStatus::ok();
  });
  std::vector<std::string> expected;
  for (const auto& c : urlCases()) {
    SCOPED_TRACE(c.url.substr(0, 60));
    ServiceStatus status = navigator.open(c.url);
    EXPECT_EQ(status.isOk, c.isOpened) << status.message;
    EXPECT_EQ(status.message.empty(), c.isOpened);
    if (c.isOpened) expected.push_back(c.url);
  }
  EXPECT_EQ(launched, expected);
}

TEST(UrlNavigator, ScriptedRunsRecordEveryLinkWithTheClockTime) {
  test_support::TempFolder folder;
  VirtualClock clock;
  clock.advance(1250);
  std::vector<std::string> expected;
  {
    JsonlLog log(folder.path() / "urls.jsonl");
    HeadlessUrlNavigator navigator(clock, log);
    for (const auto& c : urlCases()) {
      navigator.open(c.url);
      if (c.isOpened) expected.push_back(c.url);
    }
    EXPECT_EQ(navigator.openedUrls(), expected);
  }
  auto lines = test_support::readJsonLines(folder.path() / "urls.jsonl");
  ASSERT_EQ(lines.size(), urlCases().size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["timeMs"], 1250);
    EXPECT_EQ(lines[i]["isOpened"], urlCases()[i].isOpened);
    EXPECT_EQ(lines[i].contains("reason"), !urlCases()[i].isOpened);
  }
}

}  // namespace
