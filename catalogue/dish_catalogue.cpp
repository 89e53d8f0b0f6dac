/*
 * Builds the table of dishes once and answers lookups on it by theme key. Small builder functions
 * fill one record per dish, either stacking or layered, and the first lookup triggers the build;
 * after that the table is constant. Key lookups go through one linear search that returns a
 * pointer into the shared table, and the yes/no and position queries are derived from that
 * pointer. The record methods expand a dish's compact layer ranges into part names and link item
 * strips to layers.
 */
#include "catalogue/dish_catalogue.h"

#include <algorithm>

namespace app {

namespace {

// Used in place of a bare bool so that a table row reads Kept rather than an unexplained true; the
// builder turns it into the keepsLetterCase flag.
enum class LetterCase { Lowered, Kept };

// Fills a record for a dish with no fixed layers. Layers and shownAtOpen stay empty, so
// variantParts() gives an empty list and layerForStrip() gives null for such a theme; callers that
// handle both kinds must allow for that. The parameters are taken by value and moved on, so
// temporaries from the tables are not copied again here.
ThemeDefinition stacking(std::string key, std::string dish, std::string packagePath, std::string prefix,
                         std::vector<CategoryDefinition> categories) {
  ThemeDefinition t;
  t.key = std::move(key);
  t.dish = std::move(dish);
  t.packagePath = std::move(packagePath);
  t.kind = DishKind::Stacking;
  t.stackingPrefix = std::move(prefix);
  t.categories = std::move(categories);
  return t;
}

// Fills a record for a dish made of numbered variants. The stacking prefix is not set, since only
// the other builder has one. Each shownAtOpen entry is a full part name, number and suffix
// included, and nothing here checks it against the layers, so a changed range or stem needs the
// matching entry changed by hand.
ThemeDefinition layered(std::string key, std::string dish, std::string packagePath, LetterCase letterCase,
                        std::vector<CategoryDefinition> categories, std::vector<LayerDefinition> layers,
                        std::vector<std::string> shownAtOpen) {
  ThemeDefinition t;
  t.key = std::move(key);
  t.dish = std::move(dish);
  t.packagePath = std::move(packagePath);
  t.kind = DishKind::Layered;
  // Kept becomes true and Lowered false; the ice cream cone is the one table that passes Kept.
  t.keepsLetterCase = letterCase == LetterCase::Kept;
  t.categories = std::move(categories);
  t.layers = std::move(layers);
  t.shownAtOpen = std::move(shownAtOpen);
  return t;
}

// Shorter form for tables whose names are not case-sensitive in spelling choice: it supplies
// Lowered. The two overloads are told apart by argument count, six here against seven above, so
// leaving out the letter case in a table silently selects this one.
ThemeDefinition layered(std::string key, std::string dish, std::string packagePath,
                        std::vector<CategoryDefinition> categories, std::vector<LayerDefinition> layers,
                        std::vector<std::string> shownAtOpen) {
  return layered(std::move(key), std::move(dish), std::move(packagePath), LetterCase::Lowered,
                 std::move(categories), std::move(layers), std::move(shownAtOpen));
}

// One table per theme, in catalogue order.
std::vector<ThemeDefinition> makeCatalogue() {
  // The order of the push_back calls is data: cataloguePosition() returns an index into this
  // vector, burger being 0 and the ice-cream scoops 9. Inserting a dish in the middle shifts the
  // position of each later one, while appending leaves the existing positions alone.
  std::vector<ThemeDefinition> themes;

  // The English name does not predict the strip: "Veggies 1" opens the tomato strip and "Veggies
  // 2" the vegetable one, so both columns must be written out. The space is harmless to the
  // category key, since "Veggies 1" becomes "veggies1".
  themes.push_back(stacking("burgerThumb", "burger", "DATA/burgerView", "burg_",
                            /* categories: English name, item strip */
                            {
                                {"Base", "topScrollcontentBase"},
                                {"Patty", "topScrollcontentPatty"},
                                {"Cheese", "topScrollcontentCheese"},
                                {"Sauces", "topScrollcontentSauce"},
                                {"Egg", "topScrollcontentEgg"},
                                {"Veggies 1", "topScrollcontentTomato"},
                                {"Veggies 2", "topScrollcontentVegetable"},
                                {"Herbs", "topScrollcontentHerb"},
                                {"Bread", "topScrollcontentBurgerbread"},
                            }));

  // Both scoop layers share the stem "Scoop" and both sprinkle layers the stem "Sprinkles"; only
  // the number ranges separate them. Scoops 101 to 113 belong to the first and 201 to 213 to the
  // second, so the ranges must not overlap. The stems start with capitals, unlike those of the
  // other layered tables, which is where the Kept setting matters.
  themes.push_back(layered("icecreamThumb", "ice cream in a cone", "DATA/iceCreamView", LetterCase::Kept,
                           /* categories: English name, item strip */
                           {
                               {"Cone", "topScrollcontentCone"},
                               {"Decorations", "topScrollcontentDecorations"},
                               {"Scoop1", "topScrollcontentScoop1"},
                               {"Sprinkles1", "topScrollcontentSprinkles1"},
                               {"Scoop2", "topScrollcontentScoop2"},
                               {"Sprinkles2", "topScrollcontentSprinkles2"},
                               {"Syrup", "topScrollcontentSyrup"},
                               {"Toppings", "topScrollcontentToppings"},
                               {"Fruits", "topScrollcontentFruits"},
                           },
                           /* layers: name, stem, first, last, suffix, strip */
                           {
                               {"cone", "Cone", 1, 5, "", "topScrollcontentCone"},
                               {"decorations", "Decorations", 1, 5, "", "topScrollcontentDecorations"},
                               {"first scoop", "Scoop", 101, 113, "", "topScrollcontentScoop1"},
                               {"first sprinkles", "Sprinkles", 11, 15, "", "topScrollcontentSprinkles1"},
                               {"second scoop", "Scoop", 201, 213, "", "topScrollcontentScoop2"},
                               {"second sprinkles", "Sprinkles", 21, 25, "", "topScrollcontentSprinkles2"},
                               {"syrup", "Syrup", 1, 5, "", "topScrollcontentSyrup"},
                               {"toppings", "Toppings", 1, 11, "", "topScrollcontentToppings"},
                               {"fruits", "Fruits", 1, 5, "", "topScrollcontentFruits"},
                           },
                           /* shown at open */ {"Cone1", "Scoop101", "Scoop201", "Toppings1"}));

  // "Veggies1" has no space here, yet its key equals that of the burger's "Veggies 1". The same
  // key leads to different strips in the two dishes for the second group: onion here, vegetable
  // there. A category key therefore means something only together with its theme.
  themes.push_back(stacking("sandwichThumb", "sandwich", "DATA/sandwichVieww", "sand_",
                            /* categories: English name, item strip */
                            {
                                {"Base", "topScrollcontentBase"},
                                {"Meat", "topScrollcontentMeat"},
                                {"Veggies1", "topScrollcontentTomato"},
                                {"Veggies2", "topScrollcontentOnion"},
                                {"Cheese", "topScrollcontentCheese"},
                                {"Sauces", "topScrollcontentSauce"},
                                {"Herbs", "topScrollcontentHerb"},
                                {"Bread", "topScrollcontentBread"},
                            }));

  // The four decoration layers share one stem and use the tens digit as the group: 11 to 18, 21 to
  // 28, 31 to 36 and 41 to 48. The gaps are intended by the ranges, so decoration19 and
  // decoration37 are not variants of any layer. Merging the groups into one range would add such
  // names and lose the link from each strip to its own group.
  themes.push_back(layered("cakeThumb", "tiered cake with toys", "DATA/cakeView",
                           /* categories: English name, item strip */
                           {
                               {"Bottom Layer", "topScrollcontentBottomlayer"},
                               {"Bottom Icing", "topScrollcontentBottomicing"},
                               {"Middle Layer", "topScrollcontentMiddlelayer"},
                               {"Middle Icing", "topScrollcontentMiddleicing"},
                               {"Top Layer", "topScrollcontentToplayer"},
                               {"Top Icing", "topScrollcontentTopicing"},
                               {"Decorations1", "topScrollcontentDecoration1"},
                               {"Decorations2", "topScrollcontentDecoration2"},
                               {"Decorations3", "topScrollcontentDecoration3"},
                               {"Decorations4", "topScrollcontentDecoration4"},
                               {"Toys", "topScrollcontentToys"},
                           },
                           /* layers: name, stem, first, last, suffix, strip */
                           {
                               {"bottom layer", "bottomlayer", 1, 6, "", "topScrollcontentBottomlayer"},
                               {"bottom icing", "bottomicing", 1, 5, "", "topScrollcontentBottomicing"},
                               {"middle layer", "middlelayer", 1, 6, "", "topScrollcontentMiddlelayer"},
                               {"middle icing", "middleicing", 1, 5, "", "topScrollcontentMiddleicing"},
                               {"top layer", "toplayer", 1, 6, "", "topScrollcontentToplayer"},
                               {"top icing", "topicing", 1, 5, "", "topScrollcontentTopicing"},
                               {"decorations 1", "decoration", 11, 18, "", "topScrollcontentDecoration1"},
                               {"decorations 2", "decoration", 21, 28, "", "topScrollcontentDecoration2"},
                               {"decorations 3", "decoration", 31, 36, "", "topScrollcontentDecoration3"},
                               {"decorations 4", "decoration", 41, 48, "", "topScrollcontentDecoration4"},
                               {"toys", "toys", 1, 8, "", "topScrollcontentToys"},
                           },
                           // The sixth variant of each cake layer, not the first.
                           /* shown at open */ {"bottomlayer6", "middlelayer6", "toplayer6"}));

  // Stems are written separately from the layer names because they differ: the "mushrooms" layer
  // has the stem "mushroom" and covers numbers 1 to 3. Only a base is listed as shown at open.
  themes.push_back(layered("pizzaThumb", "pizza", "DATA/pizzaView2",
                           /* categories: English name, item strip */
                           {
                               {"Base", "topScrollcontentBase"},
                               {"Cheese", "topScrollcontentCheese"},
                               {"Mushrooms", "topScrollcontentMushroom"},
                               {"Pepperoni", "topScrollcontentPepperoni"},
                               {"Herbs", "topScrollcontentHerbs"},
                               {"Olives", "topScrollcontentOlive"},
                               {"Onions", "topScrollcontentOnion"},
                               {"Tomatoes", "topScrollcontentTomato"},
                               {"Veggies", "topScrollcontentVeggies"},
                               {"Bell Peppers", "topScrollcontentBellpeppers"},
                           },
                           /* layers: name, stem, first, last, suffix, strip */
                           {
                               {"base", "base", 1, 5, "", "topScrollcontentBase"},
                               {"cheese", "cheese", 1, 5, "", "topScrollcontentCheese"},
                               {"mushrooms", "mushroom", 1, 3, "", "topScrollcontentMushroom"},
                               {"pepperoni", "pepperoni", 1, 2, "", "topScrollcontentPepperoni"},
                               {"herbs", "herbs", 1, 5, "", "topScrollcontentHerbs"},
                               {"olives", "olive", 1, 5, "", "topScrollcontentOlive"},
                               {"onions", "onion", 1, 5, "", "topScrollcontentOnion"},
                               {"tomatoes", "tomato", 1, 5, "", "topScrollcontentTomato"},
                               {"veggies", "veggies", 1, 2, "", "topScrollcontentVeggies"},
                               {"bell peppers", "bellpeppers", 1, 3, "", "topScrollcontentBellpeppers"},
                           },
                           /* shown at open */ {"base1"}));

  // The key and the package path do not follow each other: cake1Thumb loads DATA/cake2, while
  // DATA/cake1 belongs to sundaeCakeThumb further down. Look dishes up by key and take the path
  // from the record rather than building one from the other.
  themes.push_back(layered("cake1Thumb", "iced and filled cake", "DATA/cake2",
                           /* categories: English name, item strip */
                           {
                               {"Cake", "topScrollcontentcake"},
                               {"Top Icing", "topScrollcontenttopIcing"},
                               {"Top Filling", "topScrollcontenttop_filling"},
                               {"Side Filling", "topScrollcontentsidefillings"},
                               {"Side Icing", "topScrollcontentside_icing"},
                               {"Topping", "topScrollcontenttopp"},
                           },
                           /* layers: name, stem, first, last, suffix, strip */
                           {
                               {"cake", "cake", 1, 15, "", "topScrollcontentcake"},
                               {"top icing", "ic", 1, 15, "", "topScrollcontenttopIcing"},
                               {"top filling", "topfill", 1, 15, "", "topScrollcontenttop_filling"},
                               {"side filling", "side_fill_", 1, 15, "", "topScrollcontentsidefillings"},
                               {"side icing", "side_icing_", 1, 10, "", "topScrollcontentside_icing"},
                               {"topping", "topp", 1, 15, "", "topScrollcontenttopp"},
                           },
                           /* shown at open */ {"cake1"}));

  // This dish has seven layers for six categories, so layers and categories cannot be paired by
  // index. The cup backs have no strip of their own and repeat the cups' stem and range with the
  // suffix "back"; the two ranges have to change together. Opening shows both halves, cup1 and
  // cup1back.
  themes.push_back(layered("panCakeThumb", "cupcake", "DATA/pancake Final",
                           /* categories: English name, item strip */
                           {
                               {"Cup", "topScrollcontentcup"},
                               {"Cake", "topScrollcontentCake"},
                               {"Icing", "topScrollcontentIcing"},
                               {"Sprinkles", "topScrollcontentsprinkle"},
                               {"Toppings", "topScrollcontenttopping"},
                               {"Decorations", "topScrollcontentdecoration"},
                           },
                           /* layers: name, stem, first, last, suffix, strip */
                           {
                               {"cup", "cup", 1, 7, "", "topScrollcontentcup"},
                               {"cup backs", "cup", 1, 7, "back", ""},  // shown and hidden with their cup
                               {"cake", "cake", 1, 6, "", "topScrollcontentCake"},
                               {"icing", "icing", 1, 11, "", "topScrollcontentIcing"},
                               {"sprinkles", "sprinkle", 1, 5, "", "topScrollcontentsprinkle"},
                               {"toppings", "topping", 1, 10, "", "topScrollcontenttopping"},
                               {"decorations", "dec", 1, 10, "", "topScrollcontentdecoration"},
                           },
                           /* shown at open */ {"cup1", "cup1back", "cake1", "icing1"}));

  // A digit inside a stem is not part of the variant number: "side_dec_1_" with numbers 1 to 15
  // belongs to the first side decorations, and "sidedec_2_" to the second. The underscores differ
  // between the two stems, so neither can be derived from the other.
  themes.push_back(
      layered("sundaeCakeThumb", "decorated layer cake", "DATA/cake1",
              /* categories: English name, item strip */
              {
                  {"Bottom layer", "topScrollcontentbottomcakes"},
                  {"Side Decorations 1", "topScrollcontentsidedecoration1"},
                  {"Middle Icing", "topScrollcontentmiddleicing"},
                  {"Middle Layer", "topScrollcontentcakeup"},
                  {"Side Decorations 2", "topScrollcontentsidedecoration2"},
                  {"Top Decorations", "topScrollcontenttopdecoration"},
                  {"Bottom Decorations", "topScrollcontentbottomdecor"},
                  {"Toppings", "topScrollcontenttopping"},
              },
              /* layers: name, stem, first, last, suffix, strip */
              {
                  {"bottom layer", "bott_cake", 1, 5, "", "topScrollcontentbottomcakes"},
                  {"side decorations 1", "side_dec_1_", 1, 15, "", "topScrollcontentsidedecoration1"},
                  {"middle icing", "mid_icing_", 1, 6, "", "topScrollcontentmiddleicing"},
                  {"middle layer", "cakeup_", 1, 5, "", "topScrollcontentcakeup"},
                  {"side decorations 2", "sidedec_2_", 1, 15, "", "topScrollcontentsidedecoration2"},
                  {"top decorations", "topdec", 1, 6, "", "topScrollcontenttopdecoration"},
                  {"bottom decorations", "bott_dec", 1, 8, "", "topScrollcontentbottomdecor"},
                  {"toppings", "topi", 1, 6, "", "topScrollcontenttopping"},
              },
              /* shown at open */ {"bott_cake1", "mid_icing_1", "cakeup_1"}));

  // Strip names are matched exactly, so their endings matter: this dish uses
  // "topScrollcontentsprinkles", while the cupcake and the ice-cream scoops use
  // "topScrollcontentsprinkle".
  themes.push_back(layered("donutThumb", "donut", "DATA/donut",
                           /* categories: English name, item strip */
                           {
                               {"Donut", "topScrollcontentdonuts"},
                               {"Syrup", "topScrollcontentsyrups"},
                               {"Sprinkles", "topScrollcontentsprinkles"},
                               {"Toppings", "topScrollcontenttopping"},
                           },
                           /* layers: name, stem, first, last, suffix, strip */
                           {
                               {"donut", "donut", 1, 5, "", "topScrollcontentdonuts"},
                               {"syrup", "syrup", 1, 23, "", "topScrollcontentsyrups"},
                               {"sprinkles", "sprinkle", 1, 23, "", "topScrollcontentsprinkles"},
                               {"toppings", "topping", 1, 9, "", "topScrollcontenttopping"},
                           },
                           /* shown at open */ {"donut1"}));

  // The part "top1" shown at open comes from the toppings layer, whose stem is just "top". Strip
  // names recur between dishes, "topScrollcontenttopping" among them, so a strip has to be
  // resolved within its own theme.
  themes.push_back(layered("iceCream2Thumb", "ice-cream scoops", "DATA/icecream",
                           /* categories: English name, item strip */
                           {
                               {"Scoops", "topScrollcontentscoops"},
                               {"Syrup", "topScrollcontentsyrups"},
                               {"Sprinkles", "topScrollcontentsprinkle"},
                               {"Toppings", "topScrollcontenttopping"},
                               {"Fruits", "topScrollcontentfruits"},
                               {"Decorations", "topScrollcontentdecoration"},
                           },
                           /* layers: name, stem, first, last, suffix, strip */
                           {
                               {"scoops", "scoop", 1, 10, "", "topScrollcontentscoops"},
                               {"syrup", "sy", 1, 9, "", "topScrollcontentsyrups"},
                               {"sprinkles", "sprink", 1, 8, "", "topScrollcontentsprinkle"},
                               {"toppings", "top", 1, 10, "", "topScrollcontenttopping"},
                               {"fruits", "fruit", 1, 5, "", "topScrollcontentfruits"},
                               {"decorations", "de", 1, 6, "", "topScrollcontentdecoration"},
                           },
                           /* shown at open */ {"scoop1", "top1"}));

  return themes;
}

}  // namespace

// Expands the range with both ends included: first 101 and last 113 give 13 names. A range whose
// last is below its first gives an empty list.
std::vector<std::string> LayerDefinition::variants() const {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(variant(n));
  return out;
}

// Keeps category order, so entry i here and entry i of englishCategoryNames() describe the same
// category.
std::vector<std::string> ThemeDefinition::strips() const {
  std::vector<std::string> out;
  for (const auto& c : categories) out.push_back(c.strip);
  return out;
}

// Returns the names as written in the table, spaces and capitals included; they are not category
// keys.
std::vector<std::string> ThemeDefinition::englishCategoryNames() const {
  std::vector<std::string> out;
  for (const auto& c : categories) out.push_back(c.englishName);
  return out;
}

// Finds which layer a strip's items belong to. The pointer refers into this theme's own layers, so
// it must not outlive the theme object; for themes taken from the catalogue that is no concern
// during normal running. Null means that no layer has the strip, as for each strip of a stacking
// dish.
const LayerDefinition* ThemeDefinition::layerForStrip(std::string_view strip) const {
  // The empty check keeps strip-less layers out of reach: without it, an empty argument on the
  // cupcake would return the cup backs.
  for (const auto& layer : layers)
    if (!layer.strip.empty() && layer.strip == strip) return &layer;
  return nullptr;
}

// Lists each numbered part of the dish, layer by layer and in number order within a layer. Layers
// without a strip are included, so the cupcake yields cup1 to cup7, then the seven cup backs, then
// the cakes, 56 names in all.
std::vector<std::string> ThemeDefinition::variantParts() const {
  std::vector<std::string> out;
  for (const auto& layer : layers) {
    auto v = layer.variants();
    out.insert(out.end(), v.begin(), v.end());
  }
  return out;
}

// Gives access to the single shared table. It is built on the first call, and C++ makes that
// initialisation happen once even when threads arrive together. As the vector is constant
// afterwards, pointers to its elements stay valid until static objects are destroyed at exit.
const std::vector<ThemeDefinition>& themeCatalogue() {
  static const std::vector<ThemeDefinition> catalogue = makeCatalogue();
  return catalogue;
}

// Compares whole keys with case respected, so "burgerthumb" does not find "burgerThumb". If two
// records had the same key, the earlier one would win and the later could not be reached by key.
const ThemeDefinition* findTheme(std::string_view key) {
  const auto& all = themeCatalogue();
  auto it = std::find_if(all.begin(), all.end(), [&](const ThemeDefinition& t) { return t.key == key; });
  // Turns the iterator into a plain pointer to the element inside the shared vector, not to a
  // copy; cataloguePosition() relies on this for its subtraction.
  return it == all.end() ? nullptr : &*it;
}

bool isThemeKey(std::string_view key) {
  return findTheme(key) != nullptr;
}

// False covers two cases, a layered dish and an unknown key; isThemeKey() tells them apart.
bool isStackingTheme(std::string_view key) {
  const ThemeDefinition* theme = findTheme(key);
  // The null test must come first, since an unknown key gives no record to ask.
  return theme && theme->isStacking();
}

// Returns the zero-based place in the catalogue, for example 2 for "sandwichThumb", or -1 for an
// unknown key. Check for -1 before using the result as an index.
int cataloguePosition(std::string_view key) {
  const ThemeDefinition* theme = findTheme(key);
  // Subtracting the start of the array from the element's address gives its index without a second
  // search. This holds only because findTheme() points into the same contiguous vector.
  return theme ? static_cast<int>(theme - themeCatalogue().data()) : -1;
}

}  // namespace app
