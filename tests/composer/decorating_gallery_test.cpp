// Dishes as a child decorates them, written as screenshots under <build>/screenshots/ for people to
// look at: each layered dish with an item of every category, the bar with a category picked and its strip
// up in English and Japanese, and a burger and a sandwich of ten items. The checks here are only
// that each picture was written and that the taps did what a child would see.
#include "app_support/dish_session.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;
using testing_app::kSlideSeconds;
namespace fs = std::filesystem;

namespace {

// All the tests here write to this one folder, so each picture needs a name of its own; the theme
// key or language in the name keeps them apart.
const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";

// The category is the key of a theme category and the item is the name of a child of that
// category's strip. On layered dishes the same item name also identifies the part in zoomall that
// the tap shows.
struct Pick {
  const char* category;
  const char* item;
};

// An item of every category of each layered dish, in the order a child might pick them: each
// dish fully decorated.
const std::pair<const char*, std::vector<Pick>> kDecorations[] = {
    {"icecreamThumb",
     {{"cone", "Cone3"},
      {"scoop1", "Scoop105"},
      {"scoop2", "Scoop209"},
      {"sprinkles1", "Sprinkles12"},
      {"sprinkles2", "Sprinkles23"},
      {"syrup", "Syrup2"},
      {"toppings", "Toppings4"},
      {"fruits", "Fruits1"},
      {"decorations", "Decorations2"}}},
    {"cakeThumb",
     {{"bottomlayer", "bottomlayer2"},
      {"bottomicing", "bottomicing3"},
      {"middlelayer", "middlelayer4"},
      {"middleicing", "middleicing1"},
      {"toplayer", "toplayer1"},
      {"topicing", "topicing5"},
      {"decorations1", "decoration12"},
      {"decorations2", "decoration23"},
      {"decorations3", "decoration32"},
      {"decorations4", "decoration48"},
      {"toys", "toys3"}}},
    {"pizzaThumb",
     {{"base", "base3"},
      {"cheese", "cheese2"},
      {"mushrooms", "mushroom1"},
      {"pepperoni", "pepperoni2"},
      {"herbs", "herbs4"},
      {"olives", "olive3"},
      {"onions", "onion2"},
      {"tomatoes", "tomato2"},
      {"veggies", "veggies1"},
      {"bellpeppers", "bellpeppers1"}}},
    {"cake1Thumb",
     {{"cake", "cake4"},
      {"topicing", "ic7"},
      {"topfilling", "topfill3"},
      {"sidefilling", "side_fill_5"},
      {"sideicing", "side_icing_2"},
      {"topping", "topp1"}}},
    {"panCakeThumb",
     {{"cup", "cup5"},
      {"cake", "cake3"},
      {"icing", "icing6"},
      {"sprinkles", "sprinkle2"},
      {"toppings", "topping4"},
      {"decorations", "dec2"}}},
    {"sundaeCakeThumb",
     {{"bottomlayer", "bott_cake3"},
      {"sidedecorations1", "side_dec_1_4"},
      {"middleicing", "mid_icing_2"},
      {"middlelayer", "cakeup_4"},
      {"sidedecorations2", "sidedec_2_3"},
      {"topdecorations", "topdec2"},
      {"bottomdecorations", "bott_dec5"},
      {"toppings", "topi2"}}},
    {"donutThumb",
     {{"donut", "donut3"}, {"syrup", "syrup6"}, {"sprinkles", "sprinkle4"}, {"toppings", "topping2"}}},
    {"iceCream2Thumb",
     {{"scoops", "scoop6"},
      {"syrup", "sy3"},
      {"sprinkles", "sprink2"},
      {"toppings", "top5"},
      {"fruits", "fruit2"},
      {"decorations", "de4"}}},
};

// Needed because a tap is addressed by the strip's name while picks are listed by category key:
// middleicing, for instance, has its items in topScrollcontentMiddleicing. A key that matches no
// category gives an empty name.
std::string stripOf(const app::ThemeDefinition& theme, const std::string& key) {
  for (auto& c : theme.categories)
    if (c.key() == key) return c.strip;
  return "";
}

// A picture that can't be written is recorded as a failure with its reason, but the test carries
// on and the remaining pictures are still made.
void save(AppSession& app, const std::string& name) {
  auto status = app.screenshot(kShots / name);
  EXPECT_TRUE(status) << name << ": " << status.message;
}

}  // namespace

