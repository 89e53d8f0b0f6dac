/*
 * Looks codes up by linear search in the two constant tables; matching is exact, so a device code
 * such as "EN" resolves to "en" only through the fallback.
 */
#include "localisation/language.h"

#include <algorithm>

namespace app {

bool isSupportedLanguage(std::string_view code) {
  return std::ranges::find(kLanguageCodes, code) != kLanguageCodes.end();
}

bool usesDeviceFonts(std::string_view code) {
  return std::ranges::find(kDeviceFontLanguages, code) != kDeviceFontLanguages.end();
}

std::string resolveLanguage(std::string_view deviceCode) {
  return std::string(isSupportedLanguage(deviceCode) ? deviceCode : kFallbackLanguage);
}

}  // namespace app
