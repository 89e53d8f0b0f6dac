#include "tools/artgen/themes.h"

#include <cassert>
#include <cctype>

namespace artgen {

namespace {

std::vector<Theme> buildThemes() {
  std::vector<Theme> t;

  // Layer rows: {name, stem, first, last, strip, hasBlankItem}.
  t.push_back({"burgerThumb", "burger", "DATA/burgerView", DishKind::kStacking, "burg_", false,
               {{"Base", "topScrollcontentBase"},
                {"Patty", "topScrollcontentPatty"},
                {"Cheese", "topScrollcontentCheese"},
                {"Sauces", "topScrollcontentSauce"},
                {"Egg", "topScrollcontentEgg"},
                {"Veggies 1", "topScrollcontentTomato"},
                {"Veggies 2", "topScrollcontentVegetable"},
                {"Herbs", "topScrollcontentHerb"},
                {"Bread", "topScrollcontentBurgerbread"}},
               {},
               {}});

  t.push_back({"icecreamThumb", "ice cream in a cone", "DATA/iceCreamView", DishKind::kLayered, "", true,
               {{"Cone", "topScrollcontentCone"},
                {"Decorations", "topScrollcontentDecorations"},
                {"Scoop1", "topScrollcontentScoop1"},
                {"Sprinkles1", "topScrollcontentSprinkles1"},
                {"Scoop2", "topScrollcontentScoop2"},
                {"Sprinkles2", "topScrollcontentSprinkles2"},
                {"Syrup", "topScrollcontentSyrup"},
                {"Toppings", "topScrollcontentToppings"},
                {"Fruits", "topScrollcontentFruits"}},
               {{"cone", "Cone", 1, 5, "topScrollcontentCone", false},
                {"decorations", "Decorations", 1, 5, "topScrollcontentDecorations", true},
                {"first scoop", "Scoop", 101, 113, "topScrollcontentScoop1", false},
                {"first sprinkles", "Sprinkles", 11, 15, "topScrollcontentSprinkles1", true},
                {"second scoop", "Scoop", 201, 213, "topScrollcontentScoop2", false},
                {"second sprinkles", "Sprinkles", 21, 25, "topScrollcontentSprinkles2", true},
                {"syrup", "Syrup", 1, 5, "topScrollcontentSyrup", true},
                {"toppings", "Toppings", 1, 11, "topScrollcontentToppings", true},
                {"fruits", "Fruits", 1, 5, "topScrollcontentFruits", true}},
               {"Cone1", "Scoop101", "Scoop201", "Toppings1"}});

  t.push_back({"sandwichThumb", "sandwich", "DATA/sandwichVieww", DishKind::kStacking, "sand_", false,
               {{"Base", "topScrollcontentBase"},
                {"Meat", "topScrollcontentMeat"},
                {"Veggies1", "topScrollcontentTomato"},
                {"Veggies2", "topScrollcontentOnion"},
                {"Cheese", "topScrollcontentCheese"},
                {"Sauces", "topScrollcontentSauce"},
                {"Herbs", "topScrollcontentHerb"},
                {"Bread", "topScrollcontentBread"}},
               {},
               {}});

  t.push_back({"cakeThumb", "tiered cake with toys", "DATA/cakeView", DishKind::kLayered, "", false,
               {{"Bottom Layer", "topScrollcontentBottomlayer"},
                {"Bottom Icing", "topScrollcontentBottomicing"},
                {"Middle Layer", "topScrollcontentMiddlelayer"},
                {"Middle Icing", "topScrollcontentMiddleicing"},
                {"Top Layer", "topScrollcontentToplayer"},
                {"Top Icing", "topScrollcontentTopicing"},
                {"Decorations1", "topScrollcontentDecoration1"},
                {"Decorations2", "topScrollcontentDecoration2"},
                {"Decorations3", "topScrollcontentDecoration3"},
                {"Decorations4", "topScrollcontentDecoration4"},
                {"Toys", "topScrollcontentToys"}},
               {{"bottom layer", "bottomlayer", 1, 6, "topScrollcontentBottomlayer", false},
                {"bottom icing", "bottomicing", 1, 5, "topScrollcontentBottomicing", true},
                {"middle layer", "middlelayer", 1, 6, "topScrollcontentMiddlelayer", false},
                {"middle icing", "middleicing", 1, 5, "topScrollcontentMiddleicing", true},
                {"top layer", "toplayer", 1, 6, "topScrollcontentToplayer", false},
                {"top icing", "topicing", 1, 5, "topScrollcontentTopicing", true},
                {"decorations 1", "decoration", 11, 18, "topScrollcontentDecoration1", true},
                {"decorations 2", "decoration", 21, 28, "topScrollcontentDecoration2", true},
                {"decorations 3", "decoration", 31, 36, "topScrollcontentDecoration3", true},
                {"decorations 4", "decoration", 41, 48, "topScrollcontentDecoration4", true},
                {"toys", "toys", 1, 8, "topScrollcontentToys", true}},
               {"bottomlayer6", "middlelayer6", "toplayer6"}});

  t.push_back({"pizzaThumb", "pizza", "DATA/pizzaView2", DishKind::kLayered, "", false,
               {{"Base", "topScrollcontentBase"},
                {"Cheese", "topScrollcontentCheese"},
                {"Mushrooms", "topScrollcontentMushroom"},
                {"Pepperoni", "topScrollcontentPepperoni"},
                {"Herbs", "topScrollcontentHerbs"},
                {"Olives", "topScrollcontentOlive"},
                {"Onions", "topScrollcontentOnion"},
                {"Tomatoes", "topScrollcontentTomato"},
                {"Veggies", "topScrollcontentVeggies"},
                {"Bell Peppers", "topScrollcontentBellpeppers"}},
               {{"base", "base", 1, 5, "topScrollcontentBase", false},
                {"cheese", "cheese", 1, 5, "topScrollcontentCheese", true},
                {"mushrooms", "mushroom", 1, 3, "topScrollcontentMushroom", true},
                {"pepperoni", "pepperoni", 1, 2, "topScrollcontentPepperoni", true},
                {"herbs", "herbs", 1, 5, "topScrollcontentHerbs", true},
                {"olives", "olive", 1, 5, "topScrollcontentOlive", true},
                {"onions", "onion", 1, 5, "topScrollcontentOnion", true},
                {"tomatoes", "tomato", 1, 5, "topScrollcontentTomato", true},
                {"veggies", "veggies", 1, 2, "topScrollcontentVeggies", true},
                {"bell peppers", "bellpeppers", 1, 3, "topScrollcontentBellpeppers", true}},
               {"base1"}});

  t.push_back({"cake1Thumb", "iced and filled cake", "DATA/cake2", DishKind::kLayered, "", false,
               {{"Cake", "topScrollcontentcake"},
                {"Top Icing", "topScrollcontenttopIcing"},
                {"Top Filling", "topScrollcontenttop_filling"},
                {"Side Filling", "topScrollcontentsidefillings"},
                {"Side Icing", "topScrollcontentside_icing"},
                {"Topping", "topScrollcontenttopp"}},
               {{"cake", "cake", 1, 15, "topScrollcontentcake", false},
                {"top icing", "ic", 1, 15, "topScrollcontenttopIcing", true},
                {"top filling", "topfill", 1, 15, "topScrollcontenttop_filling", true},
                {"side filling", "side_fill_", 1, 15, "topScrollcontentsidefillings", true},
                {"side icing", "side_icing_", 1, 10, "topScrollcontentside_icing", true},
                {"topping", "topp", 1, 15, "topScrollcontenttopp", true}},
               {"cake1"}});

  t.push_back({"panCakeThumb", "cupcake", "DATA/pancake Final", DishKind::kLayered, "", false,
               {{"Cup", "topScrollcontentcup"},
                {"Cake", "topScrollcontentCake"},
                {"Icing", "topScrollcontentIcing"},
                {"Sprinkles", "topScrollcontentsprinkle"},
                {"Toppings", "topScrollcontenttopping"},
                {"Decorations", "topScrollcontentdecoration"}},
               {{"cup", "cup", 1, 7, "topScrollcontentcup", false},
                {"cup backs", "cup", 1, 7, "", false, "back"},  // cup1back..cup7back
                {"cake", "cake", 1, 6, "topScrollcontentCake", false},
                {"icing", "icing", 1, 11, "topScrollcontentIcing", true},
                {"sprinkles", "sprinkle", 1, 5, "topScrollcontentsprinkle", true},
                {"toppings", "topping", 1, 10, "topScrollcontenttopping", true},
                {"decorations", "dec", 1, 10, "topScrollcontentdecoration", true}},
               {"cup1", "cup1back", "cake1", "icing1"}});

  t.push_back({"sundaeCakeThumb", "decorated layer cake", "DATA/cake1", DishKind::kLayered, "", false,
               {{"Bottom layer", "topScrollcontentbottomcakes"},
                {"Side Decorations 1", "topScrollcontentsidedecoration1"},
                {"Middle Icing", "topScrollcontentmiddleicing"},
                {"Middle Layer", "topScrollcontentcakeup"},
                {"Side Decorations 2", "topScrollcontentsidedecoration2"},
                {"Top Decorations", "topScrollcontenttopdecoration"},
                {"Bottom Decorations", "topScrollcontentbottomdecor"},
                {"Toppings", "topScrollcontenttopping"}},
               {{"bottom layer", "bott_cake", 1, 5, "topScrollcontentbottomcakes", false},
                {"side decorations 1", "side_dec_1_", 1, 15, "topScrollcontentsidedecoration1", true},
                {"middle icing", "mid_icing_", 1, 6, "topScrollcontentmiddleicing", true},
                {"middle layer", "cakeup_", 1, 5, "topScrollcontentcakeup", false},
                {"side decorations 2", "sidedec_2_", 1, 15, "topScrollcontentsidedecoration2", true},
                {"top decorations", "topdec", 1, 6, "topScrollcontenttopdecoration", true},
                {"bottom decorations", "bott_dec", 1, 8, "topScrollcontentbottomdecor", true},
                {"toppings", "topi", 1, 6, "topScrollcontenttopping", true}},
               {"bott_cake1", "mid_icing_1", "cakeup_1"}});

  t.push_back({"donutThumb", "donut", "DATA/donut", DishKind::kLayered, "", false,
               {{"Donut", "topScrollcontentdonuts"},
                {"Syrup", "topScrollcontentsyrups"},
                {"Sprinkles", "topScrollcontentsprinkles"},
                {"Toppings", "topScrollcontenttopping"}},
               {{"donut", "donut", 1, 5, "topScrollcontentdonuts", false},
                {"syrup", "syrup", 1, 23, "topScrollcontentsyrups", true},
                {"sprinkles", "sprinkle", 1, 23, "topScrollcontentsprinkles", true},
                {"toppings", "topping", 1, 9, "topScrollcontenttopping", true}},
               {"donut1"}});

  t.push_back({"iceCream2Thumb", "ice-cream scoops", "DATA/icecream", DishKind::kLayered, "", false,
               {{"Scoops", "topScrollcontentscoops"},
                {"Syrup", "topScrollcontentsyrups"},
                {"Sprinkles", "topScrollcontentsprinkle"},
                {"Toppings", "topScrollcontenttopping"},
                {"Fruits", "topScrollcontentfruits"},
                {"Decorations", "topScrollcontentdecoration"}},
               {{"scoops", "scoop", 1, 10, "topScrollcontentscoops", false},
                {"syrup", "sy", 1, 9, "topScrollcontentsyrups", true},
                {"sprinkles", "sprink", 1, 8, "topScrollcontentsprinkle", true},
                {"toppings", "top", 1, 10, "topScrollcontenttopping", true},
                {"fruits", "fruit", 1, 5, "topScrollcontentfruits", true},
                {"decorations", "de", 1, 6, "topScrollcontentdecoration", true}},
               {"scoop1", "top1"}});
  return t;
}

}  // namespace

const std::vector<Theme>& allThemes() {
  static const std::vector<Theme> themes = buildThemes();
  return themes;
}

const Theme& themeByKey(const std::string& key) {
  for (const Theme& t : allThemes())
    if (t.key == key) return t;
  assert(false && "unknown theme key");
  return allThemes().front();
}

const Layer* layerForStrip(const Theme& theme, const std::string& strip) {
  for (const Layer& l : theme.layers)
    if (!l.strip.empty() && l.strip == strip) return &l;
  return nullptr;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string deriveVariantName(const Theme& theme, const std::string& itemName) {
  std::string name = itemName;
  const size_t at = name.find(kStripPrefix);
  if (at != std::string::npos) name.erase(at, std::string(kStripPrefix).size());
  return theme.keepsLetterCase ? name : lowerCase(name);
}

std::string deriveStackingName(const Theme& theme, const std::string& itemName) {
  std::string name = itemName;
  const size_t at = name.find(kStripPrefix);
  if (at != std::string::npos) name.replace(at, std::string(kStripPrefix).size(), theme.symbolPrefix);
  return lowerCase(name);
}

}  // namespace artgen
