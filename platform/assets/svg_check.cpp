/*
 * Returns the first reason found why a drawing cannot be shown, as a phrase, or an empty string. A
 * scanner walks the text once, keeping a stack of open tags and a view of the root's attributes;
 * the viewBox is then taken from those attributes, parsed and compared with the declared one. Only
 * a document that passes goes on to SDL_image, for a trial raster of 8 by 8 pixels. The batch
 * function runs just that trial, sharing the drawings among threads through one atomic counter.
 */
#include "platform/assets/svg_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/runtime/thread_exit.h"

namespace pf {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Bytes from 0x80 up belong to UTF-8 sequences, so non-ASCII letters pass without decoding. The
// cast is needed where char is signed, since those bytes are negative there.
bool isNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A forward-only reader over the document that knows only as much XML as drawings use.
class XmlScanner {
 public:
  explicit XmlScanner(std::string_view text) : text_(text) {}

  // Fills `fault` on the first problem; on success `rootAttributes` holds the <svg> start tag's.
  std::string scan() {
    // Each step moves pos_ forward or returns a fault, so the loop must end.
    while (pos_ < text_.size()) {
      std::string fault = text_[pos_] == '<' ? markup() : characterData();
      if (!fault.empty()) return fault;
    }
    // Text cut off after <svg><g> has a root but also an open tag, and is reported as ending
    // inside <g>. The next check catches empty input and files of comments only.
    if (!open_.empty()) return "ends inside <" + std::string(open_.back()) + "> (truncated?)";
    if (!hasRoot_) return "holds no <svg> element";
    return {};
  }

  std::string_view rootAttributes() const { return rootAttributes_; }

 private:
  bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

  std::string skipPast(std::string_view terminator, const char* what) {
    size_t end = text_.find(terminator, pos_);
    if (end == std::string_view::npos) return std::string("ends inside ") + what + " (truncated?)";
    pos_ = end + terminator.size();
    return {};
  }

  std::string characterData() {
    size_t end = text_.find('<', pos_);
    if (end == std::string_view::npos) end = text_.size();
    if (open_.empty()) {
      for (size_t i = pos_; i < end; ++i)
        if (!isSpace(text_[i])) return "has text outside the <svg> element";
    }
    pos_ = end;
    return {};
  }

