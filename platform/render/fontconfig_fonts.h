#pragma once
// The desktop's device fonts, found through fontconfig: the face that suits a language, as a
// device shows text in its own fonts.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/device_fonts.h"

namespace pf {

// The family a device uses for a language code: the Japanese, Korean, Simplified or Traditional
// Chinese face of Noto Sans CJK for "ja", "ko", "zh"/"zh-CN", "zh-TW"/"zh-HK"; DejaVu Sans otherwise.
std::string deviceFamilyFor(std::string_view languageCode);
// The fontconfig language tag for a language code ("zh-TW" gives "zh-tw", "pt-BR" gives "pt").
std::string fontconfigLanguageFor(std::string_view languageCode);

class FontconfigFonts final : public DeviceFonts {
 public:
  // Cached.
  FontFace faceFor(std::string_view languageCode, bool isBold) override;
  FontFace faceCovering(std::string_view languageCode, bool isBold,
                        const std::vector<char32_t>& codePoints) override;

 private:
  std::map<std::string, FontFace> faces_;
};

}  // namespace pf
