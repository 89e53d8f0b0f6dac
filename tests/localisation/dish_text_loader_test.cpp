// A missing or damaged translation resource gives a clear one-line report per fault, and the dish
// screens still get a complete set of texts: English wherever the resource failed.
#include "localisation/dish_text_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "catalogue/dish_catalogue.h"
#include "localisation/catalogue_names.h"
#include "localisation/language.h"
#include "platform/files/asset_source.h"
#include "support/temp_folder.h"

using namespace app;
using nlohmann::json;

namespace {

// The copy in the source tree. The tests take it as their starting point and make their changes to
// a parsed copy in memory, so this file is only read.
const std::filesystem::path kShippedFile =
    std::filesystem::path(COOKING_SOURCE_DIR) / "assets" / "text" / "category_labels.json";

// Reads and parses the file anew on each call, so what one case damages cannot reach the next. A
// file that cannot be opened or parsed makes json::parse throw, which fails the calling test.
json shippedDocument() {
  std::ifstream in(kShippedFile);
  return json::parse(in);
}

// True if at least one report contains `part`; an empty list gives false. It doesn't notice extra
// reports, so callers check the count as well.
bool mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const std::string& p : problems)
    if (p.find(part) != std::string::npos) return true;
  return false;
}

// Every theme and language still has one non-empty label per category.
void expectCompleteBook(const DishTextBook& book) {
  for (const auto& [theme, names] : catalogueNames())
    for (std::string_view lang : kLanguageCodes) {
      auto texts = book.textsFor(theme, lang);
      // ASSERT leaves only this helper, not the test that called it: the remaining themes go
      // unchecked, but the caller carries on.
      ASSERT_EQ(texts.categoryLabels.size(), names.size()) << theme << lang;
      for (const std::string& label : texts.categoryLabels) EXPECT_FALSE(label.empty());
      // Stacking texts must be there for a stacking theme and absent for any other, whatever the
      // language.
      EXPECT_EQ(texts.stacking.has_value(), app::isStackingTheme(theme));
    }
}

// Each report has to stay on one line, even where it passes on a JSON parser's message.
void expectOneLineEach(const std::vector<std::string>& problems) {
  for (const std::string& p : problems) EXPECT_EQ(p.find('\n'), std::string::npos) << p;
}

}  // namespace

