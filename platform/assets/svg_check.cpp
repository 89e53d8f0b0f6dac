#include "platform/assets/svg_check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <expat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/assets/xml_fault_description.h"
#include "platform/runtime/thread_exit.h"

namespace pf {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One drawing read by expat. Only elements are looked at: the root's name and viewBox, and how
// deep elements nest. A DOCTYPE is refused before its first declaration is read, so no entity can
// ever be declared, let alone expanded (the "billion laughs"); expat's own amplification limit
// and its random hash salt stay on besides.
class SvgParse {
 public:
  explicit SvgParse(std::string_view text) : text_(text), parser_(XML_ParserCreate(nullptr)) {}
  ~SvgParse() {
    if (parser_) XML_ParserFree(parser_);
  }
  SvgParse(const SvgParse&) = delete;
  SvgParse& operator=(const SvgParse&) = delete;

  // The first fault, or "" when the document is well-formed with an <svg> root.
  std::string run() {
    if (!parser_) return "could not be checked: out of memory";
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &SvgParse::onStart, &SvgParse::onEnd);
    XML_SetStartDoctypeDeclHandler(parser_, &SvgParse::onDoctype);
    XML_SetEntityDeclHandler(parser_, &SvgParse::onEntity);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    const XML_Status status = XML_Parse(parser_, text_.data(), static_cast<int>(text_.size()), XML_TRUE);
    if (!fault_.empty()) return fault_;
    if (status != XML_STATUS_OK) return xmlFault();
    return {};
  }

  bool hasViewBox() const { return hasViewBox_; }
  const std::string& viewBox() const { return viewBox_; }

 private:
  static void onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<SvgParse*>(self)->start(name, attributes);
  }
  static void onEnd(void* self, const XML_Char*) {
    auto* parse = static_cast<SvgParse*>(self);
    if (!parse->open_.empty()) parse->open_.pop_back();
  }
  static void onDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<SvgParse*>(self)->stop("has a DOCTYPE declaration, which a drawing may not have");
  }
  static void onEntity(void* self, const XML_Char* name, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<SvgParse*>(self)->stop("declares the entity \"" + excerpt(name) + "\"");
  }

  void stop(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
    XML_StopParser(parser_, XML_FALSE);
  }

  // Every start is pushed, even one that stops the parse, so that an end expat still reports after
  // the stop finds its own.
  void start(const XML_Char* name, const XML_Char** attributes) {
    const bool isRoot = !hasRoot_;
    hasRoot_ = true;
    open_.emplace_back(name);
    if (!fault_.empty()) return;
    if (open_.size() > static_cast<size_t>(kMaxSvgDepth))
      return stop("has elements nested deeper than " + std::to_string(kMaxSvgDepth) + " levels");
    if (!isRoot) return;
    if (open_.back() != "svg")
      return stop("has <" + excerpt(open_.back()) + "> as its root instead of <svg>");
    for (const XML_Char** a = attributes; a[0]; a += 2) {
      if (std::string_view(a[0]) == "viewBox") {
        hasViewBox_ = true;
        viewBox_ = a[1];
      }
    }
  }

  // Expat's refusal in the words of the drawing's markup where they can be found, otherwise
  // expat's own with the place.
  std::string xmlFault() const {
    const XML_Error code = XML_GetErrorCode(parser_);
    const XML_Index index = XML_GetCurrentByteIndex(parser_);
    const size_t at = index < 0 ? text_.size() : std::min(static_cast<size_t>(index), text_.size());
    if (std::string fault = describeXmlFault(text_, code, at, open_, hasRoot_); !fault.empty()) return fault;
    return "is not well-formed XML at line " + std::to_string(XML_GetCurrentLineNumber(parser_)) +
           ", column " + std::to_string(XML_GetCurrentColumnNumber(parser_) + 1) + ": " +
           XML_ErrorString(code);
  }

  std::string_view text_;
  XML_Parser parser_;
  std::vector<std::string> open_;
  bool hasRoot_ = false;
  bool hasViewBox_ = false;
  std::string viewBox_;
  std::string fault_;
};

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
  if (svg.size() > kMaxSvgBytes) return "is larger than " + std::to_string(kMaxSvgBytes >> 20) + " MiB";
  SvgParse parse(svg);
  if (std::string fault = parse.run(); !fault.empty()) return fault;
  if (!parse.hasViewBox()) return "has no viewBox on its <svg> element";
  std::array<double, 4> v{};
  if (!parseViewBox(parse.viewBox(), v))
    return "has a malformed viewBox \"" + excerpt(parse.viewBox()) + "\"";
  const Rect actual{v[0], v[1], v[2], v[3]};
  constexpr double kTolerance = 0.01;  // the files keep two decimals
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
