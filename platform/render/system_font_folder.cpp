/*
 * Chooses a font file from a folder for a language or for a run of characters. Both routes reduce
 * their input to a script, then match the script and weight against a fixed table, testing on disk
 * whether each candidate is there. The outcome is remembered per script and weight for the life of
 * the object, so later calls do not touch the disk. The order of the table's rows is the order of
 * preference, so moving a row can change which face is picked.
 */
#include "platform/render/system_font_folder.h"

#include <cctype>
#include <system_error>

namespace pf {

namespace {

// One candidate file for a script and weight. The index picks a face inside a collection, so
// several rows may name the same file; it is 0 for a file with a single face.
struct FontFile {
  FontScript script;
  bool isBold;
  const char* file;
  int index;
  const char* family;
};

// What Android (7.0 and later) keeps in its system font folder, each script's files in the order
// they are tried. The CJK collection holds its faces as Japanese, Korean, Simplified and
// Traditional Chinese (its fonts.xml names the same indices); Droid Sans Fallback is what images
// without it have for Han.
constexpr FontFile kSystemFonts[] = {
    {FontScript::Latin, false, "Roboto-Regular.ttf", 0, "Roboto"},
    {FontScript::Latin, false, "DroidSans.ttf", 0, "Droid Sans"},
    {FontScript::Latin, true, "Roboto-Bold.ttf", 0, "Roboto"},
    {FontScript::Latin, true, "DroidSans-Bold.ttf", 0, "Droid Sans"},
    {FontScript::Japanese, false, "NotoSansCJK-Regular.ttc", 0, "Noto Sans CJK JP"},
    {FontScript::Japanese, false, "DroidSansJapanese.ttf", 0, "Droid Sans Japanese"},
    {FontScript::Japanese, false, "DroidSansFallbackFull.ttf", 0, "Droid Sans Fallback"},
    {FontScript::Korean, false, "NotoSansCJK-Regular.ttc", 1, "Noto Sans CJK KR"},
    {FontScript::Korean, false, "NanumGothic.ttf", 0, "NanumGothic"},
    {FontScript::Korean, false, "DroidSansFallbackFull.ttf", 0, "Droid Sans Fallback"},
    {FontScript::SimplifiedChinese, false, "NotoSansCJK-Regular.ttc", 2, "Noto Sans CJK SC"},
    {FontScript::SimplifiedChinese, false, "DroidSansFallbackFull.ttf", 0, "Droid Sans Fallback"},
    {FontScript::TraditionalChinese, false, "NotoSansCJK-Regular.ttc", 3, "Noto Sans CJK TC"},
    {FontScript::TraditionalChinese, false, "DroidSansFallbackFull.ttf", 0, "Droid Sans Fallback"},
    {FontScript::Arabic, false, "NotoNaskhArabic-Regular.ttf", 0, "Noto Naskh Arabic"},
    {FontScript::Arabic, true, "NotoNaskhArabic-Bold.ttf", 0, "Noto Naskh Arabic"},
    {FontScript::Hebrew, false, "NotoSansHebrew-Regular.ttf", 0, "Noto Sans Hebrew"},
    {FontScript::Hebrew, true, "NotoSansHebrew-Bold.ttf", 0, "Noto Sans Hebrew"},
    {FontScript::Thai, false, "NotoSansThai-Regular.ttf", 0, "Noto Sans Thai"},
    {FontScript::Thai, true, "NotoSansThai-Bold.ttf", 0, "Noto Sans Thai"},
    {FontScript::Devanagari, false, "NotoSansDevanagari-Regular.ttf", 0, "Noto Sans Devanagari"},
    {FontScript::Devanagari, false, "NotoSansDevanagari-Regular.otf", 0, "Noto Sans Devanagari"},
    {FontScript::Devanagari, true, "NotoSansDevanagari-Bold.ttf", 0, "Noto Sans Devanagari"},
};

struct Range {
  char32_t first;
  char32_t last;
  FontScript script;
};

// Characters outside the Latin face's reach. Han (and the CJK punctuation and full-width forms)
// are not here: they follow the language.
constexpr Range kScriptRanges[] = {
    {0x0590, 0x05FF, FontScript::Hebrew},   {0xFB1D, 0xFB4F, FontScript::Hebrew},
    {0x0600, 0x06FF, FontScript::Arabic},   {0x0750, 0x077F, FontScript::Arabic},
    {0x08A0, 0x08FF, FontScript::Arabic},   {0xFB50, 0xFDFF, FontScript::Arabic},
    {0xFE70, 0xFEFF, FontScript::Arabic},   {0x0900, 0x097F, FontScript::Devanagari},
    {0x0E00, 0x0E7F, FontScript::Thai},     {0x1100, 0x11FF, FontScript::Korean},
    {0x3130, 0x318F, FontScript::Korean},   {0xA960, 0xA97F, FontScript::Korean},
    {0xAC00, 0xD7FF, FontScript::Korean},   {0x3040, 0x30FF, FontScript::Japanese},
    {0x31F0, 0x31FF, FontScript::Japanese}, {0xFF66, 0xFF9F, FontScript::Japanese},
};

// Characters whose face follows the language. Hiragana starts just past the punctuation block, at
// 0x3040, and is left to the range table, while the ideographic comma 0x3001 is taken here.
bool isHan(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Brings a language code to one spelling, so that zh_TW and zh-TW both compare as zh-tw. The cast
// matters because tolower is undefined for negative char values.
std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

FontScript scriptOfLanguage(std::string_view languageCode) {
  const std::string code = lowerCase(languageCode);
  const std::string primary = code.substr(0, code.find('-'));
  if (primary == "ja") return FontScript::Japanese;
  if (primary == "ko") return FontScript::Korean;
  if (primary == "zh") {
    // A region or the script subtag marks Traditional: zh-Hant-HK matches by its prefix, while
    // plain zh, zh-CN and zh-Hans fall to Simplified.
    const bool isTraditional =
        code == "zh-tw" || code == "zh-hk" || code == "zh-mo" || code.starts_with("zh-hant");
    return isTraditional ? FontScript::TraditionalChinese : FontScript::SimplifiedChinese;
  }
  if (primary == "ar" || primary == "fa" || primary == "ur") return FontScript::Arabic;
  if (primary == "he" || primary == "iw") return FontScript::Hebrew;
  if (primary == "th") return FontScript::Thai;
  if (primary == "hi" || primary == "mr" || primary == "ne") return FontScript::Devanagari;
  return FontScript::Latin;
}

FontScript scriptOfCharacter(char32_t codePoint, std::string_view languageCode) {
  if (isHan(codePoint)) {
    // Several languages share these characters, so the code point alone cannot choose: 0x4E00
    // gives Korean for ko and Simplified Chinese for de.
    const FontScript own = scriptOfLanguage(languageCode);
    const bool isHanScript = own == FontScript::Japanese || own == FontScript::Korean ||
                             own == FontScript::SimplifiedChinese || own == FontScript::TraditionalChinese;
    return isHanScript ? own : FontScript::SimplifiedChinese;
  }
  for (const Range& range : kScriptRanges)
    if (codePoint >= range.first && codePoint <= range.last) return range.script;
  return FontScript::Latin;
}

SystemFontFolder::SystemFontFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Goes through the table for the wanted weight and, for bold, again for the regular files. Bold
// Japanese has no rows of its own, so its first pass finds nothing and the second takes a regular
// file.
FontFace SystemFontFolder::faceOf(FontScript script, bool isBold) {
  const auto key = std::make_pair(script, isBold);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  FontFace face;
  // The system's own files: what its links lead to is the system's choice.
  for (const bool wantsBold : {isBold, false}) {
    for (const FontFile& f : kSystemFonts) {
      // With the error code, a missing or unreadable path counts as no file instead of throwing.
      std::error_code ec;
      if (f.script != script || f.isBold != wantsBold ||
          !std::filesystem::is_regular_file(folder_ / f.file, ec))
        continue;
      face = FontFace{.path = (folder_ / f.file).string(), .index = f.index, .family = f.family};
      break;
    }
    // A regular request ends after one pass, since the list then holds false twice.
    if (face.isValid() || !isBold) break;
  }
  // An empty face is stored too, so a script without files is not searched for again, and a file
  // added later goes unnoticed by this object.
  faces_[key] = face;
  return face;
}

FontFace SystemFontFolder::faceFor(std::string_view languageCode, bool isBold) {
  return faceOf(scriptOfLanguage(languageCode), isBold);
}

// The first code point alone decides, so the order of the list matters: 0x05D0 followed by 0x0E01
// asks for Hebrew even when the language is th. An empty list has no front to read and falls back
// to the language.
FontFace SystemFontFolder::faceCovering(std::string_view languageCode, bool isBold,
                                        const std::vector<char32_t>& codePoints) {
  if (codePoints.empty()) return faceFor(languageCode, isBold);
  return faceOf(scriptOfCharacter(codePoints.front(), languageCode), isBold);
}

}  // namespace pf
