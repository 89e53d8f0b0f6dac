/*
 * Gives the package reader sound and damaged documents and checks either the description it
 * returns or the wording of its error. Most damaged inputs are the fixture package with one
 * change, so the message can be tied to that change: it must be a single line that starts with the
 * file label, then names the place in the document where there is one, and then the fault. Further
 * tests cut the document at every length, check many drawings on several threads, and read from
 * disk.
 */
#include "platform/assets/package_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "asset_test_support.h"

using namespace assets_test;

namespace {

const std::string kLabel = "DATA/fixture.pkg.json";

struct DamageCase {
  const char* what;
  std::function<std::string()> bytes;
  // A path of names from the top down, such as root/zoomall/cake1. An entry that has no name to
  // give is shown by its index, as in root/zoomall/[1].
  std::string where;  // "" when the fault is not inside the document
  std::string fault;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.what;
}

// Each call starts from a new fixture document, so changes do not add up between cases. The change
// is made before dumping, so the text stays well-formed JSON and the fault lies in its content.
std::string withChange(const std::function<void(Json&)>& change) {
  Json doc = dishPackage();
  change(doc);
  return doc.dump();
}

// Returns a reference into doc, so edits through it change the document itself. It is valid only
// until root's children are resized or replaced.
Json& zoomall(Json& doc) {
  return doc["root"]["children"][0];
}

class DamagedPackage : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPackage, GivesOneLineNamingFileWhereAndFault) {
  const DamageCase& c = GetParam();
  // The default options include the rasteriser check, which the case of the SVG with a negative
  // size depends on.
  const pf::PackageReadResult result = pf::readPackage(c.bytes(), kLabel);
  ASSERT_FALSE(result.isOk()) << c.what;
  EXPECT_EQ(result.package, nullptr);
  const std::string& message = result.error;
  EXPECT_EQ(message.rfind(kLabel + ": ", 0), 0u) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  if (!c.where.empty()) {
    // The colons on both sides make this match the whole location: ": root/zoomall: " is not found
    // in a message about root/zoomall/cake1.
    EXPECT_NE(message.find(": " + c.where + ": "), std::string::npos) << message;
  }
  EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedPackage,
    testing::Values(
        DamageCase{"empty file", [] { return std::string(); }, "", "the file is empty"},
        DamageCase{"truncated",
                   [] {
                     // Half of a sound document is correct JSON up to the cut, so the message
                     // should speak of an incomplete document, unlike the case of the zip bytes
                     // below.
                     const std::string full = dishPackage().dump();
                     return full.substr(0, full.size() / 2);
                   },
                   "", "before the document is complete (truncated?)"},
        DamageCase{"not JSON", [] { return std::string("PK\x03\x04 zip bytes"); }, "", "not valid JSON"},
        DamageCase{"not an object", [] { return std::string("[1, 2]"); }, "top level", "not an object"},
        DamageCase{"another format", [] { return withChange([](Json& d) { d["format"] = "flash"; }); },
                   "top level", "not an artwork package (format \"flash\")"},
        DamageCase{"wrong version", [] { return withChange([](Json& d) { d["version"] = 2; }); }, "top level",
                   "format version 2; this build reads version 1"},
        DamageCase{"missing version", [] { return withChange([](Json& d) { d.erase("version"); }); },
                   "top level", "no whole-number \"version\""},
        DamageCase{"unknown node type",
                   [] { return withChange([](Json& d) { zoomall(d)["children"][0]["type"] = "shap"; }); },
                   "root/zoomall/cake1", "unknown node type \"shap\""},
        DamageCase{"node without type", [] { return withChange([](Json& d) { zoomall(d).erase("type"); }); },
                   "root/zoomall", "\"type\" is missing"},
        DamageCase{"number given as text",
                   [] { return withChange([](Json& d) { zoomall(d)["children"][1]["x"] = "ten"; }); },
                   "root/zoomall/cake2", "\"x\" should be a number, not a string"},
        DamageCase{"children not a list",
                   [] { return withChange([](Json& d) { zoomall(d)["children"] = 3; }); }, "root/zoomall",
                   "\"children\" should be an array"},
        DamageCase{"node that is not an object",
                   [] { return withChange([](Json& d) { zoomall(d)["children"][1] = "cake2"; }); },
                   "root/zoomall/[1]", "a node should be an object"},
        DamageCase{"shape showing a missing drawing",
                   [] { return withChange([](Json& d) { zoomall(d)["children"][0]["drawing"] = "nope"; }); },
                   "root/zoomall/cake1", "shows drawing \"nope\", which the package does not have"},
        DamageCase{"placement of a missing part",
                   [] {
                     return withChange(
                         [](Json& d) { d["root"]["children"][2]["frames"][1]["placements"][0]["part"] = 5; });
                   },
                   "root/blinker/frames/[1]", "names part 5 of a clip with 2 parts"},
        DamageCase{"placement just past the last part",
                   [] {
                     // Parts are numbered from 0, so a clip with 2 parts accepts 0 and 1, and 2 is
                     // the first number to be refused.
                     return withChange(
                         [](Json& d) { d["root"]["children"][2]["frames"][1]["placements"][0]["part"] = 2; });
                   },
                   "root/blinker/frames/[1]", "names part 2 of a clip with 2 parts"},
        DamageCase{"bad colour",
                   [] {
                     // Index 1 among the children of bottomBtn is the text field nameTF, which the
                     // expected location names.
                     return withChange(
                         [](Json& d) { d["symbols"]["bottomBtn"]["children"][1]["color"] = "red"; });
                   },
                   "symbols/bottomBtn/nameTF", "\"color\" should be a colour"},
        DamageCase{"unknown vertical alignment",
                   [] {
                     return withChange([](Json& d) {
                       d["symbols"]["bottomBtn"]["children"][1]["verticalAlign"] = "centre";
                     });
                   },
                   "symbols/bottomBtn/nameTF", "\"verticalAlign\" should be \"top\" or \"middle\""},
        DamageCase{"truncated SVG",
                   [] {
                     // Shortens only the SVG text. The JSON string around it is still closed
                     // properly, so the JSON parser sees nothing wrong and the cut has to be
                     // noticed when the drawing is read.
                     return withChange([](Json& d) {
                       std::string svg = d["drawings"]["dot"]["svg"];
                       d["drawings"]["dot"]["svg"] = svg.substr(0, svg.size() - 8);
                     });
                   },
                   "drawings/dot", "the SVG ends inside"},
        DamageCase{"SVG the rasteriser refuses",
                   [] {
                     // This is well-formed XML with a complete svg element, so the refusal is left
                     // to the rasteriser, which does not accept the negative size.
                     return withChange([](Json& d) {
                       d["drawings"]["dot"]["svg"] =
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-1\" height=\"-1\" viewBox=\"0 "
                           "0 10 10\"/>";
                     });
                   },
                   "drawings/dot", "not accepted by the SVG rasteriser"},
        DamageCase{"drawing without svg",
                   [] { return withChange([](Json& d) { d["drawings"]["dot"].erase("svg"); }); },
                   "drawings/dot", "\"svg\" is missing"}),
    [](const testing::TestParamInfo<DamageCase>& param) { return testName(param.param.what); });

