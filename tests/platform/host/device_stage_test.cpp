// The stage each device gives the portrait-only app, and how it lies on the screen.
#include "platform/host/device_stage.h"

#include <gtest/gtest.h>

#include "platform/host/host_front_end.h"

namespace {

TEST(DeviceStage, IsTheUsableAreaInPortrait) {
  struct Case {
    const char* profile;
    std::optional<pf::ScreenSizePx> screen;
    pf::ScreenSizePx stage;
    bool isTurned;
  };
  const Case cases[] = {
      {"android-phone", std::nullopt, {1080, 1920}, false},  // immersive: the whole screen
      {"android-tablet", std::nullopt, {1536, 2048}, false},
      {"android-no-fullscreen", std::nullopt, {1080, 1794}, false},  // less the navigation bar
      {"android-landscape", std::nullopt, {1080, 1920}, true},       // held sideways, still portrait
      {"ios-phone", std::nullopt, {1170, 2532}, false},              // the status bar lies over the app
      {"desktop-test", std::nullopt, {1080, 1920}, false},
      {"android-phone", pf::ScreenSizePx{720, 1280}, {720, 1280}, false},
      {"android-phone", pf::ScreenSizePx{1920, 1080}, {1080, 1920}, true},
      {"android-no-fullscreen", pf::ScreenSizePx{720, 1280}, {720, 1154}, false},
  };
  for (const Case& c : cases) {
    const pf::DeviceProfile* profile = pf::findDeviceProfile(c.profile);
    ASSERT_TRUE(profile) << c.profile;
    pf::DeviceStage stage = pf::deviceStageFor(*profile, c.screen);
    EXPECT_EQ(stage.stage, c.stage) << c.profile;
    EXPECT_EQ(stage.isTurned, c.isTurned) << c.profile;
    EXPECT_EQ(stage.shownArea(),
              (c.isTurned ? pf::ScreenSizePx{c.stage.heightPx, c.stage.widthPx} : c.stage));
  }
}

// The front end gives its stage that size, whatever the services are.
TEST(DeviceStage, IsTheFrontEndsStage) {
  pf::HostOptions options;
  options.deviceProfile = "android-no-fullscreen";
  pf::HostFrontEnd host(pf::HostFrontEndDef{
      .options = options,
      .assets = pf::assetFolder(COOKING_ASSETS_DIR),
      .clock = pf::HostClockKind::Virtual,
      .makeServices = [](const pf::HostServicesContext&) { return std::make_unique<pf::HostServices>(); }});
  EXPECT_EQ(host.stage().stageWidth(), 1080);
  EXPECT_EQ(host.stage().stageHeight(), 1794);
}

}  // namespace
