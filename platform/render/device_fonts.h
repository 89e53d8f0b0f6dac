#pragma once
// The system's fonts, found through fontconfig: the face that suits a language, as a device shows
// text in its own fonts.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// A font file and the face's index in it (font collections hold several).
struct FontFace {
  std::string path;
  int index = 0;
  std::string family;  // as fontconfig names it
  bool isValid() const { return !path.empty(); }
  bool operator==(const FontFace& o) const { return path == o.path && index == o.index; }
};

// The family a device uses for a language code: the Japanese, Korean, Simplified or Traditional
// Chinese face of Noto Sans CJK for "ja", "ko", "zh"/"zh-CN", "zh-TW"/"zh-HK"; DejaVu Sans otherwise.
std::string deviceFamilyFor(std::string_view languageCode);
// The fontconfig language tag for a language code ("zh-TW" gives "zh-tw", "pt-BR" gives "pt").
std::string fontconfigLanguageFor(std::string_view languageCode);

class DeviceFontFinder {
 public:
  // The face for the language; invalid when the system has no font at all. Cached.
  FontFace faceFor(std::string_view languageCode, bool isBold);
  // A face for the language that also has every one of `codePoints`, when its own face lacks some.
  FontFace faceCovering(std::string_view languageCode, bool isBold, const std::vector<char32_t>& codePoints);

 private:
  std::map<std::string, FontFace> faces_;
};

}  // namespace pf
