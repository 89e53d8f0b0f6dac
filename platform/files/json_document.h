#pragma once
// Parsing a document read from outside (a package, a store, a text resource, a package's binary
// twin) with a cap on its nesting, the same for every format, so that neither the reader nor any
// later step (reading, copying, writing it out) recurses without bound. Every fault of the parser,
// a number out of range included, becomes one line; nothing throws.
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
// The same document written as CBOR (what nlohmann's to_cbor makes), to the same cap: reading stops
// at the first array or map nested deeper, before the reader's recursion goes any further.
JsonDocument parseCborDocument(std::string_view bytes, int maxDepth);

}  // namespace pf
