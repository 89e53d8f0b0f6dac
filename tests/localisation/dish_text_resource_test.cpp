// The shipped translation resource: the file a translator edits must keep one label per category,
// in category order, for every dish and language.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "catalogue/dish_catalogue.h"
#include "localisation/catalogue_names.h"
#include "localisation/dish_text_loader.h"
#include "localisation/language.h"
#include "platform/files/asset_source.h"

using namespace app;

namespace {

const std::filesystem::path kShippedFile =
    std::filesystem::path(COOKING_SOURCE_DIR) / "assets" / "text" / "category_labels.json";

// A missing or malformed file makes parse() throw, and that exception fails the calling test.
// Every call reads the file again, so no test sees another's copy.
nlohmann::json shippedDocument() {
  std::ifstream in(kShippedFile);
  return nlohmann::json::parse(in);
}

// The number a label ends with ("Veggies 1" -> " 1", "Scoop2" -> "2"), space included, or "".
std::string numbering(const std::string& label) {
  // The match holds iterators into the label, so the label has to outlive it; str() hands back a
  // copy. The optional space is part of the match, which is why "Veggies 1" and "Veggies1" do not
  // count as numbered alike.
  std::smatch match;
  return std::regex_search(label, match, std::regex(" ?[0-9]+$")) ? match.str() : "";
}

}  // namespace

// Runs the same loader as the tests further down and turns each problem it reports into a failure
// of its own. ADD_FAILURE does not stop the test, so one run lists them all.
TEST(ShippedDishTexts, LoadWithoutProblems) {
  DishTextLoad load = loadDishTexts(*pf::assetFolder(std::filesystem::path(COOKING_SOURCE_DIR) / "assets"));
  for (const std::string& problem : load.problems) ADD_FAILURE() << problem;
}

// Reads the raw JSON instead of going through the loader, so the comparison is with what the
// translator's file really holds.
TEST(ShippedDishTexts, EveryListHasOneLabelPerCategoryInCategoryOrder) {
  const nlohmann::json labels = shippedDocument().at("categoryLabels");
  // at() in the loop throws for a dish that is missing, but would not notice one too many; the
  // count does. The language count below works the same way.
  EXPECT_EQ(labels.size(), app::themeCatalogue().size());
  for (const auto& [theme, names] : catalogueNames()) {
    // With no names the label loop would run zero times, and an equally empty list would pass
    // unnoticed.
    ASSERT_FALSE(names.empty()) << theme;
    const nlohmann::json& byLanguage = labels.at(std::string(theme));
    EXPECT_EQ(byLanguage.size(), kLanguageCodes.size()) << theme;
    EXPECT_EQ(byLanguage.at("en").get<std::vector<std::string>>(), names) << theme;
    for (std::string_view lang : kLanguageCodes) {
      SCOPED_TRACE(std::string(theme) + "." + std::string(lang));
      const nlohmann::json& list = byLanguage.at(std::string(lang));
      // Fatal, because indexing a const JSON array past its end is undefined and the loop below
      // trusts this length.
      ASSERT_EQ(list.size(), names.size());
      for (size_t i = 0; i < names.size(); ++i) {
        // get<std::string>() throws on any other JSON type; asserting first gives a failure at
        // this label instead.
        ASSERT_TRUE(list[i].is_string());
        std::string label = list[i].get<std::string>();
        EXPECT_FALSE(label.empty()) << "label " << i + 1;
        // Numbered categories keep their number at their own place, so a shifted list shows.
        EXPECT_EQ(numbering(label), numbering(names[i])) << label << " for " << names[i];
      }
    }
  }
}

TEST(ShippedDishTexts, StackingTextsPerDishAndLanguage) {
  DishTextLoad load = loadDishTexts(*pf::assetFolder(std::filesystem::path(COOKING_SOURCE_DIR) / "assets"));
  struct Case {
    std::string theme, lang;
    // A pointer to member, so one table can check different fields of StackingTexts;
    // (*stacking).*c.text picks the field of the row.
    std::string StackingTexts::*text;
    std::string expected;
  };
  const Case cases[] = {
      {"sandwichThumb", "fr", &StackingTexts::baseFirst, "First select basic bread"},
      {"burgerThumb", "fr", &StackingTexts::baseFirst, "D'abord sélectionner base pain"},
      {"sandwichThumb", "fr", &StackingTexts::stackFull, "Vous ne pouvez pas ajouter plus de 10 éléments."},
      {"sandwichThumb", "de", &StackingTexts::baseFirst, "Wählen Sie zuerst die Basis Brot"},
      {"burgerThumb", "ko", &StackingTexts::clearAll, "모두 지우기"},
      {"burgerThumb", "zh-TW", &StackingTexts::clearLast, "清除最後"},
      {"burgerThumb", "en", &StackingTexts::stackFull, "You can not add more than 10 items."},
  };
  for (const Case& c : cases) {
    auto stacking = load.book.textsFor(c.theme, c.lang).stacking;
    // Must stop the test here, since the next line dereferences the value.
    ASSERT_TRUE(stacking) << c.theme;
    EXPECT_EQ((*stacking).*c.text, c.expected) << c.theme << "." << c.lang;
  }
  // A dish without stacking has no such texts at all, rather than empty ones.
  EXPECT_FALSE(load.book.textsFor("pizzaThumb", "fr").stacking);
}

TEST(ShippedDishTexts, LabelsShowTheRightLanguage) {
  DishTextLoad load = loadDishTexts(*pf::assetFolder(std::filesystem::path(COOKING_SOURCE_DIR) / "assets"));
  struct Case {
    std::string theme, lang;
    // Counted from zero in category order: index 5 of the burger is its sixth label, "Veggies 1".
    size_t index;
    std::string expected;
  };
  const Case cases[] = {
      {"burgerThumb", "en", 5, "Veggies 1"}, {"sandwichThumb", "en", 2, "Veggies1"},
      {"burgerThumb", "tr", 0, "Bankası"},   {"burgerThumb", "zh-TW", 8, "麵包"},
      {"pizzaThumb", "de", 9, "Paprika"},    {"donutThumb", "ja", 0, "ドーナツ"},
      {"cakeThumb", "zh-TW", 10, "玩具"},    {"sundaeCakeThumb", "ru", 1, "Украшения сбоку 1"},
      {"iceCream2Thumb", "pl", 0, "Scoops"},  // a code the composer never receives: English
  };
  for (const Case& c : cases) {
    std::vector<std::string> labels = load.book.textsFor(c.theme, c.lang).categoryLabels;
    // Fatal, so that a list that is too short is reported and not read past its end.
    ASSERT_LT(c.index, labels.size()) << c.theme << "." << c.lang;
    EXPECT_EQ(labels[c.index], c.expected) << c.theme << "." << c.lang;
  }
}

// Compares the two lists as JSON values, so length, order and text all have to agree. An edit to
// one of them must be repeated in the other.
TEST(ShippedDishTexts, ChineseAndSimplifiedChineseListsAreTheSame) {
  const nlohmann::json labels = shippedDocument().at("categoryLabels");
  for (const auto& [theme, names] : catalogueNames())
    EXPECT_EQ(labels.at(std::string(theme)).at("zh"), labels.at(std::string(theme)).at("zh-CN")) << theme;
}
