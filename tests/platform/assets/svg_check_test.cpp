#include "platform/assets/svg_check.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"

using pf::findSvgFault;

namespace {

struct SvgCase {
  const char* what;
  std::string svg;
  std::string expectedFault;  // a phrase of the fault; "" for a sound drawing
};
void PrintTo(const SvgCase& c, std::ostream* os) {
  *os << c.what;
}

const std::string kHead =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">";
const std::string kRect = "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#f00\"/>";

class SvgCheck : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgCheck, FindsTheFault) {
  const SvgCase& c = GetParam();
  const std::string fault = findSvgFault(c.svg, {0, 0, 10, 10});
  if (c.expectedFault.empty()) {
    EXPECT_EQ(fault, "") << c.what;
  } else {
    EXPECT_NE(fault.find(c.expectedFault), std::string::npos) << c.what << ": got \"" << fault << "\"";
    EXPECT_EQ(fault.find('\n'), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, SvgCheck,
    testing::Values(
        SvgCase{"sound", kHead + kRect + "</svg>", ""},
        SvgCase{"with prolog, comment and nested groups",
                "<?xml version=\"1.0\"?>\n<!-- art -->" + kHead + "<g transform='translate(1 1)'><g>" +
                    kRect + "</g></g></svg>\n",
                ""},
        SvgCase{"empty", "", "no <svg> element"},
        SvgCase{"truncated inside an element", kHead + "<g>" + kRect, "ends inside <g> (truncated?)"},
        SvgCase{"truncated inside a tag", kHead + "<rect x=\"0\" y=", "truncated?"},
        SvgCase{"truncated inside a value", kHead + "<rect fill=\"#f0", "ends inside the value of \"fill\""},
        SvgCase{"mismatched end tag", kHead + "<g>" + kRect + "</svg></g>",
                "closes </svg> while <g> is open"},
        SvgCase{"not svg at all", "<html><body/></html>", "<html> as its root instead of <svg>"},
        SvgCase{"text outside", "hello" + kHead + "</svg>", "text outside"},
        SvgCase{"two roots", kHead + "</svg>" + kHead + "</svg>", "more than one root"},
        SvgCase{"unquoted attribute", kHead + "<rect x=0/></svg>", "unquoted value for \"x\""},
        SvgCase{"no viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\">" + kRect + "</svg>", "no viewBox"},
        SvgCase{"viewBox differs from the package's",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\">" + kRect + "</svg>",
                "viewBox [0, 0, 20, 10] where the package declares [0, 0, 10, 10]"},
        SvgCase{
            "rejected by the rasteriser",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-5\" height=\"-5\" viewBox=\"0 0 10 10\">" +
                kRect + "</svg>",
            "not accepted by the SVG rasteriser"}),
    [](const testing::TestParamInfo<SvgCase>& param) { return assets_test::testName(param.param.what); });

}  // namespace
