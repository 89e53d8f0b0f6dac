#pragma once
// The ten dish themes as data: for each, its theme key, package, category bar (English names and the
// item strip each opens), the layer table of a layered dish with the variants shown at open, and the
// naming rules that tie strip items to what they put on the dish. The composer lays dishes out from
// this table and the asset contract test checks the packages against it.
#include <string>
#include <string_view>
#include <vector>

#include "composer/category_key.h"

namespace app {

enum class DishKind { Layered, Stacking };

// Item names may start with this; the derivations below remove or replace its first occurrence.
inline constexpr std::string_view kStripPrefix = "topScrollcontent";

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
  std::string stackingPrefix;    // stacking dishes: what replaces kStripPrefix ("burg_", "sand_")
  bool keepsLetterCase = false;  // variant names are not lower-cased ("icecreamThumb": "Cone1")
  std::vector<CategoryDefinition> categories;  // in bar order
  std::vector<LayerDefinition> layers;         // layered dishes; empty for stacking dishes
  std::vector<std::string> shownAtOpen;        // variant parts visible when the dish opens

  bool isStacking() const { return kind == DishKind::Stacking; }
  // The item strips, in bar order.
  std::vector<std::string> strips() const;
  // The layer whose variants the items of `strip` choose, or nullptr.
  const LayerDefinition* layerForStrip(std::string_view strip) const;
  // Every variant part of every layer.
  std::vector<std::string> variantParts() const;
};

// The ten themes in catalogue order: the order of the home strip and of the next-dish path.
const std::vector<ThemeDefinition>& themeCatalogue();
// nullptr for a key that is not one of the ten.
const ThemeDefinition* findTheme(std::string_view key);

// The name of the variant part an item of a layered dish shows: the item's name with its first
// kStripPrefix removed, lower-cased unless the theme keeps letter case.
std::string variantName(const ThemeDefinition& theme, std::string_view itemName);
// The symbol an item of a stacking dish drops: the first kStripPrefix replaced by the theme's
// stacking prefix, then all lower-cased.
std::string stackingItemName(const ThemeDefinition& theme, std::string_view itemName);
// A derived name that stands for "nothing": "blank" in any letter case.
bool isBlankName(std::string_view derived);
// Variants whose name holds "cup" (case-sensitive) have a back companion shown and hidden with them.
bool hasBackCompanion(std::string_view variant);
std::string backCompanion(std::string_view variant);

}  // namespace app