  // Returns an empty view and leaves pos_ alone when no name starts here; the callers test for
  // that and report it.
  std::string_view name() {
    size_t start = pos_;
    if (pos_ < text_.size() && isNameStart(text_[pos_])) {
      while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  void skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
  }

  std::string markup() {
    // The longer prefixes come first: comments and CDATA also begin with "<!", and the test for
    // that would end them at the first '>'.
    if (startsWith("<!--")) return skipPast("-->", "a comment");
    if (startsWith("<![CDATA[")) {
      if (open_.empty()) return "has character data outside the <svg> element";
      return skipPast("]]>", "a CDATA section");
    }
    if (startsWith("<?")) return skipPast("?>", "a processing instruction");
    if (startsWith("<!")) {
      // hasRoot_ is set when the root's start tag has been read, so a DOCTYPE passes before <svg>
      // and is refused after that.
      if (hasRoot_) return "has a declaration inside the document";
      return skipPast(">", "a declaration");
    }
    if (startsWith("</")) return endTag();
    return startTag();
  }

  std::string endTag() {
    pos_ += 2;
    std::string_view tag = name();
    skipSpace();
    if (pos_ >= text_.size()) return "ends inside the end tag </" + std::string(tag) + " (truncated?)";
    if (tag.empty() || text_[pos_] != '>') return "has a malformed end tag";
    ++pos_;
    if (open_.empty()) return "closes </" + std::string(tag) + "> that was never opened";
    // Elements must close in reverse order: in <svg><g></svg> the top of the stack is still g when
    // svg closes.
    if (open_.back() != tag)
      return "closes </" + std::string(tag) + "> while <" + std::string(open_.back()) + "> is open";
    open_.pop_back();
    return {};
  }

  std::string startTag() {
    ++pos_;
    std::string_view tag = name();
    if (tag.empty()) return "has a '<' that starts no element";
    const bool isRoot = open_.empty();
    // An empty stack means a top-level element, so <svg/><svg/> fails here on the second one.
    if (isRoot && hasRoot_) return "has more than one root element";
    if (isRoot && tag != "svg") return "has <" + std::string(tag) + "> as its root instead of <svg>";
    const size_t attributesStart = pos_;
    for (;;) {
      // Compared with pos_ after the skip: in <g a="1"b="2"> nothing separates the closing quote
      // from b, both positions are equal, and the tag is refused.
      const size_t beforeSpace = pos_;
      skipSpace();
      if (pos_ >= text_.size()) return "ends inside the tag <" + std::string(tag) + " (truncated?)";
      const char c = text_[pos_];
      if (c == '>' || (c == '/' && startsWith("/>"))) {
        if (isRoot) {
          hasRoot_ = true;
          rootAttributes_ = text_.substr(attributesStart, pos_ - attributesStart);
        }
        const bool isEmptyElement = c == '/';
        pos_ += isEmptyElement ? 2 : 1;
        // A self-closing tag has no end tag to pop it, so it is never pushed.
        if (!isEmptyElement) open_.push_back(tag);
        return {};
      }
      if (pos_ == beforeSpace) return "has no space between attributes in <" + std::string(tag) + ">";
      std::string_view attribute = name();
      if (attribute.empty()) return "has a malformed attribute in <" + std::string(tag) + ">";
      skipSpace();
      if (pos_ >= text_.size()) return "ends inside the tag <" + std::string(tag) + " (truncated?)";
      if (text_[pos_] != '=')
        return "has attribute \"" + std::string(attribute) + "\" without a value in <" + std::string(tag) +
               ">";
      ++pos_;
      skipSpace();
      if (pos_ >= text_.size()) return "ends inside the tag <" + std::string(tag) + " (truncated?)";
      if (text_[pos_] != '"' && text_[pos_] != '\'')
        return "has an unquoted value for \"" + std::string(attribute) + "\" in <" + std::string(tag) + ">";
      const char quote = text_[pos_++];
      const size_t end = text_.find(quote, pos_);
      if (end == std::string_view::npos)
        return "ends inside the value of \"" + std::string(attribute) + "\" (truncated?)";
      // XML forbids a raw '<' in a value. This also catches many missing closing quotes, where the
      // search has run on to a quote in a later tag.
      if (text_.substr(pos_, end - pos_).find('<') != std::string_view::npos)
        return "has a '<' inside the value of \"" + std::string(attribute) + "\"";
      pos_ = end + 1;
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  // Names of the elements not yet closed, innermost last. They are views into text_, so the
  // document must outlive the scanner.
  std::vector<std::string_view> open_;
  bool hasRoot_ = false;
  std::string_view rootAttributes_;
};

// Finds the value of `attribute` among a start tag's attributes.
bool findAttribute(std::string_view attributes, std::string_view attribute, std::string_view& value) {
  size_t pos = 0;
  while ((pos = attributes.find(attribute, pos)) != std::string_view::npos) {
    // Rejects the tail of a longer name: in my-viewBox="..." the match follows a '-', so the
    // search goes on. A longer name such as viewBoxes fails the '=' test below instead.
    const bool isWholeName = (pos == 0 || isSpace(attributes[pos - 1]));
    size_t after = pos + attribute.size();
    while (after < attributes.size() && isSpace(attributes[after])) ++after;
    if (isWholeName && after < attributes.size() && attributes[after] == '=') {
      ++after;
      while (after < attributes.size() && isSpace(attributes[after])) ++after;
      if (after >= attributes.size()) return false;
      const char quote = attributes[after];
      const size_t end = attributes.find(quote, after + 1);
      if (end == std::string_view::npos) return false;
      value = attributes.substr(after + 1, end - after - 1);
      return true;
    }
    pos = after;
  }
  return false;
}

// Takes exactly four numbers parted by white space or commas: "0,0 550 400" gives 0, 0, 550 and
// 400. With fewer, from_chars fails; a fifth number or a trailing unit fails the final length
// test.
bool parseViewBox(std::string_view text, std::array<double, 4>& out) {
  size_t pos = 0;
  for (double& v : out) {
    while (pos < text.size() && (isSpace(text[pos]) || text[pos] == ',')) ++pos;
    auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), v);
    if (ec != std::errc()) return false;
    pos = static_cast<size_t>(end - text.data());
  }
  while (pos < text.size() && isSpace(text[pos])) ++pos;
  return pos == text.size();
}

std::string describe(const Rect& r) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "[%g, %g, %g, %g]", r.x, r.y, r.width, r.height);
  return buffer;
}

}  // namespace

