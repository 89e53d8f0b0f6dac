/*
 * Checks that chooseLanguage resolves a device language code, fills the logo's two text fields to
 * match, and reports the code through a callback. The code is both input and output: the call
 * rewrites it in place, so a second call with the same variable starts from the resolved value.
 * The tests build fresh display trees, make one or two calls, then read the result back from the
 * fields, the code or the recorded events.
 */
#include "localisation/home_logo.h"

#include <gtest/gtest.h>

#include <vector>

#include "localisation/text_field_rules.h"
#include "text_field_tree.h"

using namespace app;
using loctest::kDesignedRotation;
using loctest::kDesignedSize;
using pf::FontMode;

namespace {

// Member order matters: title and subtitle are looked up inside logo, so logo has to be
// initialised first.
struct LogoFields {
  pf::Ref<pf::Container> logo = loctest::homeLogo();
  pf::Ref<pf::TextField> title = findTextField(*logo, "dressup");
  pf::Ref<pf::TextField> subtitle = findTextField(*logo, "girls");
};

}  // namespace

TEST(ChooseLanguage, FillsTheLogoWithTextsAndFontsOfTheResolvedCode) {
  struct Case {
    std::string deviceCode;
    std::string title, subtitle;
    double titleSize;
    FontMode fonts;
    double titleRotation;
  };
  // The "pl" row expects the English texts because that code is not supported. Turkish differs
  // from the other device-font rows: its title keeps the designed tilt, while the others are set
  // straight.
  const Case cases[] = {
      {"en", "COOKING", "For Girls", kDesignedSize, FontMode::Embedded, kDesignedRotation},
      {"pl", "COOKING", "For Girls", kDesignedSize, FontMode::Embedded, kDesignedRotation},
      {"fr", "CUISINE", "Pour les Filles", 150, FontMode::Embedded, kDesignedRotation},
      {"tr", "PİŞİRME", "kızlar için", 150, FontMode::Device, kDesignedRotation},
      {"ru", "ПРИГОТОВЛЕНИЕ", "для девочек", 150, FontMode::Device, 0},
      {"ko", "조리", "여자에 대 한", 150, FontMode::Device, 0},
      {"ja", "料理", "女の子のため", 150, FontMode::Device, 0},
      {"zh-TW", "烹飪", "女孩", 150, FontMode::Device, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deviceCode);
    LogoFields fields;
    // A copy, because the call overwrites its argument; for "pl" it ends up as "en", and the
    // device-font check further down compares with this resolved value.
    std::string lang = c.deviceCode;
    chooseLanguage(lang, fields.logo.get(), {});

    EXPECT_EQ(fields.title->text(), c.title);
    EXPECT_EQ(fields.subtitle->text(), c.subtitle);
    EXPECT_EQ(fields.title->format().size, c.titleSize);
    EXPECT_EQ(fields.subtitle->format().size, kDesignedSize);
    EXPECT_EQ(fields.title->fontMode(), c.fonts);
    EXPECT_EQ(fields.subtitle->fontMode(), c.fonts);
    EXPECT_EQ(fields.title->rotation(), c.titleRotation);
    EXPECT_EQ(fields.subtitle->rotation(), kDesignedRotation);
    EXPECT_FALSE(fields.title->isSelectable());
    EXPECT_FALSE(fields.subtitle->isSelectable());
    if (c.fonts == FontMode::Device) {
      EXPECT_EQ(fields.title->language(), lang);
    }
  }
}

TEST(ChooseLanguage, ReportsTheCodeAsItStandsThenResolvesIt) {
  std::vector<std::string> events;
  auto logEvent = [&](const std::string& name) { events.push_back(name); };
  std::string lang = "pt-BR";

  // The temporary LogoFields lives until the end of the full expression, so the raw logo pointer
  // stays valid throughout the call.
  chooseLanguage(lang, LogoFields{}.logo.get(), logEvent);
  EXPECT_EQ(lang, "en");
  chooseLanguage(lang, LogoFields{}.logo.get(), logEvent);

  EXPECT_EQ(events,
            (std::vector<std::string>{"ZEPH - Device Language : pt-BR", "ZEPH - Device Language : en"}));
}

TEST(ChooseLanguage, TurkishCentredLogoFaceTakesEffectWhenTheFieldsAreFilledAgain) {
  LogoFields fields;
  std::string lang = "tr";
  chooseLanguage(lang, fields.logo.get(), {});

  // After one call the centred face is only in the default format; the text already set keeps its
  // earlier alignment. Filling the fields a second time is what applies it.
  for (const auto& field : {fields.title, fields.subtitle}) {
    EXPECT_EQ(field->defaultFormat().font, "MyFont3");
    EXPECT_EQ(field->defaultFormat().align, pf::TextAlign::Center);
    EXPECT_NE(field->format().align, pf::TextAlign::Center);
  }

  chooseLanguage(lang, fields.logo.get(), {});
  for (const auto& field : {fields.title, fields.subtitle}) {
    EXPECT_EQ(field->format().font, "MyFont3");
    EXPECT_EQ(field->format().align, pf::TextAlign::Center);
  }
  EXPECT_EQ(fields.title->format().size, 150);
  EXPECT_EQ(fields.subtitle->format().size, kDesignedSize);
}

TEST(ChooseLanguage, AMissingLogoOrFieldStillResolvesAndReports) {
  auto empty = loctest::group("logoTxt", {});
  // Covers both ways the fields can be absent: a logo with no children and no logo at all.
  // Resolving and reporting must not depend on either.
  for (pf::Container* logo : {empty.get(), static_cast<pf::Container*>(nullptr)}) {
    std::vector<std::string> events;
    std::string lang = "xx";
    chooseLanguage(lang, logo, [&](const std::string& name) { events.push_back(name); });
    EXPECT_EQ(lang, "en");
    EXPECT_EQ(events, std::vector<std::string>{"ZEPH - Device Language : xx"});
  }
}
