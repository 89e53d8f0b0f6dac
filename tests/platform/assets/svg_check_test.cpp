/*
 * Runs a table of SVG texts through findSvgFault, which answers with a description of the fault,
 * or with an empty string for a drawing it accepts. Small builders make the texts that are too
 * long or too repetitive to write out, such as deep nesting and exact sizes. One parameterised
 * test judges all the cases, so a new case needs just a new row in the table.
 */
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
// GoogleTest picks this overload up when it prints a parameter, so a failing case is shown by its
// description instead of a dump of the object.
void PrintTo(const SvgCase& c, std::ostream* os) {
  *os << c.what;
}

// Leaves the root open, so each case decides how the document goes on and whether it is closed.
// The viewBox equals the one the test passes as the package's, which keeps a case built on this
// from failing for a viewBox mismatch.
const std::string kHead =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">";
const std::string kRect = "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#f00\"/>";

// A sound drawing with its rectangle inside `depth` elements in all (the <svg> root included).
std::string nestedGroups(int depth) {
  std::string svg = kHead;
  // Counting starts at 2 because the root and the rectangle are two of the levels. A depth of 64
  // gives 62 groups, and 62 + 2 = 64.
  for (int i = 2; i < depth; ++i) svg += "<g>";
  svg += kRect;
  for (int i = 2; i < depth; ++i) svg += "</g>";
  return svg + "</svg>";
}

// Each entity ten times the one before: "&lol9;" would be a thousand million "lol"s.
std::string billionLaughs() {
  std::string doctype = "<!DOCTYPE svg [<!ENTITY lol0 \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    doctype += "<!ENTITY lol" + std::to_string(i) + " \"";
    // Ten references to the entity before: lol1 stands for 10 copies of lol0, lol2 for 100, and so
    // on up to lol9.
    for (int k = 0; k < 10; ++k) doctype += "&lol" + std::to_string(i - 1) + ";";
    doctype += "\">";
  }
  return doctype + "]>" + kHead + "<text>&lol9;</text></svg>";
}

// A drawing of exactly `size` bytes, padded with spaces inside its root.
std::string drawingOfSize(size_t size) {
  const std::string tail = kRect + "</svg>";
  // The padding is whatever the head and tail leave over, so the sum is exactly `size`. The
  // subtraction is unsigned: `size` must not be smaller than head and tail together, or it wraps
  // round to a huge count.
  return kHead + std::string(size - kHead.size() - tail.size(), ' ') + tail;
}

class SvgCheck : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgCheck, FindsTheFault) {
  const SvgCase& c = GetParam();
  // The second argument is the viewBox the package declares for the drawing; the case with "0 0 20
  // 10" fails against it.
  const std::string fault = findSvgFault(c.svg, {0, 0, 10, 10});
  if (c.expectedFault.empty()) {
    EXPECT_EQ(fault, "") << c.what;
  } else {
    // Looks for a phrase inside the message, so the wording around it may change without breaking
    // the case.
    EXPECT_NE(fault.find(c.expectedFault), std::string::npos) << c.what << ": got \"" << fault << "\"";
    // A fault has to stay on one line even when it quotes the drawing. The malformed viewBox holds
    // a line break written as &#10;, and its expected phrase has a space there.
    EXPECT_EQ(fault.find('\n'), std::string::npos);
  }
}

// The caps are tested on both sides: exactly kMaxSvgDepth levels and kMaxSvgBytes bytes pass, one
// more fails. The expected phrases spell out 64 levels and 8 MiB, so check them when a cap
// changes. The rasteriser case is well-formed and has the right viewBox; its negative size is left
// for the rasteriser to refuse. The last argument builds each test's name from the case
// description, and GoogleTest needs those names to be distinct, so two rows must not share a
// description.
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
        SvgCase{"a malformed viewBox holding a line break",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0&#10;x\">" + kRect + "</svg>",
                "has a malformed viewBox \"0 x\""},
        SvgCase{"no viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\">" + kRect + "</svg>", "no viewBox"},
        SvgCase{"viewBox differs from the package's",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\">" + kRect + "</svg>",
                "viewBox [0, 0, 20, 10] where the package declares [0, 0, 10, 10]"},
        SvgCase{"mismatched end tag at the root", kHead + "</g>", "closes </g> while <svg> is open"},
        SvgCase{"end tag before any element", "</g>" + kHead + "</svg>", "closes </g> that was never opened"},
        SvgCase{"text after the root", kHead + "</svg>tail", "text outside"},
        SvgCase{"truncated inside a comment", kHead + "<!-- a", "ends inside a comment (truncated?)"},
        SvgCase{"truncated inside an end tag", kHead + "<g></g", "ends inside the end tag </g (truncated?)"},
        SvgCase{"a '<' that starts no element", kHead + "< rect/></svg>", "a '<' that starts no element"},
        SvgCase{"attribute without a value", kHead + "<rect x/></svg>",
                "attribute \"x\" without a value in <rect>"},
        SvgCase{"no space between attributes", kHead + "<rect x=\"0\"y=\"1\"/></svg>",
                "no space between attributes in <rect>"},
        SvgCase{"'<' inside a value", kHead + "<rect id=\"a<b\"/></svg>", "a '<' inside the value of \"id\""},
        SvgCase{"attribute twice", kHead + "<rect x=\"1\" x=\"2\"/></svg>",
                "attribute \"x\" twice in <rect>"},
        SvgCase{"'>' inside a quoted value", kHead + "<rect id='a>b' width=\"1\" height=\"1\"/></svg>", ""},
        SvgCase{"undeclared entity", kHead + "<g id=\"&nbsp;\"/></svg>", "undeclared entity &nbsp;"},
        SvgCase{"entities declared in a DOCTYPE (billion laughs)", billionLaughs(),
                "has a DOCTYPE declaration"},
        SvgCase{"a DOCTYPE naming an outside file",
                "<!DOCTYPE svg SYSTEM \"http://example.com/svg.dtd\">" + kHead + kRect + "</svg>",
                "has a DOCTYPE declaration"},
        SvgCase{"a DOCTYPE inside the root", kHead + "<!DOCTYPE svg>" + kRect + "</svg>",
                "declaration inside the document"},
        SvgCase{"bytes that are not UTF-8", kHead + "<g id=\"\xff\"/></svg>",
                "not well-formed XML at line 1, column"},
        SvgCase{"nested at the depth cap", nestedGroups(pf::kMaxSvgDepth), ""},
        SvgCase{"nested past the depth cap", nestedGroups(pf::kMaxSvgDepth + 1),
                "elements nested deeper than 64 levels"},
        SvgCase{"nested ten thousand deep", nestedGroups(10000), "elements nested deeper than 64 levels"},
        SvgCase{"at the size cap", drawingOfSize(pf::kMaxSvgBytes), ""},
        SvgCase{"past the size cap", drawingOfSize(pf::kMaxSvgBytes + 1), "larger than 8 MiB"},
        SvgCase{
            "rejected by the rasteriser",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-5\" height=\"-5\" viewBox=\"0 0 10 10\">" +
                kRect + "</svg>",
            "not accepted by the SVG rasteriser"}),
    [](const testing::TestParamInfo<SvgCase>& param) { return assets_test::testName(param.param.what); });

}  // namespace
