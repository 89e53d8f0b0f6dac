// Every format the readers take is held to the same nesting cap, JSON and its binary twin (CBOR)
// alike: a document nested deeper is refused in one line, however deep it goes, and never read
// by a recursion that could overflow the stack.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/files/json_document.h"

namespace {

using Json = nlohmann::json;

enum class Format { Json, Cbor };

// Arrays `depth` deep around a zero, in the format's bytes.
std::string nested(Format format, int depth) {
  if (format == Format::Json) return std::string(depth, '[') + "0" + std::string(depth, ']');
  return std::string(depth, '\x81') + '\x00';  // CBOR: an array of one item, `depth` times
}

pf::JsonDocument parse(Format format, std::string_view bytes, int maxDepth) {
  return format == Format::Json ? pf::parseJsonDocument(bytes, maxDepth)
                                : pf::parseCborDocument(bytes, maxDepth);
}

struct NestingCase {
  const char* what;
  Format format;
  int depth;
  bool isRead;
};

void PrintTo(const NestingCase& c, std::ostream* os) {
  *os << c.what;
}

class DocumentNesting : public testing::TestWithParam<NestingCase> {};

TEST_P(DocumentNesting, IsReadUpToTheCapAndRefusedInOneLineBeyondIt) {
  const NestingCase& c = GetParam();
  pf::JsonDocument doc = parse(c.format, nested(c.format, c.depth), 64);
  EXPECT_EQ(doc.isOk(), c.isRead) << doc.problem;
  if (c.isRead) {
    const Json* inner = &doc.value;
    for (int i = 0; i < c.depth; ++i) inner = &(*inner)[0];
    EXPECT_EQ(*inner, 0);
  } else {
    EXPECT_EQ(doc.fault, pf::JsonFault::TooDeep);
    EXPECT_NE(doc.problem.find("nested deeper than 64 levels"), std::string::npos) << doc.problem;
    EXPECT_EQ(doc.problem.find('\n'), std::string::npos);
  }
}

const NestingCase kNestingCases[] = {
    {"JsonAtTheCap", Format::Json, 64, true},        {"JsonOneDeeper", Format::Json, 65, false},
    {"Json300000Deep", Format::Json, 300000, false}, {"CborAtTheCap", Format::Cbor, 64, true},
    {"CborOneDeeper", Format::Cbor, 65, false},      {"Cbor300000Deep", Format::Cbor, 300000, false},
};
INSTANTIATE_TEST_SUITE_P(Formats, DocumentNesting, testing::ValuesIn(kNestingCases),
                         [](const testing::TestParamInfo<NestingCase>& c) { return c.param.what; });

// The binary twin reads back the very document its JSON holds, and its faults are one line each.
TEST(CborDocument, ReadsWhatItsJsonHoldsAndRefusesDamageInOneLine) {
  const Json doc = {{"format", "cooking-artwork"}, {"root", {{"children", {1, 2.5, "three", nullptr}}}}};
  const std::vector<uint8_t> cbor = Json::to_cbor(doc);
  const std::string bytes(cbor.begin(), cbor.end());
  pf::JsonDocument read = pf::parseCborDocument(bytes, 64);
  ASSERT_TRUE(read.isOk()) << read.problem;
  EXPECT_EQ(read.value, doc);
  for (const std::string& damaged :
       {std::string(), bytes.substr(0, bytes.size() / 2), bytes + '\x01', std::string("\xff\xff\xff")}) {
    pf::JsonDocument refused = pf::parseCborDocument(damaged, 64);
    EXPECT_FALSE(refused.isOk()) << damaged.size();
    EXPECT_FALSE(refused.problem.empty());
    EXPECT_EQ(refused.problem.find('\n'), std::string::npos) << refused.problem;
  }
}

}  // namespace