TEST(PackageReader, EveryTruncationOfAFileFailsCleanly) {
  const std::string full = dishPackage().dump();
  // Shows that the whole document is sound, so the failures in the loop below can be put down to
  // the cut alone.
  ASSERT_TRUE(pf::readPackage(full, kLabel).isOk());
  pf::PackageReadOptions structureOnly;
  // The loop reads the document once for each length, so leaving out the raster check keeps it to
  // the parsing and structure checks that a truncation has to fail.
  structureOnly.isRasterCheckOn = false;
  // Runs from 0, the empty file, to one byte short of the whole, where only the final closing
  // brace is missing.
  for (size_t length = 0; length < full.size(); ++length) {
    // Passes a view into full, so no copy is made for each length.
    const auto result = pf::readPackage(std::string_view(full).substr(0, length), kLabel, structureOnly);
    ASSERT_FALSE(result.isOk()) << "length " << length;
    ASSERT_EQ(result.error.rfind(kLabel, 0), 0u);
  }
}

TEST(PackageReader, NamesTheOneBadDrawingAmongManyCheckedInParallel) {
  Json doc = dishPackage();
  // Adding 100 keeps the numbers at three digits, extra100 to extra159, so the names sort in the
  // order they were made. The one damaged below, extra137, is the drawing made at i = 37.
  for (int i = 0; i < 60; ++i) doc["drawings"]["extra" + std::to_string(100 + i)] = drawing(20);
  doc["drawings"]["extra137"]["svg"] =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-1\" height=\"-1\" viewBox=\"0 0 20 20\"/>";
  pf::PackageReadOptions options;
  // With four threads the checks can finish in any order, yet the message must still name the one
  // drawing that is bad.
  options.rasterThreads = 4;
  const auto result = pf::readPackage(doc.dump(), kLabel, options);
  EXPECT_EQ(
      result.error.rfind(kLabel + ": drawings/extra137: the SVG is not accepted by the SVG rasteriser", 0),
      0u)
      << result.error;
}

TEST(PackageReader, ReadsDrawingsNodesSymbolsAndSharesDrawings) {
  const auto result = pf::readPackage(dishPackage().dump(), kLabel);
  ASSERT_TRUE(result.isOk()) << result.error;
  const pf::PackageDescription& p = *result.package;
  EXPECT_EQ(p.name, "fixture");
  EXPECT_EQ(p.fileLabel, kLabel);
  ASSERT_EQ(p.drawings.size(), 2u);
  EXPECT_EQ(p.drawings.at("square")->bounds().width, 100);
  ASSERT_TRUE(p.root);
  EXPECT_EQ(p.root->type, pf::NodeType::Clip);
  const pf::NodeTemplate& zoom = p.root->children.at(0);
  EXPECT_EQ(zoom.name, "zoomall");
  // Both variants show the one drawing object: the drawing is shared, not copied.
  EXPECT_EQ(zoom.children.at(0).drawing, zoom.children.at(1).drawing);
  // Compares pointers, so an equal copy of the drawing would not pass.
  EXPECT_EQ(zoom.children.at(0).drawing, p.drawings.at("square"));
  EXPECT_FALSE(zoom.children.at(1).isVisible);
  // Symbols are kept apart from the root's tree and are found by their name.
  ASSERT_EQ(p.symbols.count("bottomBtn"), 1u);
  EXPECT_EQ(p.nodeCount, 9u + 3u);
}

TEST(PackageReader, ReadsAFileWithSpacesInItsName) {
  TempAssetsDir dir;
  dir.writePackage("DATA/pancake Final", dishPackage());
  // The first argument locates the file on disk and the second is the label for messages. The
  // space in the name is passed as it stands, without escaping.
  const auto result =
      pf::readPackageFile(dir.path() / "DATA/pancake Final.pkg.json", "DATA/pancake Final.pkg.json");
  EXPECT_TRUE(result.isOk()) << result.error;
  // A file that cannot be opened comes back as an error in the result, in the same way as a
  // damaged document, so callers have one place to look.
  const auto missing = pf::readPackageFile(dir.path() / "DATA/none.pkg.json", "DATA/none.pkg.json");
  EXPECT_NE(missing.error.find("DATA/none.pkg.json: cannot open"), std::string::npos) << missing.error;
}

}  // namespace
