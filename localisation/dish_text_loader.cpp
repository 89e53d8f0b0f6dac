/*
 * Turns the translation resource's JSON into a complete book of dish texts plus a list of
 * problems. loadDishTexts reads the bytes and passes them to parseDishTexts, where a
 * DishTextParser checks the document from the outside in: file, section, theme, language, text.
 * The result starts with the English book, and only entries that pass their checks are written
 * over it, so an early return at any level leaves usable texts. A fault in the file as a whole
 * stops the parse, while a fault in one entry is noted and the reading goes on with the next.
 */
#include "localisation/dish_text_loader.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "catalogue/dish_catalogue.h"
#include "localisation/language.h"
#include "platform/files/asset_source.h"
#include "platform/files/json_document.h"

namespace app {

namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
// The resource nests four levels; anything much deeper is not one.
constexpr int kMaxDepth = 16;
// Counted in bytes, not in characters.
constexpr size_t kMaxNameInMessage = 40;

// The four stacking texts by their names in the resource.
struct StackingMember {
  std::string_view name;
  std::string StackingTexts::*text;
};
// Drives both the search for unknown names and the reading itself, so a text added to
// StackingTexts needs a row here to be read.
constexpr StackingMember kStackingMembers[] = {
    {"clearAll", &StackingTexts::clearAll},
    {"clearLast", &StackingTexts::clearLast},
    {"stackFull", &StackingTexts::stackFull},
    {"baseFirst", &StackingTexts::baseFirst},
};

// An empty string counts as blank too, because the search then finds nothing. Only these four
// characters are skipped: a no-break space counts as visible.
bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A usable text: a string with something visible in it.
bool isText(const json& value) {
  return value.is_string() && !isBlank(value.get<std::string>());
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// A name taken from the file, made safe for a one-line message.
std::string printableName(std::string_view name) {
  // Bytes below 0x20 become '?', so a line break inside a name cannot split the message in two. A
  // name of 45 bytes shows its first 40 and then "...".
  std::string out;
  for (char c : name.substr(0, kMaxNameInMessage)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  return name.size() > kMaxNameInMessage ? out + "..." : out;
}

// Writes into the DishTextLoad it is given by reference, which must outlive the parser. The book
// in it must already hold the English texts, since the parser only replaces entries and leaves the
// rest as they are.
class DishTextParser {
 public:
  DishTextParser(std::string_view fileLabel, DishTextLoad& out) : label_(fileLabel), out_(out) {}

  void parse(std::string_view document) {
    // The section pointers passed on below point into this document, so it has to stay alive until
    // both reads are done.
    pf::JsonDocument doc = pf::parseJsonDocument(document, kMaxDepth);
    if (!doc.isOk()) return reportFile("is not valid JSON (" + doc.problem + ")");
    const json& root = doc.value;
    if (!root.is_object()) return reportFile("does not hold a JSON object");
    auto version = root.find("formatVersion");
    // The version is checked before any section is read, so a resource in another format changes
    // nothing in the book.
    if (version == root.end()) return reportFile("has no \"formatVersion\"");
    if (*version != kFormatVersion)
      return reportFile("has \"formatVersion\" " + version->dump() + ", this app reads " +
                        std::to_string(kFormatVersion));
    // Unknown sections are reported but do not stop the reading. "about" is let through without a
    // message because it holds free text for the translator.
    for (const auto& [key, value] : root.items())
      if (key != "formatVersion" && key != "about" && key != "categoryLabels" && key != "stackingTexts" &&
          key != "stackingOverrides")
        report(printableName(key), "is not a known section and is ignored");

    readCategoryLabels(memberOrNull(root, "categoryLabels"));
    readStackingTexts(memberOrNull(root, "stackingTexts"), memberOrNull(root, "stackingOverrides"));
  }

 private:
  // Tells an absent member, nullptr, from one that is present with a JSON null, which yields a
  // pointer and fails the later checks of its kind.
  static const json* memberOrNull(const json& object, std::string_view key) {
    auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
  }

  void reportFile(const std::string& what) {
    out_.problems.push_back(label_ + ": " + what + "; the dish screens show English texts");
  }
  void report(const std::string& where, const std::string& what) {
    out_.problems.push_back(label_ + ": " + where + " " + what);
  }
  // For an entry whose compiled-in English text stays in place.
  void reportFallback(const std::string& where, const std::string& what) {
    report(where, what + "; English is shown there");
  }

  // An object section, or nullptr (reported) when it is absent or of another kind.
  const json* objectSection(const json* value, const std::string& where) {
    if (!value) {
      reportFallback(where, "is missing");
      return nullptr;
    }
    if (!value->is_object()) {
      reportFallback(where, "is not an object");
      return nullptr;
    }
    return value;
  }

  // `isKnown` decides per level what a valid key is: a theme, a language code or a stacking theme.
  // The values are not looked at, as the callers read the known keys themselves.
  void reportUnknownKeys(const json& object, const std::string& where, bool (*isKnown)(std::string_view),
                         std::string_view kind) {
    for (const auto& [key, value] : object.items())
      if (!isKnown(key))
        report(where + "." + printableName(key), "is not a known " + std::string(kind) + " and is ignored");
  }

  void readCategoryLabels(const json* section) {
    const json* themes = objectSection(section, "categoryLabels");
    if (!themes) return;
    reportUnknownKeys(*themes, "categoryLabels", isThemeKey, "dish");
    // Goes through the catalogue and not through the file's keys, so a dish that the file leaves
    // out is noticed. Such a dish gives one problem, not one for each language.
    for (const ThemeDefinition& theme : themeCatalogue()) {
      std::string where = "categoryLabels." + theme.key;
      const json* languages = objectSection(memberOrNull(*themes, theme.key), where);
      if (!languages) continue;
      reportUnknownKeys(*languages, where, isSupportedLanguage, "language code");
      for (std::string_view lang : kLanguageCodes)
        readLabelList(theme, lang, memberOrNull(*languages, lang), where + "." + std::string(lang));
    }
  }

  // A list is taken whole or not at all, because labels belong to categories by position: with
  // five labels for six categories there is no telling which one is missing. The labels are
  // gathered in a local list and reach the book only after the last check, so a bad third label
  // does not leave the first two behind.
  void readLabelList(const ThemeDefinition& theme, std::string_view lang, const json* list,
                     const std::string& where) {
    const std::vector<std::string> names = theme.englishCategoryNames();
    if (!list) return reportFallback(where, "is missing");
    if (!list->is_array()) return reportFallback(where, "is not a list of labels");
    if (list->size() != names.size())
      return reportFallback(where, "has " + std::to_string(list->size()) + " labels for " +
                                       std::to_string(names.size()) + " categories");
    std::vector<std::string> labels;
    for (size_t i = 0; i < list->size(); ++i) {
      // The message counts labels from 1, so index 2 is reported as label 3, with the English
      // category name beside it to help find the entry.
      if (!isText((*list)[i]))
        return reportFallback(where, "label " + std::to_string(i + 1) + " (for " + inQuotes(names[i]) +
                                         ") is empty or not a text");
      labels.push_back((*list)[i].get<std::string>());
    }
    // English labels are the category names themselves; a changed one would no longer match.
    if (lang == kFallbackLanguage && labels != names)
      return report(where, "differs from the category names; the names are shown");
    out_.book.setCategoryLabels(theme.key, lang, std::move(labels));
  }

  // Writes the members of `object` that are usable texts into `texts`, reporting the others.
  void readStackingMembers(const json& object, const std::string& where, StackingTexts& texts,
                           bool isEveryMemberRequired) {
    for (const auto& [key, value] : object.items())
      if (std::ranges::find(kStackingMembers, key, &StackingMember::name) == std::end(kStackingMembers))
        report(where + "." + printableName(key), "is not a known text and is ignored");
    for (const StackingMember& member : kStackingMembers) {
      const json* value = memberOrNull(object, member.name);
      // An override may name just some of the four texts; one it leaves out keeps the base text
      // without a message.
      if (!value && !isEveryMemberRequired) continue;
      std::string at = where + "." + std::string(member.name);
      if (!value)
        reportFallback(at, "is missing");
      else if (!isText(*value))
        reportFallback(at, "is empty or not a text");
      else
        texts.*member.text = value->get<std::string>();
    }
  }

  using ByLanguage = std::map<std::string, StackingTexts>;

  // Builds the texts in two layers: first a base for each language that the stacking dishes share,
  // then each dish's own overrides on a copy of it. The base section is expected and reported when
  // absent; the override section is optional.
  void readStackingTexts(const json* baseSection, const json* overrideSection) {
    ByLanguage base;
    // Each language starts with the English texts, so a missing section, language or single text
    // leaves English in its place.
    for (std::string_view lang : kLanguageCodes) base[std::string(lang)] = englishStackingTexts();
    if (const json* languages = objectSection(baseSection, "stackingTexts")) {
      reportUnknownKeys(*languages, "stackingTexts", isSupportedLanguage, "language code");
      for (std::string_view lang : kLanguageCodes) {
        std::string where = "stackingTexts." + std::string(lang);
        if (const json* texts = objectSection(memberOrNull(*languages, lang), where))
          readStackingMembers(*texts, where, base[std::string(lang)], true);
      }
    }
    for (const ThemeDefinition& theme : themeCatalogue()) {
      if (!theme.isStacking()) continue;
      // A fresh copy for each dish, so that its overrides do not reach the next one. An override
      // of "clearAll" in "fr" for burgerThumb leaves sandwichThumb with the base French text.
      ByLanguage themed = base;
      if (overrideSection && overrideSection->is_object())
        if (const json* languages = memberOrNull(*overrideSection, theme.key))
          readOverrides(*languages, "stackingOverrides." + theme.key, themed);
      // Moving out is fine here because `themed` ends with this pass; `base` must stay whole for
      // the next dish.
      for (auto& [lang, texts] : themed) out_.book.setStackingTexts(theme.key, lang, std::move(texts));
    }
    // Stands outside the loop so that a fault of the section is reported once and not once for
    // each stacking dish.
    if (overrideSection && !overrideSection->is_object())
      report("stackingOverrides", "is not an object and is ignored");
    else if (overrideSection)
      reportUnknownKeys(*overrideSection, "stackingOverrides", isStackingTheme, "stacking dish");
  }

  // `themed` comes in filled with the base texts of each language, and only the members named here
  // are written over them. A language without overrides is normal and gives no message.
  void readOverrides(const json& languages, const std::string& where, ByLanguage& themed) {
    if (!languages.is_object()) return report(where, "is not an object and is ignored");
    reportUnknownKeys(languages, where, isSupportedLanguage, "language code");
    for (std::string_view lang : kLanguageCodes) {
      const json* texts = memberOrNull(languages, lang);
      if (!texts) continue;
      std::string at = where + "." + std::string(lang);
      if (!texts->is_object())
        report(at, "is not an object and is ignored");
      else
        readStackingMembers(*texts, at, themed[std::string(lang)], false);
    }
  }

  std::string label_;
  DishTextLoad& out_;
};

}  // namespace

DishTextLoad loadDishTexts(const pf::AssetSource& assets) {
  DishTextLoad result;
  const std::string file = assets.where() + "/" + std::string(kDishTextFile);
  pf::FileRead read = assets.read(kDishTextFile, kMaxDishTextFileBytes);
  // Asked before the general failure test so that the message can give the file's size and the
  // limit.
  if (read.fault == pf::FileReadFault::TooLarge) {
    result.problems.push_back(file + ": is " + std::to_string(read.sizeBytes) + " bytes, more than the " +
                              std::to_string(kMaxDishTextFileBytes) +
                              " a text resource may have; the dish screens show English texts");
    return result;
  }
  // `result` already holds the English book, so returning it here still gives the dish screens
  // their texts.
  if (!read.isOk()) {
    result.problems.push_back(file + ": cannot be read (" + read.problem +
                              "); the dish screens show English texts");
    return result;
  }
  return parseDishTexts(read.bytes, file);
}

DishTextLoad parseDishTexts(std::string_view document, std::string_view fileLabel) {
  DishTextLoad result;
  DishTextParser(fileLabel, result).parse(document);
  return result;
}

}  // namespace app
