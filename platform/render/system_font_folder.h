#pragma once
// The device fonts of a phone, which has no fontconfig: its system font folder (/system/fonts on
// Android) looked up by script, from a small table of the files Android ships there (Roboto for
// Latin, Greek and Cyrillic; the Noto Sans CJK collection, whose faces are Japanese, Korean,
// Simplified and Traditional Chinese in that order; Noto faces for Arabic, Hebrew, Thai and
// Devanagari). A language picks its script's face; characters that face lacks pick the script of
// the first of them. The first file of a script's list that is there as a file is taken; bold
// takes the script's bold file where the folder has one (else the regular face, drawn emboldened).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/device_fonts.h"

namespace pf {

inline constexpr const char* kAndroidSystemFontFolder = "/system/fonts";

enum class FontScript {
  Latin,
  Japanese,
  Korean,
  SimplifiedChinese,
  TraditionalChinese,
  Arabic,
  Hebrew,
  Thai,
  Devanagari
};

// The script a language code is written in ("ja" Japanese, "zh-TW" Traditional Chinese, "de" Latin).
FontScript scriptOfLanguage(std::string_view languageCode);
// The script a character belongs to, as far as the choice of a face goes; Han characters take
// the language's own Chinese or Japanese face (Simplified Chinese for other languages), the
// characters Roboto has take Latin.
FontScript scriptOfCharacter(char32_t codePoint, std::string_view languageCode);

class SystemFontFolder final : public DeviceFonts {
 public:
  explicit SystemFontFolder(std::filesystem::path folder = kAndroidSystemFontFolder);
  // Cached.
  FontFace faceFor(std::string_view languageCode, bool isBold) override;
  FontFace faceCovering(std::string_view languageCode, bool isBold,
                        const std::vector<char32_t>& codePoints) override;
  // The face the folder has for a script; invalid when it has none of the script's files.
  FontFace faceOf(FontScript script, bool isBold);

 private:
  std::filesystem::path folder_;
  std::map<std::pair<FontScript, bool>, FontFace> faces_;
};

}  // namespace pf
