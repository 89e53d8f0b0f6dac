#pragma once
// The app's language codes: the eighteen it has texts for, the ones drawn with device fonts, and
// the resolution of whatever the device reports to one of them.
#include <array>
#include <string>
#include <string_view>

namespace app {

// In the order the text tables use. Codes are compared whole and case-sensitively.
inline constexpr std::array<std::string_view, 18> kLanguageCodes = {"en", "fr", "es", "de", "it",    "pt",
                                                                    "da", "nl", "fi", "no", "sv",    "tr",
                                                                    "ru", "ko", "ja", "zh", "zh-CN", "zh-TW"};

// Scripts the embedded fonts do not cover: fields in these languages use the device's fonts.
inline constexpr std::array<std::string_view, 6> kDeviceFontLanguages = {"zh", "zh-CN", "ja",
                                                                         "ko", "ru",    "zh-TW"};

inline constexpr std::string_view kFallbackLanguage = "en";

bool isSupportedLanguage(std::string_view code);
bool usesDeviceFonts(std::string_view code);

// A supported code unchanged; anything else (a region variant such as "pt-BR", another language,
// an empty text) becomes "en".
std::string resolveLanguage(std::string_view deviceCode);

}  // namespace app
