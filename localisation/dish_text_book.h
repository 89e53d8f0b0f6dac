#pragma once
// The dish screen's texts for every theme and language: category labels, and for the stacking
// dishes the clear-button labels and alerts. Filled by the loader of the translation resource;
// the composer looks up one theme and language when a dish opens.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/stacking_texts.h"

namespace app {

// What one dish shows in one language.
struct DishTexts {
  std::vector<std::string> categoryLabels;  // one per category, in bar order
  std::optional<StackingTexts> stacking;    // burger and sandwich only
};

class DishTextBook {
 public:
  // English for every theme and language, from the compiled-in texts.
  static DishTextBook english();

  void setCategoryLabels(std::string_view themeKey, std::string_view lang, std::vector<std::string> labels);
  // Ignored for a theme that does not stack.
  void setStackingTexts(std::string_view themeKey, std::string_view lang, StackingTexts texts);

  // The texts of `themeKey` in `lang`; a language without an entry gets the English one, an
  // unknown theme no labels and no stacking texts.
  DishTexts textsFor(std::string_view themeKey, std::string_view lang) const;

 private:
  template <class T>
  using ByLanguage = std::map<std::string, T, std::less<>>;
  std::map<std::string, ByLanguage<std::vector<std::string>>, std::less<>> labels_;
  std::map<std::string, ByLanguage<StackingTexts>, std::less<>> stacking_;
};

}  // namespace app
