// Variant selection on the layered dishes, played through the app: each tap on an item leaves
// exactly its variant of the strip's layer visible (with a cup's back companion), or none for blank.
#include "app_support/dish_session.h"
#include "catalogue/item_names.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;

namespace {

struct Tap {
  const char* category;  // category key
  const char* item;      // item name in that category's strip
};

struct Case {
  const char* what;
  const char* theme;
  std::vector<Tap> taps;
  // Visible afterwards among the variants of each layer named here (every other variant of those
  // layers hidden); layers not named keep what they showed at open.
  std::vector<std::pair<const char*, std::vector<std::string>>> shown;
};

// Every variant part of the theme with its visibility.
std::map<std::string, bool> visibility(DishSession& dish, const app::ThemeDefinition& theme) {
  std::map<std::string, bool> v;
  for (auto& name : theme.variantParts()) v[name] = dish.zoomall().childByName(name)->isVisible();
  return v;
}

const app::LayerDefinition& layerNamed(const app::ThemeDefinition& theme, const std::string& name) {
  for (auto& l : theme.layers)
    if (l.name == name) return l;
  throw std::runtime_error("no layer " + name);
}

void play(const Case& c, AppSession& app) {
  DishSession dish(app);
  dish.open(c.theme);
  const app::ThemeDefinition& theme = *app::findTheme(c.theme);
  std::map<std::string, bool> expected = visibility(dish, theme);
  for (auto& [layer, names] : c.shown) {
    for (auto& v : layerNamed(theme, layer).variants()) expected[v] = false;
    for (auto& v : names) expected[v] = true;
  }
  std::string openCategory;
  for (const Tap& t : c.taps) {
    if (openCategory != t.category) dish.pick(t.category);
    openCategory = t.category;
    const auto* category = &theme.categories[0];
    for (auto& cat : theme.categories)
      if (cat.key() == t.category) category = &cat;
    dish.tapItem(category->strip, t.item);
  }
  EXPECT_EQ(visibility(dish, theme), expected) << c.what;
  if (!c.taps.empty()) {
    EXPECT_EQ(dish.composer().selectedObject(), app::variantName(theme, c.taps.back().item)) << c.what;
  }
}

}  // namespace

TEST(VariantSelection, EachTapLeavesExactlyItsVariant) {
  const Case cases[] = {
      {"tapping the visible variant changes nothing",
       "pizzaThumb",
       {{"base", "base1"}},
       {{"base", {"base1"}}}},
      {"a default is hidden by its strip's other item",
       "cakeThumb",
       {{"bottomlayer", "bottomlayer2"}},
       {{"bottom layer", {"bottomlayer2"}}, {"middle layer", {"middlelayer6"}}}},
      {"several taps leave only the last",
       "donutThumb",
       {{"syrup", "syrup3"}, {"syrup", "syrup1"}, {"syrup", "syrup5"}},
       {{"syrup", {"syrup5"}}}},
      {"a blank item hides the whole layer",
       "pizzaThumb",
       {{"cheese", "cheese2"}, {"cheese", "blank"}},
       {{"cheese", {}}}},
      {"blank takes away a layer shown at open",
       "iceCream2Thumb",
       {{"toppings", "blank"}},
       {{"toppings", {}}}},
      {"a cup shows with its back companion",
       "panCakeThumb",
       {{"cup", "cup3"}},
       {{"cup", {"cup3"}}, {"cup backs", {"cup3back"}}}},
      {"a cake or icing leaves the cup alone",
       "panCakeThumb",
       {{"cup", "cup4"}, {"cake", "cake2"}, {"icing", "icing5"}},
       {{"cup", {"cup4"}}, {"cup backs", {"cup4back"}}, {"cake", {"cake2"}}, {"icing", {"icing5"}}}},
      {"the ice cream keeps its capitals",
       "icecreamThumb",
       {{"cone", "Cone3"}, {"scoop1", "Scoop107"}},
       {{"cone", {"Cone3"}}, {"first scoop", {"Scoop107"}}}},
      {"layers of other strips keep their state",
       "sundaeCakeThumb",
       {{"middleicing", "mid_icing_4"}, {"toppings", "topi2"}, {"middleicing", "mid_icing_3"}},
       {{"middle icing", {"mid_icing_3"}}, {"toppings", {"topi2"}}, {"bottom layer", {"bott_cake1"}}}},
  };
  for (const Case& c : cases) {
    AppSession app(headlessDevice(), freshFolder(std::string("variants-") + c.theme));
    play(c, app);
  }
}

// Item names as a package may write them: with the strip prefix in front, "blank" in capitals, a
// variant in capitals on a theme that lower-cases. All derive to what the item shows.
TEST(VariantSelection, NamesAreDerivedWhateverTheirSpelling) {
  auto assets =
      testing_app::assetsWithEditedPackage("variant-names", "pizzaView2", [](nlohmann::json& package) {
        auto& cheese = testing_app::packagePart(package, "topScrollcontentCheese");
        testing_app::packagePart(cheese, "blank")["name"] = "topScrollcontentBLANK";
        testing_app::packagePart(cheese, "cheese3")["name"] = "topScrollcontentCHEESE3";
        testing_app::packagePart(cheese, "cheese4")["name"] = "Cheese4";
      });
  const Case cases[] = {
      {"prefix and capitals",
       "pizzaThumb",
       {{"cheese", "topScrollcontentCHEESE3"}},
       {{"cheese", {"cheese3"}}}},
      {"capitals alone", "pizzaThumb", {{"cheese", "Cheese4"}}, {{"cheese", {"cheese4"}}}},
      {"blank with prefix, in capitals",
       "pizzaThumb",
       {{"cheese", "cheese2"}, {"cheese", "topScrollcontentBLANK"}},
       {{"cheese", {}}}},
  };
  for (const Case& c : cases) {
    AppSession app(headlessDevice(), freshFolder("variant-names"), assets);
    play(c, app);
  }
}