// Faults of the whole document: nothing in it can be used, so one report stands for all of it and
// no theme or language keeps a translation.
TEST(DishTextLoader, UnreadableDocumentsFallBackToEnglishEverywhere) {
  struct Case {
    std::string name, document, problem;
  };
  // `problem` is the text right after "labels.json: ". The number 1e400 is valid JSON grammar but
  // exceeds the largest double, about 1.8e308, so it fails as an overflow.
  const Case cases[] = {
      {"empty", "", "is not valid JSON"},
      {"truncated", R"({"formatVersion": 1, "categoryLabels": {"burgerThumb": [)", "is not valid JSON"},
      {"not an object", "[1, 2]", "does not hold a JSON object"},
      {"other format", R"({"formatVersion": 2})", "has \"formatVersion\" 2, this app reads 1"},
      {"no format", R"({"categoryLabels": {}})", "has no \"formatVersion\""},
      // These once crashed the worker that reads the resource, or ended it without a word.
      {"format version nested thirty thousand deep",
       R"({"formatVersion": )" + std::string(30000, '[') + std::string(30000, ']') + "}",
       "is not valid JSON (the document is nested deeper than 16 levels"},
      {"format version past double range", R"({"formatVersion": 1e400})",
       "is not valid JSON (number overflow"},
      {"label past double range",
       R"({"formatVersion": 1, "categoryLabels": {"burgerThumb": {"fr": [-1e400]}}})",
       "is not valid JSON (number overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DishTextLoad load = parseDishTexts(c.document, "labels.json");
    // ASSERT rather than EXPECT, because problems[0] is read below.
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_TRUE(mentions(load.problems, "labels.json: " + c.problem)) << load.problems[0];
    expectOneLineEach(load.problems);
    expectCompleteBook(load.book);
    EXPECT_EQ(load.book.textsFor("pizzaThumb", "fr").categoryLabels,
              app::findTheme("pizzaThumb")->englishCategoryNames());
    EXPECT_EQ(load.book.textsFor("sandwichThumb", "fr").stacking, englishStackingTexts());
  }
}

TEST(DishTextLoader, AFaultyEntryFallsBackAloneAndIsNamed) {
  struct Case {
    std::string name;
    // Edits the parsed document in place. Operator[] on a non-const json adds a key that is
    // missing, so a misspelt key here would create an entry instead of damaging one.
    std::function<void(json&)> damage;
    std::string problem;
    std::string theme, lang;  // the entry that shows English now
  };
  // Reports count labels from 1: damage at index 2 is named "label 3". Erasing one of pizzaThumb's
  // ten labels gives "9 labels for 10 categories", and a label of a single space counts as empty.
  // Where a whole dish is missing, one language stands for them all.
  const Case cases[] = {
      {"short list", [](json& d) { d["categoryLabels"]["pizzaThumb"]["fr"].erase(0); },
       "categoryLabels.pizzaThumb.fr has 9 labels for 10 categories", "pizzaThumb", "fr"},
      {"long list", [](json& d) { d["categoryLabels"]["donutThumb"]["ja"].push_back("x"); },
       "categoryLabels.donutThumb.ja has 5 labels for 4 categories", "donutThumb", "ja"},
      {"blank label", [](json& d) { d["categoryLabels"]["cakeThumb"]["de"][2] = " "; },
       "categoryLabels.cakeThumb.de label 3 (for \"Middle Layer\") is empty", "cakeThumb", "de"},
      {"number label", [](json& d) { d["categoryLabels"]["cakeThumb"]["it"][0] = 7; },
       "categoryLabels.cakeThumb.it label 1", "cakeThumb", "it"},
      {"missing language", [](json& d) { d["categoryLabels"]["cake1Thumb"].erase("sv"); },
       "categoryLabels.cake1Thumb.sv is missing", "cake1Thumb", "sv"},
      {"missing dish", [](json& d) { d["categoryLabels"].erase("iceCream2Thumb"); },
       "categoryLabels.iceCream2Thumb is missing", "iceCream2Thumb", "nl"},
      {"changed English", [](json& d) { d["categoryLabels"]["sandwichThumb"]["en"][2] = "Veggies 1"; },
       "categoryLabels.sandwichThumb.en differs from the category names", "sandwichThumb", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json document = shippedDocument();
    c.damage(document);
    // Dumped back to text so that the damage passes through the same parsing as a real resource.
    DishTextLoad load = parseDishTexts(document.dump(), "labels.json");
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_TRUE(mentions(load.problems, c.problem)) << load.problems[0];
    expectCompleteBook(load.book);
    // The entry falls back as a whole: one bad label turns the entire list for that theme and
    // language into English.
    EXPECT_EQ(load.book.textsFor(c.theme, c.lang).categoryLabels,
              app::findTheme(c.theme)->englishCategoryNames());
    // The rest of the resource is still used.
    EXPECT_EQ(load.book.textsFor("burgerThumb", "de").categoryLabels[1], "Pastetchen");
  }
}

TEST(DishTextLoader, StackingTextFaultsFallBackTextByText) {
  json document = shippedDocument();
  document["stackingTexts"]["de"].erase("clearAll");
  // Copied after clearAll was erased, so "pl" lacks it too. The total of four reports shows that
  // an unknown language is named once and its contents are not reported on.
  document["stackingTexts"]["pl"] = document["stackingTexts"]["de"];
  // Even an empty object is reported, since the dish itself has no stacking texts to override.
  document["stackingOverrides"]["pizzaThumb"] = json::object();
  document["stackingOverrides"]["sandwichThumb"]["fr"]["baseFirst"] = "";
  DishTextLoad load = parseDishTexts(document.dump(), "labels.json");

  EXPECT_EQ(load.problems.size(), 4u);
  EXPECT_TRUE(mentions(load.problems, "stackingTexts.de.clearAll is missing"));
  EXPECT_TRUE(mentions(load.problems, "stackingTexts.pl is not a known language code"));
  EXPECT_TRUE(mentions(load.problems, "stackingOverrides.pizzaThumb is not a known stacking dish"));
  EXPECT_TRUE(mentions(load.problems, "stackingOverrides.sandwichThumb.fr.baseFirst is empty"));
  // Only the erased text turns English; its German neighbour clearLast stays. An emptied override,
  // in contrast, still leaves a French text for sandwichThumb.
  auto german = load.book.textsFor("burgerThumb", "de").stacking;
  EXPECT_EQ(german->clearAll, "Clear All");
  EXPECT_EQ(german->clearLast, "Reinigen Sie zuletzt");
  EXPECT_EQ(load.book.textsFor("sandwichThumb", "fr").stacking->baseFirst, "D'abord sélectionner base pain");
}

TEST(DishTextLoader, FilesThatCannotBeUsedAreReportedNotRead) {
  // A folder of this run's own: test runs of other builds may be going on at the same time.
  test_support::TempFolder folder("dish-text-loader");
  // `what` also names the case's own subfolder, so the file, folder or FIFO one case leaves behind
  // is not in the way of the next.
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
    std::string problem;
  };
  const Case cases[] = {
      {"absent", [](const std::filesystem::path&) {}, "cannot be read"},
      {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directories(file); },
       "cannot be read"},
      {"oversized",
       [](const std::filesystem::path& file) {
         // One byte over the limit: 1048576 + 1 gives the 1048577 in the expected report, so
         // changing the constant means changing that text. The temporary stream closes at the end
         // of the statement, before the loader looks at the file.
         std::ofstream(file, std::ios::binary) << std::string(kMaxDishTextFileBytes + 1, ' ');
       },
       "is 1048577 bytes, more than"},
      // once blocked the start-up for ever
      {"fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       "cannot be read"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path installed = folder / c.what;
    const std::filesystem::path file = installed / kDishTextFile;
    // Makes only the parent, so that `make` decides what stands at the file's own path, or leaves
    // it absent.
    std::filesystem::create_directories(file.parent_path());
    c.make(file);
    DishTextLoad load = loadDishTexts(*pf::assetFolder(installed));
    ASSERT_EQ(load.problems.size(), 1u) << c.what;
    // Loaded from a folder, the report names the file by its full path.
    EXPECT_TRUE(mentions(load.problems, file.string() + ": " + c.problem)) << load.problems[0];
    expectCompleteBook(load.book);
  }
}

// Two valid resources are laid out, and only the one under text/ carries a marked label, so the
// label that comes back tells which was read.
TEST(DishTextLoader, TheInstalledResourceIsTheOneUnderText) {
  test_support::TempFolder folder("dish-text-installed");
  json document = shippedDocument();
  document["categoryLabels"]["burgerThumb"]["de"][1] = "Unter text/";
  folder.write("text/category_labels.json", document.dump());
  folder.write("category_labels.json", shippedDocument().dump());
  DishTextLoad load = loadDishTexts(*pf::assetFolder(folder.path()));
  EXPECT_TRUE(load.problems.empty()) << (load.problems.empty() ? "" : load.problems.front());
  EXPECT_EQ(load.book.textsFor("burgerThumb", "de").categoryLabels.at(1), "Unter text/");
}
