#pragma once
// The ten dish themes as data, the one table of them in the app: for each, its theme key, package,
// category bar (English names and the item strip each opens) and the layer table of a layered dish
// with the variants shown at open. The shell, the composer, the localisation, the art generator and
// the asset contract test all read it.
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/category_key.h"

namespace app {

enum class DishKind { Layered, Stacking };

// One button of the category bar and the item strip it opens.
struct CategoryDefinition {
  std::string englishName;  // e.g. "Veggies 1"; labels in other languages come from localisation
  std::string strip;        // the item strip part of the package, e.g. "topScrollcontentTomato"
  std::string key() const { return categoryKey(englishName); }
};

// One layer of a layered dish: variant parts of `zoomall` named stem + n + suffix, n from first to
// last (the suffix is only for the cupcake's cup backs, "cup1back").
struct LayerDefinition {
  std::string name;  // e.g. "first scoop"
  std::string stem;  // e.g. "Scoop"
  int first = 1;
  int last = 1;
  std::string suffix;
  std::string strip;  // the strip whose items choose this layer's variant; "" for back companions

  int count() const { return last - first + 1; }
  std::string variant(int number) const { return stem + std::to_string(number) + suffix; }
  std::vector<std::string> variants() const;
};

struct ThemeDefinition {
  std::string key;          // e.g. "burgerThumb": names the thumbnail and every per-theme table
  std::string dish;         // what the dish is, in plain words
  std::string packagePath;  // the dish package, relative to the installed files, e.g. "DATA/cake2"
  DishKind kind = DishKind::Layered;
  std::string stackingPrefix;    // stacking dishes: what replaces the strip prefix ("burg_", "sand_")
  bool keepsLetterCase = false;  // variant names are not lower-cased ("icecreamThumb": "Cone1")
  std::vector<CategoryDefinition> categories;  // in bar order
  std::vector<LayerDefinition> layers;         // layered dishes; empty for stacking dishes
  std::vector<std::string> shownAtOpen;        // variant parts visible when the dish opens

  bool isStacking() const { return kind == DishKind::Stacking; }
  // The item strips, in bar order.
  std::vector<std::string> strips() const;
  // The English category names in bar order; they are also the English labels, word for word.
  std::vector<std::string> englishCategoryNames() const;
  // The layer whose variants the items of `strip` choose, or nullptr.
  const LayerDefinition* layerForStrip(std::string_view strip) const;
  // Every variant part of every layer.
  std::vector<std::string> variantParts() const;
};

// The ten themes in catalogue order: the order of the home strip and of the next-dish path.
const std::vector<ThemeDefinition>& themeCatalogue();
// nullptr for a key that is not one of the ten.
const ThemeDefinition* findTheme(std::string_view key);
bool isThemeKey(std::string_view key);
// Burger and sandwich build a stack; only they have clear buttons and stacking alerts.
bool isStackingTheme(std::string_view key);
// Position 0 to 9 in catalogue order, or -1 for a key that is not one of the ten.
int cataloguePosition(std::string_view key);

}  // namespace app
