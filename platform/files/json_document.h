#pragma once
// Parsing a JSON document read from outside (a package, a store, a text resource) with a cap on
// its nesting, so that no later step (reading, copying, writing it out) recurses without bound.
// Every fault of the parser, a number out of range included, becomes one line; nothing throws.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace pf {

enum class JsonFault { None, Empty, Truncated, Malformed, TooDeep };

struct JsonDocument {
  nlohmann::json value;  // discarded unless fault is None
  JsonFault fault = JsonFault::None;
  // One line: "the file is empty", "the file ends at byte 12 before the document is complete
  // (truncated?)", "parse error at line 1, column 3: ...", "the document is nested deeper than 64 levels
  // (at byte 70)".
  std::string problem;
  bool isOk() const { return fault == JsonFault::None; }
};

// `maxDepth` counts arrays and objects inside one another: [[1]] is 2 deep.
JsonDocument parseJsonDocument(std::string_view text, int maxDepth);

}  // namespace pf
