// Where the gate is on: iOS devices always unless the run says otherwise, elsewhere as the build
// says unless the run says otherwise.
#include "gate/gate_setting.h"

#include <gtest/gtest.h>

#include "platform/device/device_capabilities.h"

namespace app {
namespace {

TEST(GateSetting, TheRunDecidesThenIosThenTheBuild) {
  struct Case {
    const char* profile;
    bool isOnInBuild;
    std::optional<bool> forRun;
    bool isOn;
  };
  const Case cases[] = {
      {"ios-phone", false, std::nullopt, true},
      {"ios-phone", true, std::nullopt, true},
      {"ios-phone", false, false, false},
      {"android-phone", false, std::nullopt, false},
      {"android-phone", true, std::nullopt, true},
      {"android-tablet", false, true, true},
      {"android-phone", true, false, false},
      {"desktop-test", false, std::nullopt, false},
      {"android-no-fullscreen", true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    pf::ProfileDeviceCapabilities device(*pf::findDeviceProfile(c.profile));
    EXPECT_EQ(isGrownUpsGateOn(device, c.isOnInBuild, c.forRun), c.isOn)
        << c.profile << " build " << c.isOnInBuild << " run " << (c.forRun ? int(*c.forRun) : -1);
  }
}

}  // namespace
}  // namespace app
