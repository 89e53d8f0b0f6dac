// Inputs that once crashed or hung the package reader (stack overflow on deep nesting, an exception
// nobody caught, float-to-int overflow), each now refused with the reader's one line; and the
// limits they run into, just inside and just past.
#include <gtest/gtest.h>

#include <functional>

#include "asset_test_support.h"
#include "platform/assets/package_reader.h"

using namespace assets_test;

namespace {

// Only a name for the messages: the bytes come from memory and no file is opened.
const std::string kLabel = "DATA/crash.pkg.json";

// One row of the table. The bytes come from a function, so a large document is built when its test
// runs, not while the table is being set up.
struct CrashInput {
  const char* what;
  std::function<std::string()> bytes;
  std::string fault;  // "" when the input is sound
};

// Gives root's first child a single glow in place of any filters it had, so a fault in the filters
// can come only from the glow passed in.
std::string withGlow(const Json& glow) {
  Json doc = dishPackage();
  doc["root"]["children"][0]["filters"] = Json::array({{{"glow", glow}}});
  return doc.dump();
}

// Edits the dumped text, not the Json, so the number reaches the reader exactly as spelled. It
// relies on the compact dump, which has no space after the colon, and changes the first match; if
// the fixture lost its "width":100, find would return npos and replace would throw.
std::string withLabelWidth(const std::string& width) {
  Json doc = dishPackage();
  std::string text = doc.dump();
  const std::string from = "\"width\":100";
  return text.replace(text.find(from), from.size(), "\"width\":" + width);
}

class PackageCrashInput : public testing::TestWithParam<CrashInput> {};

TEST_P(PackageCrashInput, IsReadOrRefusedInOneLine) {
  const CrashInput& c = GetParam();
  const pf::PackageReadResult result = pf::readPackage(c.bytes(), kLabel, pf::singleThreadReadOptions(false));
  if (c.fault.empty()) {
    EXPECT_TRUE(result.isOk()) << result.error;
    return;
  }
  ASSERT_FALSE(result.isOk()) << c.what;
  // Searching backwards from position 0 can match only at the very start, so the message must
  // begin with the label.
  EXPECT_EQ(result.error.rfind(kLabel + ": ", 0), 0u) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(c.fault), std::string::npos) << result.error;
}

// Limits are tried on both sides: 64 nested containers are read and 65 are refused, quality 15
// passes while 1e10 does not, and width 100000 passes while 1e300 does not. The inputs nested
// thousands deep run into the limit on document levels instead, so their message speaks of 144
// levels and not of 64.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PackageCrashInput,
    testing::Values(CrashInput{"containers nested ten thousand deep", [] { return nestedContainers(10000); },
                               "the document is nested deeper than 144 levels"},
                    CrashInput{"containers nested five thousand deep", [] { return nestedContainers(5000); },
                               "the document is nested deeper than 144 levels"},
                    CrashInput{"arrays nested thirty thousand deep in a member",
                               [] {
                                 // The brackets balance, 30000 opening and 30000 closing, so depth
                                 // is the only thing wrong with them. They sit in "name" and not
                                 // in a node, so the limit on nested nodes cannot be what stops
                                 // them.
                                 return R"({"format": "cooking-artwork", "version": 1, "name": )" +
                                        std::string(30000, '[') + std::string(30000, ']') + "}";
                               },
                               "the document is nested deeper than"},
                    CrashInput{"nodes just past the depth limit", [] { return nestedContainers(65); },
                               "nodes are nested deeper than 64 levels"},
                    CrashInput{"nodes at the depth limit", [] { return nestedContainers(64); }, ""},
                    CrashInput{"a number past double range",
                               [] {
                                 std::string text = dishPackage().dump();
                                 // The 6 is the length of "x":10, so just that member is replaced.
                                 // A double ends near 1.8e308, so 1e400 can be written only in the
                                 // text, not stored in the Json first.
                                 return text.replace(text.find("\"x\":10"), 6, "\"x\":1e400");
                               },
                               "not valid JSON: number overflow"},
                    CrashInput{
                        "a version past double range",
                        [] { return std::string(R"({"format": "cooking-artwork", "version": -1e999})"); },
                        "not valid JSON: number overflow"},
                    CrashInput{"glow of quality 1e10",
                               [] {
                                 // A whole number, but too large for a 32-bit int, so its range
                                 // has to be checked before it is converted.
                                 return withGlow({{"quality", 1e10}});
                               },
                               "\"quality\" should be a whole number from 1 to 15"},
                    CrashInput{"glow of negative quality",
                               [] {
                                 return withGlow({{"quality", -3}});
                               },
                               "\"quality\" should be a whole number from 1 to 15"},
                    CrashInput{"glow of fractional quality",
                               [] {
                                 // Lies between 1 and 15, so only the demand for a whole number
                                 // can refuse it.
                                 return withGlow({{"quality", 2.5}});
                               },
                               "\"quality\" should be a whole number from 1 to 15"},
                    CrashInput{"glow of the highest quality",
                               [] {
                                 // The upper end of the range is itself allowed.
                                 return withGlow({{"quality", 15}});
                               },
                               ""},
                    CrashInput{"glow blurred past its limit",
                               [] {
                                 // Unlike 1e400, this fits in a double and parses, so the refusal
                                 // has to come from the blur limit.
                                 return withGlow({{"blurX", 1e300}});
                               },
                               "\"blurX\" is above 255"},
                    CrashInput{"text field 1e300 wide", [] { return withLabelWidth("1e300"); },
                               "\"width\" is above 100000"},
                    CrashInput{"text field as wide as allowed", [] { return withLabelWidth("100000"); }, ""}),
    [](const testing::TestParamInfo<CrashInput>& param) { return testName(param.param.what); });

}  // namespace
