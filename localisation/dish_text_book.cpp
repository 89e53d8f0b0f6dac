/*
 * Keeps the texts in two nested maps, theme key first and language code second, and falls back to
 * kFallbackLanguage on lookup. english() fills every catalogue theme and language, so later setter
 * calls replace entries instead of filling gaps. Lookups return copies, which stay valid when the
 * book changes.
 */
#include "localisation/dish_text_book.h"

#include "catalogue/dish_catalogue.h"
#include "localisation/language.h"

namespace app {

namespace {

template <class Map>
auto findForLanguage(const Map& byLanguage, std::string_view lang) {
  // Can still be end() when the fallback language has no entry either, so callers must test the
  // result.
  auto it = byLanguage.find(lang);
  return it != byLanguage.end() ? it : byLanguage.find(kFallbackLanguage);
}

}  // namespace

DishTextBook DishTextBook::english() {
  DishTextBook book;
  for (const ThemeDefinition& theme : themeCatalogue())
    for (std::string_view lang : kLanguageCodes) {
      book.setCategoryLabels(theme.key, lang, theme.englishCategoryNames());
      // Called for every theme, because setStackingTexts itself drops those that do not stack.
      book.setStackingTexts(theme.key, lang, englishStackingTexts());
    }
  return book;
}

void DishTextBook::setCategoryLabels(std::string_view themeKey, std::string_view lang,
                                     std::vector<std::string> labels) {
  labels_[std::string(themeKey)][std::string(lang)] = std::move(labels);
}

void DishTextBook::setStackingTexts(std::string_view themeKey, std::string_view lang, StackingTexts texts) {
  if (!isStackingTheme(themeKey)) return;
  stacking_[std::string(themeKey)][std::string(lang)] = std::move(texts);
}

DishTexts DishTextBook::textsFor(std::string_view themeKey, std::string_view lang) const {
  DishTexts texts;
  if (auto theme = labels_.find(themeKey); theme != labels_.end())
    if (auto row = findForLanguage(theme->second, lang); row != theme->second.end())
      texts.categoryLabels = row->second;
  if (auto theme = stacking_.find(themeKey); theme != stacking_.end())
    if (auto row = findForLanguage(theme->second, lang); row != theme->second.end())
      texts.stacking = row->second;
  return texts;
}

}  // namespace app
