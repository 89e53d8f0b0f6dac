// The themes as the art modules read them: the app's own catalogue (catalogue/dish_catalogue),
// plus which layers the art lets the child leave empty. The art modules paint what these tables
// name; nothing else decides names in the packages.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace artgen {

enum class DishKind { kLayered, kStacking };

// One row of a theme's category table, in bar order.
struct Category {
  std::string name;   // English category name, e.g. "Veggies 1"
  std::string strip;  // item strip part, e.g. "topScrollcontentTomato"
};

// One row of a layered theme's layer table: variant parts `stem + n` for n in [first, last].
struct Layer {
  Layer(std::string name, std::string stem, int first, int last, std::string strip, bool hasBlankItem,
        std::string suffix = "")
      : name(std::move(name)),
        stem(std::move(stem)),
        first(first),
        last(last),
        strip(std::move(strip)),
        hasBlankItem(hasBlankItem),
        suffix(std::move(suffix)) {}

  std::string name;  // e.g. "first scoop"
  std::string stem;  // e.g. "Scoop"
  int first = 1;
  int last = 1;
  std::string strip;          // the strip whose items choose this layer's variant; "" for companions
  bool hasBlankItem = false;  // the strip offers a "blank" item (the layer can be left empty)
  std::string suffix;         // after the number: "back" for the cupcake's cup backs

  int count() const { return last - first + 1; }
  std::string variant(int number) const { return stem + std::to_string(number) + suffix; }
};

struct Theme {
  std::string key;      // e.g. "burgerThumb"
  std::string dish;     // what it is, for humans
  std::string package;  // e.g. "DATA/burgerView" (the file is package + ".pkg.json")
  DishKind kind = DishKind::kLayered;
  std::string symbolPrefix;      // stacking dishes: "burg_" or "sand_"
  bool keepsLetterCase = false;  // "icecreamThumb": variant names keep capitals
  std::vector<Category> categories;
  std::vector<Layer> layers;             // layered dishes only
  std::vector<std::string> shownAtOpen;  // layered dishes: variant parts shown when the dish opens
};

// The ten themes in catalogue order.
const std::vector<Theme>& allThemes();
const Theme& themeByKey(const std::string& key);
// The layer whose items live in `strip`, or null (stacking dishes, companions).
const Layer* layerForStrip(const Theme& theme, const std::string& strip);

// The strip-name prefix that item names may carry ("topScrollcontent").
inline constexpr const char* kStripPrefix = "topScrollcontent";

// The variant an item of a layered dish shows, and the symbol an item of a stacking dish drops,
// by the app's own derivation rules. Used to check the generated names against the rules.
std::string deriveVariantName(const Theme& theme, const std::string& itemName);
std::string deriveStackingName(const Theme& theme, const std::string& itemName);
std::string lowerCase(std::string text);

}  // namespace artgen
