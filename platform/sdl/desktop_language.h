#pragma once
// The desktop's own interface language, as the device language when --lang is not given. It is
// reported the way the app's target devices report theirs: the bare language code ("de", "pt"),
// with a region only for Chinese, whose two scripts the region decides.
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// "de" for de_DE, "pt" for pt_BR; "zh-CN" for Chinese of CN and SG, "zh-TW" for TW, HK and MO,
// "zh" otherwise; "no" for Norwegian Bokmål and Nynorsk (nb, nn), as the devices name it. Nullopt
// for no language or the POSIX locale ("C", "POSIX"), which name none.
std::optional<std::string> languageCodeOfLocale(std::string_view language, std::string_view country);

// The first of SDL's preferred locales as such a code; nullopt when the desktop names none.
std::optional<std::string> desktopLanguageCode();

}  // namespace pf
