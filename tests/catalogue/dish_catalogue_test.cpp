/*
 * Pins the dish catalogue's data and its naming rules without opening the app. The tests read the
 * table through themeCatalogue and findTheme, check that each theme agrees with itself, then
 * compare derived part names and category keys with spelled-out strings. Several expectations pick
 * layers or categories by position, so reordering the catalogue can fail them even when no name
 * changes.
 */
#include "catalogue/dish_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "catalogue/item_names.h"

namespace {

// Comparing whole vectors checks order and count together. The paths are pinned because key and
// package differ: cake1Thumb opens DATA/cake2, while sundaeCakeThumb opens DATA/cake1.
TEST(ThemeCatalogue, HoldsTheTenThemesInCatalogueOrder) {
  std::vector<std::string> keys;
  for (const auto& t : app::themeCatalogue()) keys.push_back(t.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"burgerThumb", "icecreamThumb", "sandwichThumb", "cakeThumb",
                                            "pizzaThumb", "cake1Thumb", "panCakeThumb", "sundaeCakeThumb",
                                            "donutThumb", "iceCream2Thumb"}));
  EXPECT_EQ(app::findTheme("cake1Thumb")->packagePath, "DATA/cake2");
  EXPECT_EQ(app::findTheme("sundaeCakeThumb")->packagePath, "DATA/cake1");
  EXPECT_EQ(app::findTheme("panCakeThumb")->packagePath, "DATA/pancake Final");
  EXPECT_EQ(app::findTheme("nothingThumb"), nullptr);
}

TEST(ThemeCatalogue, EveryLayeredStripChoosesExactlyOneLayerAndDefaultsAreVariants) {
  for (const auto& theme : app::themeCatalogue()) {
    std::set<std::string> keys, strips;
    for (const auto& c : theme.categories) {
      // insert reports false for a repeat. The sets are made anew for each theme, so two themes
      // may share a key or a strip.
      EXPECT_TRUE(keys.insert(c.key()).second) << theme.key << " repeats " << c.key();
      EXPECT_TRUE(strips.insert(c.strip).second) << theme.key << " repeats " << c.strip;
    }
    // A stacking theme has a name prefix in place of layers, so the layer checks below do not
    // apply to it.
    if (theme.isStacking()) {
      EXPECT_TRUE(theme.layers.empty());
      EXPECT_TRUE(theme.shownAtOpen.empty());
      EXPECT_EQ(theme.stackingPrefix, theme.key == "burgerThumb" ? "burg_" : "sand_");
      continue;
    }
    for (const auto& strip : theme.strips())
      EXPECT_TRUE(theme.layerForStrip(strip)) << theme.key << " " << strip;
    const auto variants = theme.variantParts();
    // The set collapses repeats, so equal sizes prove that no part belongs to two variants; it
    // then serves to look up the parts shown at open.
    const std::set<std::string> unique(variants.begin(), variants.end());
    EXPECT_EQ(unique.size(), variants.size()) << theme.key;
    for (const auto& shown : theme.shownAtOpen) EXPECT_TRUE(unique.count(shown)) << theme.key << " " << shown;
  }
}

TEST(ThemeCatalogue, LayersSpellTheirVariantParts) {
  const auto* cupcake = app::findTheme("panCakeThumb");
  ASSERT_TRUE(cupcake);
  EXPECT_EQ(cupcake->layers[1].variants().front(), "cup1back");
  EXPECT_EQ(cupcake->layers[1].variants().back(), "cup7back");
  const auto* iceCream = app::findTheme("icecreamThumb");
  EXPECT_EQ(iceCream->layerForStrip("topScrollcontentScoop2")->variants().front(), "Scoop201");
  EXPECT_EQ(iceCream->layerForStrip("topScrollcontentScoop2")->count(), 13);
  // The argument is the number that appears in the name, not a position counted from 0.
  EXPECT_EQ(app::findTheme("cake1Thumb")->layerForStrip("topScrollcontentsidefillings")->variant(15),
            "side_fill_15");
}

// `theme` must be a catalogue key: findTheme gives null for others, and the loops dereference its
// result.
struct NameCase {
  const char* theme;
  const char* item;
  const char* derived;
};

TEST(ThemeCatalogue, DerivesItemNames) {
  // The strip prefix is cut out wherever it first occurs, not just at the start: the pizza row
  // loses one of its two and keeps the leading x. Lower-casing depends on the theme, as the ice
  // cream row shows.
  const NameCase variants[] = {
      {"icecreamThumb", "topScrollcontentScoop105", "Scoop105"},  // keeps its capitals
      {"cakeThumb", "topScrollcontentBottomLayer3", "bottomlayer3"},
      {"cakeThumb", "Toys2", "toys2"},  // no prefix: used as it is, lower-cased
      {"donutThumb", "topScrollcontentBlank", "blank"},
      {"pizzaThumb", "xtopScrollcontenttopScrollcontentbase1", "xtopscrollcontentbase1"},  // first one only
  };
  for (const auto& c : variants)
    EXPECT_EQ(app::variantName(*app::findTheme(c.theme), c.item), c.derived) << c.item;
  // Here the strip prefix is exchanged for the theme's own and the rest lower-cased. A name
  // without the strip prefix gains none, so "Blank" becomes "blank", not "burg_blank".
  const NameCase stacking[] = {
      {"burgerThumb", "topScrollcontentCheese2", "burg_cheese2"},
      {"sandwichThumb", "topScrollcontentBase1", "sand_base1"},
      {"sandwichThumb", "topScrollcontentBLANK", "sand_blank"},
      {"burgerThumb", "Blank", "blank"},
  };
  for (const auto& c : stacking)
    EXPECT_EQ(app::stackingItemName(*app::findTheme(c.theme), c.item), c.derived) << c.item;
  // The blank test ignores case but needs the whole name; the companion test minds case.
  EXPECT_TRUE(app::isBlankName("BlAnK"));
  EXPECT_FALSE(app::isBlankName("blank1"));
  EXPECT_TRUE(app::hasBackCompanion("cup3"));
  EXPECT_FALSE(app::hasBackCompanion("Cup3"));
  EXPECT_EQ(app::backCompanion("cup3"), "cup3back");
}

// A key is the category's name in lower case without its first two spaces; a third stays, as in
// "abc d". The bar's buttons carry these keys as their names, so a changed key also changes how a
// button is found.
TEST(ThemeCatalogue, CategoryKeysDropAtMostTwoSpaces) {
  EXPECT_EQ(app::findTheme("sundaeCakeThumb")->categories[1].key(), "sidedecorations1");
  EXPECT_EQ(app::findTheme("pizzaThumb")->categories[9].key(), "bellpeppers");
  EXPECT_EQ(app::findTheme("burgerThumb")->categories[5].key(), "veggies1");
  EXPECT_EQ(app::findTheme("sandwichThumb")->categories[2].key(), "veggies1");
  EXPECT_EQ(app::categoryKey("A B C D"), "abc d");
}

}  // namespace
