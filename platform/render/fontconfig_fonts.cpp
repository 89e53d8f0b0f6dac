/*
 * Answers font requests by building a fontconfig pattern from a language code and taking the
 * closest match. The code is brought to one spelling, then mapped to a preferred family and a
 * language tag, which go into the pattern with the weight. Plain lookups are remembered per
 * language and weight; lookups for particular characters run afresh each time.
 */
#include "platform/render/fontconfig_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cctype>

namespace pf {

namespace {

// Brings codes to one spelling, so zh_TW and zh-TW both become zh-tw and share a cache entry.
std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : out)
    if (c == '_') c = '-';
  return out;
}

bool isTraditionalChinese(const std::string& code) {
  return code == "zh-tw" || code == "zh-hk" || code == "zh-mo" || code.starts_with("zh-hant");
}

// The static runs FcInit on the first call only, so a failure then lasts for the life of the
// process.
bool ensureFontconfig() {
  static const bool isReady = FcInit() == FcTrue;
  return isReady;
}

FontFace match(const std::string& family, const std::string& fcLanguage, bool isBold,
               const std::vector<char32_t>* codePoints) {
  FontFace face;
  if (!ensureFontconfig()) return face;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!fcLanguage.empty()) {
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(fcLanguage.c_str()));
    // The pattern takes its own copy of the set, so ours is released right after; the character
    // set below goes the same way.
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
  }
  FcPatternAddInteger(pattern, FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  if (codePoints) {
    FcCharSet* chars = FcCharSetCreate();
    for (char32_t cp : *codePoints) FcCharSetAddChar(chars, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcCharSetDestroy(chars);
  }
  // Both substitutions must come before the match: they apply the configured rules and fill in
  // what the pattern leaves open.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The closest font is returned even when it misses the family or some characters, so a valid
  // face does not prove coverage.
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  if (found) {
    FcChar8* file = nullptr;
    FcChar8* foundFamily = nullptr;
    int index = 0;
    // The strings belong to `found`, so they are copied into the face before it is destroyed.
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
      face.path = reinterpret_cast<char*>(file);
    if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch)
      face.family = reinterpret_cast<char*>(foundFamily);
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pattern);
  return face;
}

}  // namespace

std::string deviceFamilyFor(std::string_view languageCode) {
  std::string code = lowerCase(languageCode);
  std::string primary = code.substr(0, code.find('-'));
  if (primary == "ja") return "Noto Sans CJK JP";
  if (primary == "ko") return "Noto Sans CJK KR";
  if (primary == "zh") return isTraditionalChinese(code) ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
  return "DejaVu Sans";
}

std::string fontconfigLanguageFor(std::string_view languageCode) {
  std::string code = lowerCase(languageCode);
  std::string primary = code.substr(0, code.find('-'));
  if (primary == "zh") return isTraditionalChinese(code) ? "zh-tw" : "zh-cn";
  return primary;
}

FontFace FontconfigFonts::faceFor(std::string_view languageCode, bool isBold) {
  std::string key = lowerCase(languageCode) + (isBold ? "|b" : "|r");
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  FontFace face = match(deviceFamilyFor(languageCode), fontconfigLanguageFor(languageCode), isBold, nullptr);
  faces_[key] = face;
  return face;
}

FontFace FontconfigFonts::faceCovering(std::string_view languageCode, bool isBold,
                                       const std::vector<char32_t>& codePoints) {
  return match(deviceFamilyFor(languageCode), fontconfigLanguageFor(languageCode), isBold, &codePoints);
}

}  // namespace pf
