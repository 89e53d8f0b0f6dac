#pragma once
// Where expat refused a drawing, told in the words of its markup ("ends inside the value of
// \"fill\" (truncated?)", "closes </svg> while <g> is open") for the faults drawings are likely to
// have.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// `code` is expat's XML_Error and `at` the byte where it stopped; `openElements` are the elements
// open there, outermost first, and `hasRoot` whether the root had started. "" when the fault is
// none of those this knows.
std::string describeXmlFault(std::string_view text, int code, size_t at,
                             const std::vector<std::string>& openElements, bool hasRoot);

// Text of the drawing as a fault shows it: on one line, at most `limit` bytes (then "...").
std::string excerpt(std::string_view text, size_t limit = 40);

}  // namespace pf
