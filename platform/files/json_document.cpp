#include "platform/files/json_document.h"

namespace pf {

namespace {

constexpr size_t kMaxProblemChars = 200;

// The byte at which arrays and objects first nest deeper than `maxDepth`, or npos. Brackets inside
// strings do not count; the parser finds every other fault.
size_t firstTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool isInString = false, isEscaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isInString) {
      if (isEscaped)
        isEscaped = false;
      else if (c == '\\')
        isEscaped = true;
      else if (c == '"')
        isInString = false;
    } else if (c == '"') {
      isInString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// nlohmann's message without its "[json.exception...] " tag, cut to one short line.
std::string withoutLibraryTag(std::string message) {
  if (message.starts_with('[')) {
    size_t end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  for (char& c : message)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (message.size() > kMaxProblemChars) message = message.substr(0, kMaxProblemChars) + "...";
  return message;
}

JsonDocument failed(JsonFault fault, std::string problem) {
  JsonDocument d;
  d.value = nlohmann::json(nlohmann::json::value_t::discarded);
  d.fault = fault;
  d.problem = std::move(problem);
  return d;
}

}  // namespace

JsonDocument parseJsonDocument(std::string_view text, int maxDepth) {
  if (text.empty()) return failed(JsonFault::Empty, "the file is empty");
  if (size_t at = firstTooDeep(text, maxDepth); at != std::string_view::npos)
    return failed(JsonFault::TooDeep, "the document is nested deeper than " + std::to_string(maxDepth) +
                                          " levels (at byte " + std::to_string(at) + ")");
  JsonDocument d;
  try {
    d.value = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    if (e.byte >= text.size())
      return failed(JsonFault::Truncated, "the file ends at byte " + std::to_string(text.size()) +
                                              " before the document is complete (truncated?)");
    return failed(JsonFault::Malformed, withoutLibraryTag(e.what()));
  } catch (const nlohmann::json::exception& e) {
    // A number beyond the range of a double, for one.
    return failed(JsonFault::Malformed, withoutLibraryTag(e.what()));
  }
  return d;
}

}  // namespace pf
