// The command line: every option parsed, bad ones refused with a message naming them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/host_options.h"

namespace pf {
namespace {

// Takes a vector so that tests can pass a braced list. The views point into string literals, which
// outlive the call.
HostOptionsParse parse(std::vector<std::string_view> args) {
  return parseHostOptions(args);
}

// Values differ from the defaults checked further down, so an option that was read but not stored
// would show up. Most options take their value as the next argument, while --out=o covers the
// joined form.
TEST(HostOptions, ParsesEveryOption) {
  auto p = parse({"--headless",
                  "--script",
                  "s.session",
                  "--device",
                  "android-tablet",
                  "--lang",
                  "pt-BR",
                  "--arch",
                  "armv7l",
                  "--size",
                  "720x1280",
                  "--data-dir",
                  "d",
                  "--out=o",
                  "--gallery-permission",
                  "denied",
                  "--ads",
                  "fail",
                  "--analytics",
                  "off",
                  "--sound",
                  "effects",
                  "--grown-ups-gate",
                  "on"});
  ASSERT_TRUE(p.isOk()) << p.error;
  const HostOptions& o = p.options;
  EXPECT_TRUE(o.isHeadless);
  EXPECT_EQ(o.scriptPath, "s.session");
  EXPECT_EQ(o.deviceProfile, "android-tablet");
  EXPECT_EQ(o.language, "pt-BR");
  EXPECT_EQ(o.architecture, "armv7l");
  // The size is width first: 720x1280 gives a width of 720 and a height of 1280.
  EXPECT_EQ(o.stageWidthPx, 720);
  EXPECT_EQ(o.stageHeightPx, 1280);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.outDir, "o");
  EXPECT_EQ(o.galleryPermission, GalleryPermissionMode::Denied);
  EXPECT_EQ(o.ads, AdsMode::Fail);
  EXPECT_FALSE(o.isAnalyticsOn);
  EXPECT_EQ(o.sound, SoundMode::Effects);
  // The gate is an optional, so comparing it with true also fails when it holds no value.
  EXPECT_EQ(o.grownUpsGate, true);
  EXPECT_EQ(parse({"--grown-ups-gate=off"}).options.grownUpsGate, false);
}

// An empty value is accepted in both spellings. It differs from a final --lang with nothing after
// it, which is refused below for lacking a value.
TEST(HostOptions, AnEmptyLanguageIsADeviceThatReportsNone) {
  for (auto args : {std::vector<std::string_view>{"--lang", ""}, std::vector<std::string_view>{"--lang="}}) {
    auto p = parse(args);
    ASSERT_TRUE(p.isOk()) << p.error;
    EXPECT_EQ(p.options.language, "");
  }
}

// Parsing no arguments must succeed, and these are the settings a plain start gets.
TEST(HostOptions, DefaultsPlayAnAndroidPhoneInAWindow) {
  auto p = parse({});
  ASSERT_TRUE(p.isOk());
  EXPECT_FALSE(p.options.isHeadless);
  EXPECT_EQ(p.options.deviceProfile, "android-phone");
  EXPECT_EQ(p.options.galleryPermission, GalleryPermissionMode::Prompt);
  EXPECT_EQ(p.options.ads, AdsMode::Ok);
  EXPECT_TRUE(p.options.isAnalyticsOn);
  EXPECT_EQ(p.options.sound, SoundMode::On);
  // Unset is a third state beside on and off, so it must not turn into false here.
  EXPECT_FALSE(p.options.grownUpsGate.has_value());  // the device and the build decide
}

TEST(HostOptions, RefusesBadArgumentsNamingThem) {
  // The cases cover unknown names, a bare word, values outside the accepted ones, a missing value
  // and a value given to a flag that takes none. 0x10 has the right form but a width of 0.
  // --headless and --script are each refused without the other.
  const std::pair<std::vector<std::string_view>, const char*> cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"script.session"}, "unknown option 'script.session'"},
      {{"--device", "nokia"}, "--device 'nokia'"},
      {{"--size", "720by1280"}, "--size '720by1280'"},
      {{"--size", "0x10"}, "--size '0x10'"},
      {{"--ads", "maybe"}, "ok|fail|off"},
      {{"--gallery-permission", "yes"}, "granted|denied|prompt"},
      {{"--analytics", "1"}, "on|off"},
      {{"--sound", "loud"}, "on|off|effects"},
      {{"--grown-ups-gate", "yes"}, "--grown-ups-gate 'yes': must be one of on|off"},
      {{"--lang"}, "--lang needs a value"},
      {{"--headless"}, "--headless needs --script"},
      {{"--script", "s"}, "add --headless"},
      {{"--help=yes"}, "takes no value"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    auto p = parse(args);
    EXPECT_FALSE(p.isOk());
    // Only a part of the message is compared, so its wording around that part may change freely.
    EXPECT_NE(p.error.find(message), std::string::npos) << p.error;
  }
}

// Help parses without any other option. The strings below include the value choices, so a renamed
// choice in the help text must be changed here as well.
TEST(HostOptions, HelpListsEveryOption) {
  auto p = parse({"--help"});
  ASSERT_TRUE(p.isOk());
  EXPECT_TRUE(p.options.isHelpRequested);
  std::string help = hostOptionsHelp("cooking");
  for (const char* option :
       {"--headless", "--script FILE", "--device PROFILE", "android-tablet", "--lang CODE", "--arch NAME",
        "--size WxH", "--data-dir DIR", "--out DIR", "--gallery-permission granted|denied|prompt",
        "--ads ok|fail|off", "--analytics on|off", "--sound on|off|effects", "--grown-ups-gate on|off",
        "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace pf
