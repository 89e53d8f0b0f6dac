/*
 * Holds the built-in English wording and the tests that tell which keys are themes and which
 * themes stack. The texts are function-local statics, built on first use and returned by
 * reference, so callers can keep the references for the whole run.
 */
#include "localisation/english_dish_texts.h"

#include <algorithm>
#include <map>

namespace app {

bool isThemeKey(std::string_view themeKey) {
  // The match is exact, including case: "icecreamThumb" is a key, "iceCreamThumb" is not.
  return std::ranges::find(kThemeKeys, themeKey) != kThemeKeys.end();
}

bool isStackingTheme(std::string_view themeKey) {
  // DishTextBook::setStackingTexts uses this test, so a theme not named here gets no stacking
  // texts.
  return themeKey == "burgerThumb" || themeKey == "sandwichThumb";
}

const std::vector<std::string>& englishCategoryNames(std::string_view themeKey) {
  // Similar names keep their differences: the burger's "Veggies 1" has a space, the sandwich's
  // "Veggies1" none, and "Bottom layer" is lower-case in the sundae cake only.
  static const std::map<std::string, std::vector<std::string>, std::less<>> names = {
      {"burgerThumb",
       {"Base", "Patty", "Cheese", "Sauces", "Egg", "Veggies 1", "Veggies 2", "Herbs", "Bread"}},
      {"icecreamThumb",
       {"Cone", "Decorations", "Scoop1", "Sprinkles1", "Scoop2", "Sprinkles2", "Syrup", "Toppings",
        "Fruits"}},
      {"sandwichThumb", {"Base", "Meat", "Veggies1", "Veggies2", "Cheese", "Sauces", "Herbs", "Bread"}},
      {"cakeThumb",
       {"Bottom Layer", "Bottom Icing", "Middle Layer", "Middle Icing", "Top Layer", "Top Icing",
        "Decorations1", "Decorations2", "Decorations3", "Decorations4", "Toys"}},
      {"pizzaThumb",
       {"Base", "Cheese", "Mushrooms", "Pepperoni", "Herbs", "Olives", "Onions", "Tomatoes", "Veggies",
        "Bell Peppers"}},
      {"cake1Thumb", {"Cake", "Top Icing", "Top Filling", "Side Filling", "Side Icing", "Topping"}},
      {"panCakeThumb", {"Cup", "Cake", "Icing", "Sprinkles", "Toppings", "Decorations"}},
      {"sundaeCakeThumb",
       {"Bottom layer", "Side Decorations 1", "Middle Icing", "Middle Layer", "Side Decorations 2",
        "Top Decorations", "Bottom Decorations", "Toppings"}},
      {"donutThumb", {"Donut", "Syrup", "Sprinkles", "Toppings"}},
      {"iceCream2Thumb", {"Scoops", "Syrup", "Sprinkles", "Toppings", "Fruits", "Decorations"}},
  };
  // Static because the function returns a reference; a plain local would be gone by the time the
  // caller used it.
  static const std::vector<std::string> none;
  auto it = names.find(themeKey);
  return it != names.end() ? it->second : none;
}

const StackingTexts& englishStackingTexts() {
  // Filled by position: clearAll, clearLast, stackFull, baseFirst. Reordering the fields of
  // StackingTexts would swap the texts and still compile.
  static const StackingTexts texts{"Clear All", "Clear Last", "You can not add more than 10 items.",
                                   "Select base bread first"};
  return texts;
}

}  // namespace app