std::string findSvgStructureFault(std::string_view svg, const Rect& declaredViewBox) {
  XmlScanner scanner(svg);
  if (std::string fault = scanner.scan(); !fault.empty()) return fault;
  std::string_view viewBoxText;
  if (!findAttribute(scanner.rootAttributes(), "viewBox", viewBoxText))
    return "has no viewBox on its <svg> element";
  std::array<double, 4> v{};
  if (!parseViewBox(viewBoxText, v)) return "has a malformed viewBox \"" + std::string(viewBoxText) + "\"";
  const Rect actual{v[0], v[1], v[2], v[3]};
  constexpr double kTolerance = 0.01;  // the files keep two decimals
  // Each number is compared on its own: a declared width of 100 accepts 100.004 but not 100.02. An
  // empty viewBox that differs from the declared one is therefore reported as a mismatch.
  if (std::abs(actual.x - declaredViewBox.x) > kTolerance ||
      std::abs(actual.y - declaredViewBox.y) > kTolerance ||
      std::abs(actual.width - declaredViewBox.width) > kTolerance ||
      std::abs(actual.height - declaredViewBox.height) > kTolerance)
    return "has viewBox " + describe(actual) + " where the package declares " + describe(declaredViewBox);
  if (actual.isEmpty()) return "has an empty viewBox " + describe(actual);
  return {};
}

std::string findSvgRasterFault(std::string_view svg) {
  // A tiny raster is enough to prove the rasteriser accepts the document.
  atThreadExit(SDL_TLSCleanup);  // SDL keeps its error text per thread, also on workers
  // SDL reads these bytes in place without copying them, so they must stay valid until the stream
  // is closed.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return std::string("cannot be read by SDL: ") + SDL_GetError();
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, 8, 8);
  // The loader leaves the stream open, so it is closed here, ahead of the test, for both outcomes.
  SDL_RWclose(source);
  if (!surface) return std::string("is not accepted by the SVG rasteriser: ") + IMG_GetError();
  SDL_FreeSurface(surface);
  return {};
}

std::string findSvgFault(std::string_view svg, const Rect& declaredViewBox) {
  if (std::string fault = findSvgStructureFault(svg, declaredViewBox); !fault.empty()) return fault;
  return findSvgRasterFault(svg);
}

RasterFault findFirstRasterFault(const std::vector<std::string_view>& svgs, int maxThreads) {
  // One slot per drawing, written only by the thread that claimed its index, so no lock is needed.
  std::vector<std::string> faults(svgs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The counter hands out each index once, so a slow drawing holds up only its own thread. Work
    // goes on after a fault, because a lower index may still fail.
    for (size_t i = next++; i < svgs.size(); i = next++) faults[i] = findSvgRasterFault(svgs[i]);
  };
  // At most one thread per eight drawings: 40 drawings with maxThreads 16 get 5 threads, and 7
  // drawings get 1. The inner max keeps the upper bound from falling below the lower one, which
  // std::clamp requires.
  const int threads = std::clamp(maxThreads, 1, static_cast<int>(std::max<size_t>(1, svgs.size() / 8)));
  std::vector<std::thread> helpers;
  // Starts at 1 because the calling thread takes a share itself.
  for (int t = 1; t < threads; ++t) {
    helpers.emplace_back(work);
  }
  work();
  // The helpers use this function's locals, and their results may be read only after the join.
  for (auto& h : helpers) h.join();
  for (size_t i = 0; i < faults.size(); ++i)
    if (!faults[i].empty()) return {static_cast<int>(i), std::move(faults[i])};
  return {};
}

}  // namespace pf
