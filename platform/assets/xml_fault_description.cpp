/*
 * Turns expat's error code and stop position into a phrase about the markup standing there.
 * describeXmlFault picks by code; for expat's general errors misplacedMarkup looks back from the
 * stop for the markup at fault, and startTagFault reads a start tag again from its '<' to name the
 * attribute that breaks it. The scanners work on bytes and do not validate the whole document. An
 * empty result means that no phrase fits.
 */
#include "platform/assets/xml_fault_description.h"

#include <expat.h>

#include <algorithm>

namespace pf {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Bytes from 0x80 up belong to multi-byte UTF-8 characters; all of them are taken as name
// characters.
bool isNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The XML name at `pos` ("" when none starts there).
std::string_view nameAt(std::string_view text, size_t pos) {
  // `pos` may equal the text's size but not pass it, or substr throws.
  size_t end = pos;
  if (end < text.size() && isNameStart(text[end])) {
    while (end < text.size() && isNameChar(text[end])) ++end;
  }
  return text.substr(pos, end - pos);
}

std::string quoted(std::string_view name) {
  return "\"" + excerpt(name) + "\"";
}

std::string element(std::string_view name) {
  return "<" + excerpt(name) + ">";
}

// What is wrong in the start tag whose '<' is at `open`; "" when it is none of these.
std::string startTagFault(std::string_view text, size_t open) {
  const std::string_view tag = nameAt(text, open + 1);
  const std::string in = " in " + element(tag);
  size_t pos = open + 1 + tag.size();
  const auto skipSpace = [&] {
    const size_t before = pos;
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    return pos > before;
  };
  for (;;) {
    const bool spaced = skipSpace();
    if (pos >= text.size()) return "ends inside the tag <" + excerpt(tag) + " (truncated?)";
    if (text[pos] == '>' || text.substr(pos, 2) == "/>") return {};
    // Tested after the tag's end, since <g> needs no space before its '>'. In <g id="a"x="1"> the
    // second turn starts at x without a space and stops here.
    if (!spaced) return "has no space between attributes" + in;
    const std::string_view attribute = nameAt(text, pos);
    if (attribute.empty()) return "has a malformed attribute" + in;
    pos += attribute.size();
    skipSpace();
    if (pos >= text.size()) return "ends inside the tag <" + excerpt(tag) + " (truncated?)";
    if (text[pos] != '=') return "has attribute " + quoted(attribute) + " without a value" + in;
    ++pos;
    skipSpace();
    if (pos >= text.size()) return "ends inside the tag <" + excerpt(tag) + " (truncated?)";
    if (text[pos] != '"' && text[pos] != '\'') return "has an unquoted value for " + quoted(attribute) + in;
    // A value ends at the kind of quote that opened it, so the other kind may stand inside.
    const size_t end = text.find(text[pos], pos + 1);
    if (end == std::string_view::npos)
      return "ends inside the value of " + quoted(attribute) + " (truncated?)";
    // This also catches a forgotten closing quote: in <g id="a><path d="m"> the value of id runs
    // on to the quote after d= and takes in a '<'.
    if (text.substr(pos, end - pos).find('<') != std::string_view::npos)
      return "has a '<' inside the value of " + quoted(attribute);
    pos = end + 1;
  }
}

// The first entity reference in `from` that is not one of XML's own ("&nbsp;"). Expat points at
// the reference in text, and at its tag for one in an attribute.
std::string undeclaredReference(std::string_view from) {
  for (size_t amp = from.find('&'); amp != std::string_view::npos; amp = from.find('&', amp + 1)) {
    const std::string_view name = nameAt(from, amp + 1);
    // A numeric reference such as &#160; gives an empty name here, as '#' starts none, and is
    // passed over.
    if (name.empty() || name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos")
      continue;
    return "&" + excerpt(name) + ";";
  }
  return "";
}

// The name of the start tag whose '<' is the last one before `at`.
std::string_view openTagName(std::string_view text, size_t at) {
  const size_t open = text.rfind('<', at);
  return open == std::string_view::npos ? std::string_view() : nameAt(text, open + 1);
}

// Expat's "not well-formed" and "syntax error", explained from what stands where it stopped.
std::string misplacedMarkup(std::string_view text, size_t at, const std::vector<std::string>& openElements,
                            bool hasRoot) {
  // Expat stops at a stray '&' in the markup, and after the name that follows one in text or a
  // value when no ';' ends it.
  size_t reference = at;
  while (reference > 0 && (isNameChar(text[reference - 1]) || text[reference - 1] == '#')) --reference;
  // In "R&D x" a stop at the space, byte 3, walks back over D to 2 and finds the '&' at byte 1.
  // '#' is walked over too, so an unfinished &#12 is caught.
  if ((at < text.size() && text[at] == '&') || (reference > 0 && text[reference - 1] == '&'))
    return "has a '&' that starts no entity reference";
  if (!hasRoot) {
    // Text before the root: what stands between the last markup and where expat stopped.
    size_t from = 0;
    // The search starts one byte back, leaving out a '>' at the stop itself; at 0 there is nothing
    // before, and at - 1 would wrap round.
    if (const size_t end = at == 0 ? std::string_view::npos : text.rfind('>', at - 1);
        end != std::string_view::npos)
      from = end + 1;
    const std::string_view before = text.substr(from, at - std::min(at, from));
    const bool isTextAt = at < text.size() && !isSpace(text[at]) && text[at] != '<';
    // With a '<' in between, the stop lies in some markup, which is examined below instead.
    if (before.find('<') == std::string_view::npos &&
        (isTextAt || before.find_first_not_of(" \t\r\n") != std::string_view::npos))
      return "has text outside the <svg> element";
    if (text.substr(at).starts_with("<![CDATA[")) return "has character data outside the <svg> element";
  }
  // The markup expat stopped in; a '<' right where it stopped is one inside a value.
  const size_t open =
      at == 0 ? std::string_view::npos : text.rfind('<', at < text.size() && text[at] == '<' ? at - 1 : at);
  if (open == std::string_view::npos) return {};
  const std::string_view markup = text.substr(open);
  // XML gives declarations their place before the root, so there the position is not the fault and
  // no phrase is given.
  if (markup.starts_with("<!")) return hasRoot ? "has a declaration inside the document" : "";
  if (markup.starts_with("</")) {
    const std::string_view closed = nameAt(text, open + 2);
    if (!closed.empty() && openElements.empty())
      return "closes </" + excerpt(closed) + "> that was never opened";
    return "has a malformed end tag";
  }
  if (nameAt(text, open + 1).empty()) return "has a '<' that starts no element";
  // Read again from its '<', as the cause may lie before the spot where expat stopped.
  return startTagFault(text, open);
}

}  // namespace

// The limit counts bytes: with 40, a text of 40 passes whole, and one of 41 is cut to 40 and gains
// the dots. Tabs, line breaks and other control bytes become spaces to keep it on one line.
std::string excerpt(std::string_view text, size_t limit) {
  std::string shown(text.substr(0, limit));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return text.size() > limit ? shown + "..." : shown;
}

std::string describeXmlFault(std::string_view text, int code, size_t at,
                             const std::vector<std::string>& openElements, bool hasRoot) {
  // The min keeps substr from throwing when `at` lies past the text; `rest` is then empty.
  const std::string_view rest = text.substr(std::min(at, text.size()));
  switch (code) {
    case XML_ERROR_NO_ELEMENTS:
      // Expat gives this code both for a document without elements and for one that stops with
      // elements open. The innermost open one is named, so a text of just <svg><g> ends inside
      // <g>.
      if (!openElements.empty()) return "ends inside " + element(openElements.back()) + " (truncated?)";
      return "holds no <svg> element";
    case XML_ERROR_UNCLOSED_TOKEN:
      if (rest.starts_with("<!--")) return "ends inside a comment (truncated?)";
      if (rest.starts_with("<?")) return "ends inside a processing instruction (truncated?)";
      if (rest.starts_with("</"))
        return "ends inside the end tag </" + excerpt(nameAt(text, at + 2)) + " (truncated?)";
      if (rest.starts_with("<!")) return "ends inside a declaration (truncated?)";
      if (nameAt(text, at + 1).empty()) return "has a '<' that starts no element";
      if (std::string fault = startTagFault(text, at); !fault.empty()) return fault;
      break;
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      return "ends inside a CDATA section (truncated?)";
    case XML_ERROR_PARTIAL_CHAR:
      return "ends inside a character (truncated?)";
    case XML_ERROR_TAG_MISMATCH: {
      // The stop may be at the end tag's "</" or at its name; both lead to the same name.
      const std::string_view closed = nameAt(text, rest.starts_with("</") ? at + 2 : at);
      if (!openElements.empty())
        return "closes </" + excerpt(closed) + "> while " + element(openElements.back()) + " is open";
      break;
    }
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
      // Tested before the declaration, as <![CDATA[ also starts with <!.
      if (rest.starts_with("<![CDATA[")) return "has character data outside the <svg> element";
      if (rest.starts_with("<!")) return "has a declaration inside the document";
      if (rest.starts_with("<") && !nameAt(text, at + 1).empty()) return "has more than one root element";
      if (!rest.starts_with("<")) return "has text outside the <svg> element";
      break;
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
      // Here `at` is taken as the start of the repeated attribute's name, and the tag is found by
      // going back to the nearest '<'.
      return "has attribute " + quoted(nameAt(text, at)) + " twice in " + element(openTagName(text, at));
    case XML_ERROR_UNDEFINED_ENTITY:
      return "refers to an undeclared entity " + undeclaredReference(rest);
    case XML_ERROR_SYNTAX:
    case XML_ERROR_INVALID_TOKEN:
      if (std::string fault = misplacedMarkup(text, at, openElements, hasRoot); !fault.empty()) return fault;
      break;
    default:
      break;
  }
  return {};
}

}  // namespace pf
