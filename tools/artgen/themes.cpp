/*
 * Copies the app's dish catalogue into the generator's own theme, category and layer records on
 * first use, then answers lookups from that copy. Callers share one static table, so references
 * and pointers into it stay valid while the program runs. Name derivation goes back to the app's
 * own functions, with the theme's key linking the two tables.
 */
#include "tools/artgen/themes.h"

#include <cassert>
#include <set>

#include "catalogue/dish_catalogue.h"
#include "catalogue/item_names.h"

namespace artgen {

namespace {

// The layers the art offers no "blank" item for: the dish would lose its body without them.
// Every other layer's strip starts with a blank item, so the child can take the layer away.
bool mustShowSomething(const std::string& themeKey, const std::string& strip) {
  // Theme key and strip must both match exactly, letter case included. A pair that no longer
  // matches the catalogue makes its layer count as removable.
  static const std::set<std::pair<std::string, std::string>> kept = {
      {"icecreamThumb", "topScrollcontentCone"},
      {"icecreamThumb", "topScrollcontentScoop1"},
      {"icecreamThumb", "topScrollcontentScoop2"},
      {"cakeThumb", "topScrollcontentBottomlayer"},
      {"cakeThumb", "topScrollcontentMiddlelayer"},
      {"cakeThumb", "topScrollcontentToplayer"},
      {"pizzaThumb", "topScrollcontentBase"},
      {"cake1Thumb", "topScrollcontentcake"},
      {"panCakeThumb", "topScrollcontentcup"},
      {"panCakeThumb", "topScrollcontentCake"},
      {"sundaeCakeThumb", "topScrollcontentbottomcakes"},
      {"sundaeCakeThumb", "topScrollcontentcakeup"},
      {"donutThumb", "topScrollcontentdonuts"},
      {"iceCream2Thumb", "topScrollcontentscoops"}};
  return kept.count({themeKey, strip}) != 0;
}

// The generator paints exactly the app's catalogue: one table, read by both.
std::vector<Theme> buildThemes() {
  std::vector<Theme> themes;
  for (const app::ThemeDefinition& def : app::themeCatalogue()) {
    Theme t;
    t.key = def.key;
    t.dish = def.dish;
    t.package = def.packagePath;
    t.kind = def.isStacking() ? DishKind::kStacking : DishKind::kLayered;
    t.symbolPrefix = def.stackingPrefix;
    t.keepsLetterCase = def.keepsLetterCase;
    for (const auto& c : def.categories) t.categories.push_back({c.englishName, c.strip});
    for (const auto& l : def.layers) {
      // A companion layer has no strip, so there is nowhere to put a blank item and the flag stays
      // false.
      bool hasBlank = !l.strip.empty() && !mustShowSomething(def.key, l.strip);
      t.layers.emplace_back(l.name, l.stem, l.first, l.last, l.strip, hasBlank, l.suffix);
    }
    t.shownAtOpen = def.shownAtOpen;
    themes.push_back(std::move(t));
  }
  return themes;
}

}  // namespace

const std::vector<Theme>& allThemes() {
  static const std::vector<Theme> themes = buildThemes();
  return themes;
}

const Theme& themeByKey(const std::string& key) {
  for (const Theme& t : allThemes())
    if (t.key == key) return t;
  // With assertions compiled out, an unknown key falls through to the first theme.
  assert(false && "unknown theme key");
  return allThemes().front();
}

const Layer* layerForStrip(const Theme& theme, const std::string& strip) {
  // Companion layers have an empty strip; without the first test a query for "" would return one
  // of them.
  for (const Layer& l : theme.layers)
    if (!l.strip.empty() && l.strip == strip) return &l;
  return nullptr;
}

std::string lowerCase(std::string text) {
  // std::tolower is undefined for negative values, hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string deriveVariantName(const Theme& theme, const std::string& itemName) {
  // The lookup result is dereferenced directly, so the theme's key must be in the app's catalogue.
  return app::variantName(*app::findTheme(theme.key), itemName);
}

std::string deriveStackingName(const Theme& theme, const std::string& itemName) {
  return app::stackingItemName(*app::findTheme(theme.key), itemName);
}

}  // namespace artgen