TEST(DecoratingGallery, EachLayeredDishWithAnItemOfEveryCategory) {
  // One app session serves all the dishes, so each round has to end back on the home screen before
  // the next theme can be opened.
  AppSession app(headlessDevice(), freshFolder("decorated"));
  for (const auto& [themeKey, picks] : kDecorations) {
    DishSession dish(app);
    dish.open(themeKey);
    const app::ThemeDefinition& theme = *app::findTheme(themeKey);
    for (const Pick& p : picks) {
      // The category comes first, since picking it is what brings up the strip the item is tapped
      // in.
      dish.pick(p.category);
      dish.tapItem(stripOf(theme, p.category), p.item);
      EXPECT_TRUE(dish.zoomall().childByName(p.item)->isVisible()) << themeKey << " " << p.item;
    }
    // The strip slid away, so the whole dish shows.
    dish.tapDish();
    // Time moves only as frames are run, so the length of the slide is turned into a number of
    // frames and all of them are run before the picture is taken.
    app.frames(dish.frames(kSlideSeconds));
    save(app, std::string("decorated-") + themeKey + ".png");
    app.tap("homeButton");
    app.frames(2);
  }
}

TEST(DecoratingGallery, TheBarWithAStripUpInEnglishAndJapanese) {
  for (const char* lang : {"en", "ja"}) {
    // The language belongs to the device the app is started on, so each one gets a new app and a
    // folder of its own.
    AppSession app(headlessDevice(lang), freshFolder(std::string("bar-shot-") + lang));
    DishSession dish(app);
    dish.open("cakeThumb");
    dish.pick("middleicing");
    dish.tapItem("topScrollcontentMiddleicing", "middleicing2");
    // Tapping an item must leave its strip up; otherwise the picture would show the bar without
    // it.
    EXPECT_TRUE(app.isShown("topScrollcontentMiddleicing"));
    save(app, std::string("bar-cake-") + lang + ".png");
    DishSession burger(app);
    // Leaves the cake before the burger is opened, as both dish sessions drive the same app.
    app.tap("homeButton");
    app.frames(2);
    burger.open("burgerThumb");
    // Nothing is stacked here: the picture is of the bar with a category picked and no item
    // chosen.
    burger.pick("veggies2");
    save(app, std::string("bar-burger-") + lang + ".png");
  }
}

// Each stack starts with a base and ends with bread, and some categories are picked twice, such as
// veggies2 in the burger, because a stacking dish adds an item where a layered one would swap its
// variant.
TEST(DecoratingGallery, TenItemBurgerAndSandwich) {
  const std::pair<const char*, std::vector<Pick>> stacks[] = {
      {"burgerThumb",
       {{"base", "topScrollcontentBase_classic"},
        {"patty", "topScrollcontentPatty_beef"},
        {"cheese", "topScrollcontentCheese_cheddar"},
        {"sauces", "topScrollcontentSauce_ketchup"},
        {"veggies1", "topScrollcontentTomato_red"},
        {"veggies2", "topScrollcontentVegetable_lettuce"},
        {"egg", "topScrollcontentEgg_fried"},
        {"veggies2", "topScrollcontentVegetable_onion"},
        {"herbs", "topScrollcontentHerb_basil"},
        {"bread", "topScrollcontentBurgerbread_sesame"}}},
      {"sandwichThumb",
       {{"base", "topScrollcontentBase_wholegrain"},
        {"sauces", "topScrollcontentSauce_mayo"},
        {"veggies2", "topScrollcontentOnion_lettuce"},
        {"meat", "topScrollcontentMeat_ham"},
        {"cheese", "topScrollcontentCheese_swiss"},
        {"veggies1", "topScrollcontentTomato_red"},
        {"meat", "topScrollcontentMeat_salami"},
        {"veggies1", "topScrollcontentTomato_cucumber"},
        {"herbs", "topScrollcontentHerb_rocket"},
        {"bread", "topScrollcontentBread_wholegrain"}}},
  };
  for (const auto& [themeKey, picks] : stacks) {
    // A new app for each stack, so no trip back to the home screen is needed between them.
    AppSession app(headlessDevice(), freshFolder(std::string("ten-") + themeKey));
    DishSession dish(app);
    dish.open(themeKey);
    const app::ThemeDefinition& theme = *app::findTheme(themeKey);
    for (const Pick& p : picks) {
      dish.pick(p.category);
      dish.tapItem(stripOf(theme, p.category), p.item);
    }
    dish.tapDish();
    app.frames(dish.frames(kSlideSeconds));
    // The base and the bread count too, so ten taps must give exactly ten items; a tap that missed
    // or was refused would leave fewer.
    EXPECT_EQ(dish.composer().stackBuilder().items().size(), 10u) << themeKey;
    // An empty message means that building the stack raised no alert, which would also have
    // covered part of the picture.
    EXPECT_EQ(dish.alertMessage(), "") << themeKey;
    save(app, std::string("stack-") + themeKey + ".png");
  }
}
