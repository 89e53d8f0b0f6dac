// The stacking dishes' ingredients as a child stacks them: every one, whatever lies under it or on
// it, sits on what is under it with no gap between them.
#include "app_support/dish_session.h"
#include "platform/display/bitmap.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;
using testing_app::kSlideSeconds;

namespace {

// Every stacked item shows the same box of its symbol: 400 x 176 units, the lower part of the 400 x
// 200 area its ingredient is painted in, resting at 192 there. The next item lands 0.3 of an item's
// height and 0.002 H higher, about 58 of these units (a little more on a taller screen). Two items
// leave no gap between them when both are opaque over the same 58 rows, for the upper one's rows
// then reach down to where the lower one's begin: 123 to 181 of the painting area, just above where
// each rests.
constexpr int kBoxWidth = 400, kBoxHeight = 176, kPaintedFrom = 24;
constexpr int kBandTop = 123 - kPaintedFrom, kBandBottom = 181 - kPaintedFrom;

// The share of the middle of a row (its outer sixths are the ingredient's rounded ends) that is
// opaque.
double opaqueShare(const pf::BitmapData& pixels, int y) {
  int opaque = 0, all = 0;
  for (int x = kBoxWidth / 6; x < kBoxWidth * 5 / 6; ++x, ++all)
    if ((pixels.pixel(x, y) >> 24) >= 0x80) ++opaque;
  return double(opaque) / all;
}

// The least opaque row of an item's band, drawn in its own units.
double leastOpaqueRowOfBand(const pf::DisplayObject& item, int& row) {
  pf::BitmapData pixels(kBoxWidth, kBoxHeight, 0);
  pixels.draw(item);
  double least = 1;
  for (int y = kBandTop; y <= kBandBottom; ++y)
    if (double share = opaqueShare(pixels, y); share < least) {
      least = share;
      row = y + kPaintedFrom;
    }
  return least;
}

}  // namespace

TEST(StackingArt, EveryIngredientIsOpaqueFromTheOneAboveDownToWhereItRests) {
  for (const char* themeKey : {"burgerThumb", "sandwichThumb"}) {
    AppSession app(headlessDevice(), freshFolder(std::string("stacking-art-") + themeKey));
    DishSession dish(app);
    dish.open(themeKey);
    const app::ThemeDefinition& theme = *app::findTheme(themeKey);
    // Every item of every strip, each stacked on a base (the first item must be one).
    struct Item {
      std::string category, strip, name;
    };
    std::vector<Item> items;
    for (const auto& category : theme.categories) {
      auto* strip = dynamic_cast<pf::Container*>(app.find(category.strip));
      ASSERT_TRUE(strip) << category.strip;
      for (int i = 0; i < strip->numChildren(); ++i)
        if (strip->childAt(i)->name() != "blank")
          items.push_back(
              {.category = category.key(), .strip = category.strip, .name = strip->childAt(i)->name()});
    }
    const Item firstBase = items.front();
    for (size_t next = 0; next < items.size();) {
      dish.pick(firstBase.category);
      dish.tapItem(firstBase.strip, firstBase.name);
      // Nine more on it, then the stack is cleared for the next nine.
      std::vector<std::string> stacked;
      for (; next < items.size() && stacked.size() < 9; ++next) {
        dish.pick(items[next].category);
        dish.tapItem(items[next].strip, items[next].name);
        stacked.push_back(items[next].name);
      }
      app.frames(dish.frames(kSlideSeconds));
      const auto& placed = dish.composer().stackBuilder().items();
      ASSERT_EQ(placed.size(), stacked.size() + 1) << themeKey;
      for (size_t i = 0; i < stacked.size(); ++i) {
        int row = 0;
        EXPECT_GE(leastOpaqueRowOfBand(*placed[i + 1], row), 0.97) << stacked[i] << " at y " << row;
      }
      app.tap("clearAllBtn1");
      app.frames(2);
    }
  }
}
