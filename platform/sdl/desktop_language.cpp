#include "platform/sdl/desktop_language.h"

#include <SDL.h>

namespace pf {

std::optional<std::string> languageCodeOfLocale(std::string_view language, std::string_view country) {
  if (language.empty() || language == "C" || language == "POSIX") return std::nullopt;
  std::string code(language);
  if (!country.empty()) code += "-" + std::string(country);
  return code;
}

std::optional<std::string> desktopLanguageCode() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return std::nullopt;
  std::optional<std::string> code;
  if (locales[0].language)
    code = languageCodeOfLocale(locales[0].language, locales[0].country ? locales[0].country : "");
  SDL_free(locales);
  return code;
}

}  // namespace pf
