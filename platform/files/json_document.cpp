/*
 * Turns JSON text or CBOR bytes into a JsonDocument, with the nesting capped and the parser's
 * exceptions turned into a fault and a problem line. Text is scanned for depth by firstTooDeep
 * before nlohmann parses it. CBOR has no brackets to scan for, so DepthCappedBuilder counts levels
 * during the parse and stops it. Faults go through failed, which starts a new document, so a
 * half-built value is not returned.
 */
#include "platform/files/json_document.h"

namespace pf {

namespace {

constexpr size_t kMaxProblemChars = 200;

// The byte at which arrays and objects first nest deeper than `maxDepth`, or npos. Brackets inside
// strings do not count; the parser finds every other fault.
size_t firstTooDeep(std::string_view text, int maxDepth) {
  // For "[[1]]" and a cap of 1, the second '[' brings depth to 2 and its index, 1, is returned.
  // Bracket kinds are not matched and depth may fall below zero; such text is left for the parser
  // to refuse.
  int depth = 0;
  bool isInString = false, isEscaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isInString) {
      // An escape covers just the next character, so a quote after one backslash stays in the
      // string, while a quote after two ends it.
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
  // Line breaks and other control characters become spaces to keep to one line. The cast matters
  // where char is signed: UTF-8 bytes from 0x80 up would be negative and be blanked too.
  for (char& c : message)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (message.size() > kMaxProblemChars) message = message.substr(0, kMaxProblemChars) + "...";
  return message;
}

std::string tooDeepProblem(int maxDepth, size_t at) {
  return "the document is nested deeper than " + std::to_string(maxDepth) + " levels (at byte " +
         std::to_string(at) + ")";
}

// nlohmann's DOM builder behind a count of the arrays and maps open: one more than the cap ends
// the read (its reader recurses once per level, so it never goes deeper than the cap).
class DepthCappedBuilder {
 public:
  using Json = nlohmann::json;
  DepthCappedBuilder(Json& root, int maxDepth) : dom_(root, false), maxDepth_(maxDepth) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& text) { return dom_.number_float(v, text); }
  bool string(Json::string_t& v) { return dom_.string(v); }
  bool binary(Json::binary_t& v) { return dom_.binary(v); }
  // enter runs first, so a map beyond the cap is never added to the DOM.
  bool start_object(std::size_t size) { return enter() && dom_.start_object(size); }
  bool key(Json::string_t& k) { return dom_.key(k); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t size) { return enter() && dom_.start_array(size); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  // Keeps the message and position for parseCborDocument instead of throwing; returning false ends
  // the read.
  bool parse_error(std::size_t position, const std::string&, const Json::exception& e) {
    errorAt_ = position;
    error_ = e.what();
    return false;
  }

  bool isTooDeep() const { return isTooDeep_; }
  const std::string& error() const { return error_; }
  std::size_t errorAt() const { return errorAt_; }

 private:
  // With a cap of 2, a third open level makes depth_ 3 and returns false, which tells the reader
  // to stop. depth_ is not set back then, so a builder serves one parse.
  bool enter() {
    if (++depth_ <= maxDepth_) return true;
    isTooDeep_ = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  const int maxDepth_;
  int depth_ = 0;
  bool isTooDeep_ = false;
  std::string error_;
  std::size_t errorAt_ = 0;
};

JsonDocument failed(JsonFault fault, std::string problem) {
  JsonDocument d;
  // Discarded is not the same as a JSON null, so a failure cannot be mistaken for a document that
  // is just null.
  d.value = nlohmann::json(nlohmann::json::value_t::discarded);
  d.fault = fault;
  d.problem = std::move(problem);
  return d;
}

}  // namespace

JsonDocument parseJsonDocument(std::string_view text, int maxDepth) {
  if (text.empty()) return failed(JsonFault::Empty, "the file is empty");
  // Runs first so that the parser only sees text within the cap; text both too deep and malformed
  // is therefore reported as TooDeep.
  if (size_t at = firstTooDeep(text, maxDepth); at != std::string_view::npos)
    return failed(JsonFault::TooDeep, tooDeepProblem(maxDepth, at));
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

JsonDocument parseCborDocument(std::string_view bytes, int maxDepth) {
  if (bytes.empty()) return failed(JsonFault::Empty, "the file is empty");
  JsonDocument d;
  // The builder writes into d.value as it parses, so d must outlive it and holds a partial value
  // until the parse succeeds.
  DepthCappedBuilder builder(d.value, maxDepth);
  bool isRead = false;
  try {
    isRead =
        nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &builder, nlohmann::json::input_format_t::cbor);
  } catch (const nlohmann::json::exception& e) {
    // A declared size beyond what a container can hold, for one.
    return failed(JsonFault::Malformed, withoutLibraryTag(e.what()));
  }
  // Asked before isRead: stopping at the cap also makes sax_parse return false, but parse_error is
  // not called then, so there would be no message to report.
  if (builder.isTooDeep())
    return failed(JsonFault::TooDeep,
                  "the document is nested deeper than " + std::to_string(maxDepth) + " levels");
  if (!isRead) {
    if (builder.errorAt() >= bytes.size())
      return failed(JsonFault::Truncated, "the file ends at byte " + std::to_string(bytes.size()) +
                                              " before the document is complete (truncated?)");
    return failed(JsonFault::Malformed, withoutLibraryTag(builder.error()));
  }
  return d;
}

}  // namespace pf
