#pragma once
// The desktop's own interface language, as the device language when --lang is not given.
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// "de" for a language alone, "pt-BR" with a country; nullopt for no language or the POSIX
// locale ("C", "POSIX"), which name none.
std::optional<std::string> languageCodeOfLocale(std::string_view language, std::string_view country);

// The first of SDL's preferred locales as such a code; nullopt when the desktop names none.
std::optional<std::string> desktopLanguageCode();

}  // namespace pf
