// The desktop's locale as the device language the app sees: the bare code, a region only for Chinese.
#include "platform/sdl/desktop_language.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopLanguage, LocalesGiveTheCodesTheDevicesReport) {
  struct Case {
    const char* language;
    const char* country;
    std::optional<std::string> code;
  };
  const Case cases[] = {
      {"de", "DE", "de"},    {"fr", "FR", "fr"},      {"en", "US", "en"},          {"pt", "BR", "pt"},
      {"es", "", "es"},      {"nb", "NO", "no"},      {"nn", "NO", "no"},          {"tr", "TR", "tr"},
      {"zh", "CN", "zh-CN"}, {"zh", "SG", "zh-CN"},   {"zh", "TW", "zh-TW"},       {"zh", "HK", "zh-TW"},
      {"zh", "MO", "zh-TW"}, {"zh", "", "zh"},        {"zh", "MY", "zh"},          {"zh", "tw", "zh-TW"},
      {"DE", "de", "de"},    {"C", "", std::nullopt}, {"POSIX", "", std::nullopt}, {"", "DE", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pf::languageCodeOfLocale(c.language, c.country), c.code) << c.language << "_" << c.country;
}

}  // namespace
