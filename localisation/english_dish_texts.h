#pragma once
// The dish screen's English texts, compiled in: the source every translation follows and what the
// composer shows wherever the translation resource cannot supply a text.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The ten dish themes, in catalogue order.
inline constexpr std::array<std::string_view, 10> kThemeKeys = {
    "burgerThumb", "icecreamThumb", "sandwichThumb",   "cakeThumb",  "pizzaThumb",
    "cake1Thumb",  "panCakeThumb",  "sundaeCakeThumb", "donutThumb", "iceCream2Thumb"};

bool isThemeKey(std::string_view themeKey);
// Burger and sandwich build a stack; only they have clear buttons and stacking alerts.
bool isStackingTheme(std::string_view themeKey);

// A theme's English category names in bar order; empty for an unknown key. These are also the
// English labels, word for word.
const std::vector<std::string>& englishCategoryNames(std::string_view themeKey);

// The texts of the stacking dishes' clear buttons and alerts, for one language.
struct StackingTexts {
  std::string clearAll;   // `clearAllTF`
  std::string clearLast;  // `clearLastTF`
  std::string stackFull;  // alert when the stack holds its maximum
  std::string baseFirst;  // alert when the first item is not from the base category
  bool operator==(const StackingTexts&) const = default;
};

const StackingTexts& englishStackingTexts();

}  // namespace app
