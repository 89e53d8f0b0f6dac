/*
 * Turns the first locale SDL lists into the device's language code: desktopLanguageCode() owns the
 * SDL list, and languageCodeOfLocale() maps one language and country pair without touching SDL.
 */
#include "platform/sdl/desktop_language.h"

#include <SDL.h>

#include <cctype>

namespace pf {

namespace {

std::string lowerCase(std::string_view s) {
  std::string out(s);
  // std::tolower needs a value that fits an unsigned char, so a negative char has to be cast
  // first.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string upperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<std::string> languageCodeOfLocale(std::string_view language, std::string_view country) {
  if (language.empty() || language == "C" || language == "POSIX") return std::nullopt;
  std::string code = lowerCase(language);
  if (code == "nb" || code == "nn") return "no";
  if (code != "zh") return code;
  std::string region = upperCase(country);
  if (region == "CN" || region == "SG") return "zh-CN";
  if (region == "TW" || region == "HK" || region == "MO") return "zh-TW";
  return "zh";
}

std::optional<std::string> desktopLanguageCode() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return std::nullopt;
  std::optional<std::string> code;
  if (locales[0].language)
    code = languageCodeOfLocale(locales[0].language, locales[0].country ? locales[0].country : "");
  // The locale strings live in this allocation, so it is freed only once `code` holds its own
  // copy.
  SDL_free(locales);
  return code;
}

}  // namespace pf
