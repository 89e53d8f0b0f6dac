#pragma once
// The language step of every home setup: report the device language, resolve it, and fill the
// home logo's title and subtitle with their fonts.
#include <functional>
#include <string>
#include <string_view>

#include "platform/display/container.h"

namespace app {

// Analytics event name prefix; the language code follows directly.
inline constexpr std::string_view kDeviceLanguageEvent = "ZEPH - Device Language : ";

// The logo's embedded face, named in the Turkish default format.
inline constexpr std::string_view kLogoFont = "MyFont3";

// Title size, in the logo clip's own units, for every language but English.
inline constexpr double kTranslatedTitleSize = 150;

using AnalyticsEventSink = std::function<void(const std::string& eventName)>;

// Sends the device-language event with `lang` as it stands (the device's own code on the first
// setup), then rewrites `lang` to its resolved code and fills the fields `dressup` and `girls` of
// `logo` (the home screen's `logoTxt` clip). The code is resolved even when `logo` is null or lacks
// a field (reported on stderr). `logEvent` may be empty.
void chooseLanguage(std::string& lang, pf::Container* logo, const AnalyticsEventSink& logEvent);
inline void chooseLanguage(std::string& lang, pf::Container& logo, const AnalyticsEventSink& logEvent) {
  chooseLanguage(lang, &logo, logEvent);
}

}  // namespace app
