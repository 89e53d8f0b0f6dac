/*
 * Runs each named device profile through ProfileDeviceCapabilities and compares what comes out
 * with a table of expected values. Later tests pass a DeviceOverrides along with the profile, to
 * show which reported values it replaces and which still come from the profile. The last table
 * feeds raw processor names to processorFamily, the same kind of family string that the device
 * reports for its processor.
 */
#include "platform/device/device_profile.h"

#include <gtest/gtest.h>

#include "platform/device/device_capabilities.h"
#include "platform/device/machine_processor.h"
#include "platform/device/processor_family.h"

using namespace pf;

namespace {

struct ProfileCase {
  const char* name;
  const char* osPrefix;  // the two characters the app looks at
  ScreenSizePx screen;
  // Pixels left beside the system bars. For android-phone the height drops from 1920 to 1794, so
  // 126 are taken; for android-landscape the same 126 come off the width instead.
  double usableWidthPx, usableHeightPx;
  bool hasFullScreenExtension;
  const char* family;
};

class DeviceProfiles : public testing::TestWithParam<ProfileCase> {};

TEST_P(DeviceProfiles, ReportWhatTheDeviceIs) {
  const ProfileCase& c = GetParam();
  const DeviceProfile* profile = findDeviceProfile(c.name);
  // An assertion that ends the case here, because the next line dereferences the pointer.
  ASSERT_NE(profile, nullptr);
  ProfileDeviceCapabilities device(*profile);
  // Only two characters are compared, so the rest of the system name may change without touching
  // the table.
  EXPECT_EQ(device.osName().substr(0, 2), c.osPrefix);
  EXPECT_EQ(device.screenResolution(), c.screen);
  EXPECT_DOUBLE_EQ(device.mainScreenUsableBounds().width, c.usableWidthPx);
  EXPECT_DOUBLE_EQ(device.mainScreenUsableBounds().height, c.usableHeightPx);
  EXPECT_EQ(profile->hasFullScreenExtension, c.hasFullScreenExtension);
  EXPECT_EQ(device.processorFamily(), c.family);
  EXPECT_EQ(device.languageCode(), "en");
}

INSTANTIATE_TEST_SUITE_P(
    AllProfiles, DeviceProfiles,
    testing::Values(ProfileCase{"android-phone", "An", {1080, 1920}, 1080, 1794, true, "ARM"},
                    ProfileCase{"android-tablet", "An", {1536, 2048}, 1536, 1952, true, "ARM"},
                    ProfileCase{"android-phone-20-9", "An", {1080, 2400}, 1080, 2274, true, "ARM"},
                    ProfileCase{"android-phone-small", "An", {720, 1600}, 720, 1504, true, "ARM"},
                    ProfileCase{"android-phone-qhd", "An", {1440, 3200}, 1440, 3032, true, "ARM"},
                    ProfileCase{"android-foldable", "An", {1768, 2208}, 1768, 2082, true, "ARM"},
                    ProfileCase{"android-tablet-16-10", "An", {1600, 2560}, 1600, 2464, true, "ARM"},
                    ProfileCase{"android-landscape", "An", {1920, 1080}, 1794, 1080, true, "ARM"},
                    ProfileCase{"android-no-fullscreen", "An", {1080, 1920}, 1080, 1794, false, "ARM"},
                    ProfileCase{"ios-phone", "iP", {1170, 2532}, 1170, 2391, false, "ARM"},
                    ProfileCase{"desktop-test", "Wi", {1080, 1920}, 1080, 1920, false, "x86"}),
    [](const auto& param) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so
      // android-phone-20-9 becomes android_phone_20_9. Profile names must still differ after this
      // replacement.
      std::string n = param.param.name;
      for (char& ch : n)
        if (ch == '-') ch = '_';
      return n;
    });

