/*
 * Checks which dishes have stacking texts and what becomes of the two clear fields when those
 * texts are applied to them. Both tests use the built-in English book, so the words stay English
 * for each language code while the font mode still follows the language.
 */
#include "localisation/clear_button_labels.h"

#include <gtest/gtest.h>

#include "catalogue/dish_catalogue.h"
#include "localisation/catalogue_names.h"
#include "localisation/dish_text_book.h"
#include "localisation/language.h"
#include "text_field_tree.h"

using namespace app;

TEST(ClearButtonLabels, DeviceFontsForDeviceFontScriptsOnlyAlwaysUprightAndFixed) {
  DishTextBook book = DishTextBook::english();
  for (std::string_view lang : kLanguageCodes) {
    SCOPED_TRACE(lang);
    auto clearAll = loctest::designedField("clearAllTF");
    auto clearLast = loctest::designedField("clearLastTF");
    // The stacking texts are optional and are dereferenced unchecked here, which relies on
    // sandwichThumb being one of the two themes that have them.
    applyClearButtonLabels(*book.textsFor("sandwichThumb", lang).stacking, lang, *clearAll, *clearLast);
    EXPECT_EQ(clearAll->text(), "Clear All");
    EXPECT_EQ(clearLast->text(), "Clear Last");
    for (const auto& field : {clearAll, clearLast}) {
      EXPECT_EQ(field->fontMode(), usesDeviceFonts(lang) ? pf::FontMode::Device : pf::FontMode::Embedded);
      EXPECT_EQ(field->rotation(), 0);
      EXPECT_FALSE(field->isSelectable());
    }
  }
}

TEST(DishTextBook, OnlyTheStackingDishesHaveStackingTexts) {
  DishTextBook book = DishTextBook::english();
  for (const auto& [theme, names] : catalogueNames())
    EXPECT_EQ(book.textsFor(theme, "fr").stacking.has_value(),
              theme == "burgerThumb" || theme == "sandwichThumb")
        << theme;
  // A theme outside the catalogue yields an empty result rather than an error.
  DishTexts unknown = book.textsFor("saladThumb", "en");
  EXPECT_TRUE(unknown.categoryLabels.empty());
  EXPECT_FALSE(unknown.stacking);
}