TEST(DeviceProfileLookup, DefaultIsThePhoneAndUnknownNamesAreNotFound) {
  EXPECT_EQ(defaultDeviceProfile().name, "android-phone");
  EXPECT_EQ(findDeviceProfile("android-watch"), nullptr);
  // An empty name is a failed lookup, not a request for the default profile.
  EXPECT_EQ(findDeviceProfile(""), nullptr);
  EXPECT_EQ(findDeviceProfile("Android-Phone"), nullptr);  // names are exact
  // The names come as one text, in which the name of each profile has to occur.
  for (const auto& p : deviceProfiles()) EXPECT_NE(deviceProfileNames().find(p.name), std::string::npos);
}

TEST(DeviceOverrides, ReplaceWhatTheProfileReports) {
  DeviceOverrides overrides;
  overrides.processorName = "x86_64";
  overrides.languageCode = "pt-BR";
  overrides.screen = ScreenSizePx{720, 1280};
  // The table above gives this profile an ARM processor and a 1080 by 1920 screen, so the x86
  // family and the 720 by 1280 size below can come only from the overrides.
  ProfileDeviceCapabilities device(*findDeviceProfile("android-no-fullscreen"), overrides);
  EXPECT_EQ(device.processorFamily(), "x86");
  EXPECT_EQ(device.languageCode(), "pt-BR");  // verbatim, not resolved
  EXPECT_EQ(device.screenResolution(), (ScreenSizePx{720, 1280}));
  // The bar height is a fixed number of pixels, 1920 - 1794 = 126, and is not scaled with the new
  // screen: 1280 - 126 leaves 1154.
  EXPECT_DOUBLE_EQ(device.mainScreenUsableBounds().height, 1280 - 126);  // the profile's bars stay
}

// Asked for, the device reports the processor the program runs on, as the platform names it: the
// ARM-only behaviour then follows the real machine (the aarch64 build's tests run it on ARM).
TEST(DeviceOverrides, MachineIsTheProcessorTheProgramRunsOn) {
  DeviceOverrides overrides;
  // This constant is a request, not a processor name to report: the device has to replace it with
  // the result of machineProcessorName().
  overrides.processorName = std::string(kMachineProcessor);
  ProfileDeviceCapabilities device(*findDeviceProfile("android-phone"), overrides);
  // The device's own profile carries the override, so read it here and not from the profile that
  // findDeviceProfile returned.
  EXPECT_EQ(device.profile().processorName, machineProcessorName());
#if defined(__aarch64__) || defined(__arm__)
  // The family can be stated only for processors known at compile time; on others the name
  // comparison above is the whole test.
  EXPECT_EQ(device.processorFamily(), "ARM");
#elif defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(device.processorFamily(), "x86");
#endif
}

struct FamilyCase {
  const char* processorName;
  const char* family;
};

class ProcessorFamilies : public testing::TestWithParam<FamilyCase> {};

// The table mixes upper and lower case, so AArch64 and aarch64 must give the same family. The name
// farm contains arm but does not start with it, so a plain substring search would fail that row.
TEST_P(ProcessorFamilies, NameTheFamilyWhateverTheWordSize) {
  EXPECT_EQ(processorFamily(GetParam().processorName), GetParam().family);
}

INSTANTIATE_TEST_SUITE_P(Table, ProcessorFamilies,
                         testing::Values(FamilyCase{"armv7", "ARM"}, FamilyCase{"armv7l", "ARM"},
                                         FamilyCase{"arm64", "ARM"}, FamilyCase{"aarch64", "ARM"},
                                         FamilyCase{"AArch64", "ARM"}, FamilyCase{"armeabi-v7a", "ARM"},
                                         FamilyCase{"arm64-v8a", "ARM"}, FamilyCase{"ARM", "ARM"},
                                         FamilyCase{"x86_64", "x86"}, FamilyCase{"x86", "x86"},
                                         FamilyCase{"i686", "x86"}, FamilyCase{"amd64", "x86"},
                                         FamilyCase{"mips64", "MIPS"}, FamilyCase{"ppc64le", "PowerPC"},
                                         FamilyCase{"riscv64", "RISC-V"},
                                         // Unknown names pass through, so nothing unknown is taken for ARM.
                                         FamilyCase{"farm", "farm"}, FamilyCase{"", ""}));

}  // namespace
