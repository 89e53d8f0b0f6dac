/*
 * Turns package bytes into a PackageDescription or a one-line error. The two file entry points
 * fetch bytes and pass them to readPackage, which checks them against the verified packages, takes
 * the document from its binary twin or parses the JSON, and walks it with a DocumentReader.
 * Drawings are read before nodes, because shapes refer to them by id, and the reader tracks its
 * place in the document for messages. A fault is thrown from any depth and caught in readPackage,
 * so no half-read package gets out.
 */
#include "platform/assets/package_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>

#include "platform/assets/svg_check.h"
#include "platform/assets/verified_packages.h"
#include "platform/files/json_document.h"
#include "platform/files/regular_file.h"

namespace pf {

namespace {

using Json = nlohmann::json;

// Glow blurs and strength beyond this show nothing more; text boxes beyond this are not text.
constexpr double kMaxGlowUnits = 255;
constexpr double kMaxTextBoxUnits = 100000;

// A fault found while reading: `where` is the place in the document, `what` the problem.
struct Fault {
  // Not derived from std::exception, so readPackage needs its own handler for it and can tell a
  // fault in the document from a library failure.
  std::string where;
  std::string what;
};

// Worded to follow "not" in a message, article included; integers, unsigned numbers and floats all
// come out as "a number".
const char* jsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::discarded:
      return "nothing";
    default:
      return "a number";
  }
}

// Accepts exactly '#' and `digits` hex digits in either case, and leaves `out` alone on failure.
// Callers ask for 6 or 8 digits, so the value fits in 32 bits.
bool parseHexColour(const std::string& text, size_t digits, uint32_t& out) {
  if (text.size() != digits + 1 || text[0] != '#') return false;
  uint32_t v = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    uint32_t d;
    if (c >= '0' && c <= '9')
      d = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = static_cast<uint32_t>(c - 'A' + 10);
    else
      return false;
    // Each digit moves the earlier ones up four bits: "1A" goes 0, 1, then 1 * 16 + 10 = 26.
    v = v * 16 + d;
  }
  out = v;
  return true;
}

// Walks the JSON document, keeping the path for messages ("root/zoomall/[3]").
class DocumentReader {
 public:
  // Only a reference to the options is kept, so they must outlive the reader; readPackage's local
  // copy does.
  explicit DocumentReader(const PackageReadOptions& options) : options_(options) {}

  // Format and version are checked before anything else, so a foreign file is refused for what it
  // is and not for some odd member further in. Drawings, root, symbols and scenes are each
  // optional, and members the reader does not know are ignored.
  PackageDescription read(const Json& doc) {
    PackageDescription out;
    if (!doc.is_object()) fail(std::string("the document is ") + jsonKind(doc) + ", not an object");
    const std::string format = optionalString(doc, "format", "");
    if (format != kPackageFormatName)
      fail(format.empty() ? "it is not an artwork package (no \"format\": \"cooking-artwork\")"
                          : "it is not an artwork package (format \"" + format + "\")");
    const auto* version = member(doc, "version");
    if (!version || !version->is_number_integer()) fail("it has no whole-number \"version\"");
    if (version->get<int64_t>() != kPackageFormatVersion)
      fail("it has format version " + std::to_string(version->get<int64_t>()) +
           "; this build reads version " + std::to_string(kPackageFormatVersion));
    out.name = optionalString(doc, "name", "");

    if (const Json* drawings = member(doc, "drawings")) {
      Scope scope(*this, "drawings");
      expectObject(*drawings, "\"drawings\"");
      for (const auto& [id, entry] : drawings->items()) {
        Scope drawingScope(*this, id);
        drawings_[id] = readDrawing(id, entry);
      }
      // Runs once all the drawings are in the map, so the work can be spread over threads; it also
      // means a structure fault in any drawing is reported before a rasterising fault in another.
      if (options_.isRasterCheckOn) checkDrawingsRasterise();
      out.drawings = drawings_;
    }
    if (const Json* root = member(doc, "root")) {
      Scope scope(*this, "root");
      out.root = std::make_shared<const NodeTemplate>(readNode(*root));
      // Counts the finished tree as a whole, so the counts readNodes returns for nested lists need
      // not be added as well.
      out.nodeCount += countNodes(*out.root);
    }
    if (const Json* symbols = member(doc, "symbols")) {
      Scope scope(*this, "symbols");
      expectObject(*symbols, "\"symbols\"");
      for (const auto& [name, node] : symbols->items()) {
        Scope symbolScope(*this, name);
        if (name.empty()) fail("a symbol has an empty name");
        NodeTemplate t = readNode(node);
        out.nodeCount += countNodes(t);
        out.symbols.emplace(name, std::move(t));
      }
    }
    if (const Json* scenes = member(doc, "scenes")) {
      Scope scope(*this, "scenes");
      expectArray(*scenes, "\"scenes\"");
      for (size_t i = 0; i < scenes->size(); ++i) {
        const Json& s = (*scenes)[i];
        // segmentFor copes with an entry that is not an object, so the path already names the
        // scene when expectObject refuses it.
        Scope sceneScope(*this, segmentFor(s, i));
        expectObject(s, "a scene");
        SceneTemplate scene;
        scene.name = requiredString(s, "name");
        if (const Json* parts = member(s, "parts"))
          out.nodeCount += readNodes(*parts, "\"parts\"", scene.parts);
        out.scenes.push_back(std::move(scene));
      }
    }
    return out;
  }

  // Joins the open segments with '/'. With "root" and "[3]" open the result is "root/[3]"; with
  // none open it is "top level".
  std::string where() const {
    std::string w;
    for (const auto& p : path_) w += (w.empty() ? "" : "/") + p;
    return w.empty() ? "top level" : w;
  }

 private:
  // Pushes a path segment for as long as it lives.
  struct Scope {
    // The destructor also runs while a Fault unwinds the stack, so pushes and pops stay paired.
    // Copying is off because a copy would pop a segment it never pushed.
    Scope(DocumentReader& r, std::string segment) : reader(r) { reader.path_.push_back(std::move(segment)); }
    ~Scope() { reader.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    DocumentReader& reader;
  };

  // A path segment: the entry's name when it has one, else its index.
  static std::string segmentFor(const Json& entry, size_t index) {
    const Json* name = entry.is_object() ? member(entry, "name") : nullptr;
    if (name && name->is_string() && !name->get<std::string>().empty()) return name->get<std::string>();
    return "[" + std::to_string(index) + "]";
  }

  // where() is evaluated while the Scopes are still alive; once the throw starts unwinding, they
  // take their segments off the path.
  [[noreturn]] void fail(std::string what) const { throw Fault{where(), std::move(what)}; }

  // Returns a pointer into the document, valid while the document lives unchanged. A key whose
  // value is null is still found, so "x": null is refused for its type and does not get the
  // fallback.
  static const Json* member(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  void expectObject(const Json& j, const std::string& what) const {
    if (!j.is_object()) fail(what + " should be an object, not " + jsonKind(j));
  }
  void expectArray(const Json& j, const std::string& what) const {
    if (!j.is_array()) fail(what + " should be an array, not " + jsonKind(j));
  }

  // Only presence and type are required: an empty string passes, and a caller that minds must
  // check for it.
  std::string requiredString(const Json& obj, const char* key) const {
    const Json* v = member(obj, key);
    if (!v) fail(std::string("\"") + key + "\" is missing");
    if (!v->is_string()) fail(std::string("\"") + key + "\" should be a string, not " + jsonKind(*v));
    return v->get<std::string>();
  }
  std::string optionalString(const Json& obj, const char* key, const std::string& fallback) const {
    const Json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_string()) fail(std::string("\"") + key + "\" should be a string, not " + jsonKind(*v));
    return v->get<std::string>();
  }
  // Integers and floats are both accepted and come back as double. A value of the wrong type is a
  // fault; the fallback stands in only for a missing key.
  double optionalNumber(const Json& obj, const char* key, double fallback) const {
    const Json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) fail(std::string("\"") + key + "\" should be a number, not " + jsonKind(*v));
    const double d = v->get<double>();
    // JSON text cannot spell infinity or NaN, but CBOR floats can carry them, and a document from
    // the binary twin passes through here too.
    if (!std::isfinite(d)) fail(std::string("\"") + key + "\" is not a finite number");
    return d;
  }
  double optionalSize(const Json& obj, const char* key, double fallback) const {
    const double d = optionalNumber(obj, key, fallback);
    if (d < 0) fail(std::string("\"") + key + "\" is negative");
    return d;
  }
  // The limit itself is allowed: with `most` at 255, 255 passes and 255.5 fails with "is above
  // 255".
  double optionalBoundedSize(const Json& obj, const char* key, double fallback, double most) const {
    const double d = optionalSize(obj, key, fallback);
    if (d > most) fail(std::string("\"") + key + "\" is above " + std::to_string(static_cast<int>(most)));
    return d;
  }
  // Judges the value and not its JSON type, so 3.0 counts as 3 while 3.5 is refused. The range
  // test comes before the cast, so the double is known to fit an int.
  int optionalWholeNumber(const Json& obj, const char* key, int fallback, int least, int most) const {
    const double d = optionalNumber(obj, key, fallback);
    if (d != std::floor(d) || d < least || d > most)
      fail(std::string("\"") + key + "\" should be a whole number from " + std::to_string(least) + " to " +
           std::to_string(most));
    return static_cast<int>(d);
  }
  bool optionalBool(const Json& obj, const char* key, bool fallback) const {
    const Json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(std::string("\"") + key + "\" should be true or false, not " + jsonKind(*v));
    return v->get<bool>();
  }
  // The key must be present, so callers with an optional colour test member() first and otherwise
  // keep their default.
  uint32_t colour(const Json& obj, const char* key, bool allowAlpha) const {
    const std::string text = requiredString(obj, key);
    uint32_t v = 0;
    // Six digits mean opaque where alpha is allowed: "#102030" gives 0xFF102030, and plain
    // 0x102030 where it is not. Eight digits are accepted only with alpha, which then comes first.
    if (parseHexColour(text, 6, v)) return allowAlpha ? 0xFF000000u | v : v;
    if (allowAlpha && parseHexColour(text, 8, v)) return v;
    fail(std::string("\"") + key + "\" should be a colour " + (allowAlpha ? "\"#AARRGGBB\" or " : "") +
         "\"#RRGGBB\", not \"" + text + "\"");
  }

  // The box is checked before the SVG text because the structure check compares the text with
  // these bounds. The result is shared and const: each shape that shows the drawing holds the same
  // object.
  std::shared_ptr<const SvgDrawing> readDrawing(const std::string& id, const Json& entry) const {
    expectObject(entry, "a drawing");
    const Json* box = member(entry, "viewBox");
    if (!box || !box->is_array() || box->size() != 4)
      fail("\"viewBox\" should be an array of four numbers [x, y, width, height]");
    double v[4];
    for (size_t i = 0; i < 4; ++i) {
      if (!(*box)[i].is_number()) fail("\"viewBox\" should hold four numbers");
      v[i] = (*box)[i].get<double>();
    }
    const Rect bounds{v[0], v[1], v[2], v[3]};
    if (bounds.isEmpty()) fail("\"viewBox\" has no area");
    std::string svg = requiredString(entry, "svg");
    if (options_.isSvgStructureCheckOn) {
      if (const std::string fault = findSvgStructureFault(svg, bounds); !fault.empty())
        fail("the SVG " + fault);
    }
    return std::make_shared<const SvgDrawing>(id, std::move(svg), bounds);
  }

  // Rasterising is most of a package's reading time; drawings are independent, so spread it.
  void checkDrawingsRasterise() {
    // Both vectors are filled in the same map order, so the index of a fault finds its id. They
    // only borrow from the entries of drawings_, which is not changed while they are in use.
    std::vector<std::string_view> svgs;
    std::vector<const std::string*> ids;
    for (const auto& [id, d] : drawings_) {
      svgs.push_back(d->svg());
      ids.push_back(&id);
    }
    const RasterFault first = findFirstRasterFault(svgs, options_.rasterThreads);
    // A negative index means that every drawing rasterised.
    if (first.index < 0) return;
    // The scopes opened for the single drawings are gone by now, so the id is pushed again to make
    // the path read "drawings/<id>" under the scope read() still holds.
    Scope scope(*this, *ids[static_cast<size_t>(first.index)]);
    fail("the SVG " + first.fault);
  }

  // Appends the nodes in list order and returns how many there are with all their descendants.
  // Only the scenes use the count; for nested lists it is dropped, since countNodes on the outer
  // node includes them.
  size_t readNodes(const Json& list, const std::string& what, std::vector<NodeTemplate>& out) {
    expectArray(list, what);
    size_t count = 0;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& n = list[i];
      Scope scope(*this, segmentFor(n, i));
      out.push_back(readNode(n));
      count += countNodes(out.back());
    }
    return count;
  }

  // Reads the members shared by all node types, then those of its own type, and recurses through
  // readNodes for children and clip parts. A missing "type" is a fault; the other shared members
  // have defaults that leave the node untransformed, opaque and visible.
  NodeTemplate readNode(const Json& n) {
    expectObject(n, "a node");
    // Nodes become display objects whose bounds, drawing and hit tests recurse: keep it shallow.
    if (static_cast<int>(nodeDepth_) >= kMaxPackageNodeDepth)
      fail("nodes are nested deeper than " + std::to_string(kMaxPackageNodeDepth) + " levels");
    // Taken after the check, so exactly kMaxPackageNodeDepth nested levels pass and the next one
    // fails. Clip parts count as a level just as children do.
    DepthScope depth(nodeDepth_);
    NodeTemplate t;
    const std::string type = requiredString(n, "type");
    if (type == "container")
      t.type = NodeType::Container;
    else if (type == "clip")
      t.type = NodeType::Clip;
    else if (type == "shape")
      t.type = NodeType::Shape;
    else if (type == "text")
      t.type = NodeType::Text;
    else
      fail("unknown node type \"" + type + "\" (container, clip, shape or text)");

    t.name = optionalString(n, "name", "");
    t.x = optionalNumber(n, "x", 0);
    t.y = optionalNumber(n, "y", 0);
    t.scaleX = optionalNumber(n, "scaleX", 1);
    t.scaleY = optionalNumber(n, "scaleY", 1);
    t.rotation = optionalNumber(n, "rotation", 0);
    t.alpha = optionalNumber(n, "alpha", 1);
    t.isVisible = optionalBool(n, "visible", true);
    t.isMouseEnabled = optionalBool(n, "mouseEnabled", true);
    t.isMouseChildren = optionalBool(n, "mouseChildren", true);
    if (const Json* filters = member(n, "filters")) t.filters = readFilters(*filters);

    // Only members that belong to the node's type are looked at; "children" on a shape, for
    // example, is ignored.
    switch (t.type) {
      case NodeType::Container:
        if (const Json* c = member(n, "children")) readNodes(*c, "\"children\"", t.children);
        break;
      case NodeType::Clip:
        readClip(n, t);
        break;
      case NodeType::Shape:
        readShape(n, t);
        break;
      case NodeType::Text:
        readText(n, t.text);
        break;
    }
    return t;
  }

  std::vector<GlowFilter> readFilters(const Json& list) const {
    expectArray(list, "\"filters\"");
    std::vector<GlowFilter> out;
    for (const Json& f : list) {
      expectObject(f, "a filter");
      const Json* glow = member(f, "glow");
      // A glow is an object nested under the key "glow"; members it leaves out keep GlowFilter's
      // own defaults.
      if (!glow) fail("a filter is not a \"glow\" (the only kind there is)");
      expectObject(*glow, "\"glow\"");
      GlowFilter g;
      if (member(*glow, "color")) g.color = colour(*glow, "color", false);
      g.alpha = optionalNumber(*glow, "alpha", g.alpha);
      g.blurX = optionalBoundedSize(*glow, "blurX", g.blurX, kMaxGlowUnits);
      g.blurY = optionalBoundedSize(*glow, "blurY", g.blurY, kMaxGlowUnits);
      g.strength = optionalBoundedSize(*glow, "strength", g.strength, kMaxGlowUnits);
      g.quality = optionalWholeNumber(*glow, "quality", g.quality, 1, 15);
      out.push_back(g);
    }
    return out;
  }

  // A clip takes one of two forms: children only, or parts with frames that place them. With
  // neither "parts" nor "frames" it stays a plain clip, possibly empty.
  void readClip(const Json& n, NodeTemplate& t) {
    if (const Json* c = member(n, "children")) readNodes(*c, "\"children\"", t.children);
    t.isPlaying = optionalBool(n, "playing", false);
    const Json* parts = member(n, "parts");
    const Json* frames = member(n, "frames");
    if (!parts && !frames) return;
    // Tests the nodes read and not the key, so an empty "children" array beside a timeline is
    // accepted.
    if (!t.children.empty()) fail("a clip has both \"children\" and a timeline; give one or the other");
    if (!parts || !frames) fail("a timeline clip needs both \"parts\" and \"frames\"");
    {
      // The block closes this scope before "frames" is pushed, or frame faults would be reported
      // under "parts/frames". The parts have to be read first, because each placement is checked
      // against their number.
      Scope scope(*this, "parts");
      readNodes(*parts, "\"parts\"", t.parts);
    }
    Scope scope(*this, "frames");
    expectArray(*frames, "\"frames\"");
    if (frames->empty()) fail("a timeline clip has no frames");
    for (size_t i = 0; i < frames->size(); ++i) {
      Scope frameScope(*this, "[" + std::to_string(i) + "]");
      const Json& f = (*frames)[i];
      expectObject(f, "a frame");
      Frame frame;
      frame.label = optionalString(f, "label", "");
      // A frame without "placements" is valid and places nothing.
      if (const Json* placements = member(f, "placements")) {
        expectArray(*placements, "\"placements\"");
        for (const Json& p : *placements) frame.placements.push_back(readPlacement(p, t.parts.size()));
      }
      t.frames.push_back(std::move(frame));
    }
  }

  // Part indices count from 0: a clip with 3 parts accepts 0, 1 and 2. Checking here means that
  // whoever plays the frames can index `parts` directly.
  Placement readPlacement(const Json& p, size_t partCount) const {
    expectObject(p, "a placement");
    const Json* part = member(p, "part");
    // Stricter than optionalWholeNumber: the JSON type itself must be an integer, so 2.0 is
    // refused.
    if (!part || !part->is_number_integer()) fail("a placement has no whole-number \"part\"");
    const int64_t index = part->get<int64_t>();
    if (index < 0 || static_cast<size_t>(index) >= partCount)
      fail("a placement names part " + std::to_string(index) + " of a clip with " +
           std::to_string(partCount) + " parts");
    Placement out;
    out.part = static_cast<int>(index);
    out.x = optionalNumber(p, "x", 0);
    out.y = optionalNumber(p, "y", 0);
    out.scaleX = optionalNumber(p, "scaleX", 1);
    out.scaleY = optionalNumber(p, "scaleY", 1);
    out.rotation = optionalNumber(p, "rotation", 0);
    out.alpha = optionalNumber(p, "alpha", 1);
    out.isVisible = optionalBool(p, "visible", true);
    return out;
  }

  void readShape(const Json& n, NodeTemplate& t) const {
    if (member(n, "drawing")) {
      const std::string id = requiredString(n, "drawing");
      // Works only because read() fills drawings_ before it reads the first node. The template
      // then shares the drawing, which keeps it alive without the package.
      auto it = drawings_.find(id);
      if (it == drawings_.end())
        fail("the shape shows drawing \"" + id + "\", which the package does not have");
      t.drawing = it->second;
    }
    if (const Json* rects = member(n, "rects")) {
      expectArray(*rects, "\"rects\"");
      for (const Json& r : *rects) {
        expectObject(r, "a rect");
        RectGraphic g;
        // The position may be negative, the size may not; a missing width or height becomes 0.
        g.rect = {optionalNumber(r, "x", 0), optionalNumber(r, "y", 0), optionalSize(r, "w", 0),
                  optionalSize(r, "h", 0)};
        if (member(r, "fill")) g.fillArgb = colour(r, "fill", true);
        t.rects.push_back(g);
      }
    }
    // A shape may have both, but needs one: an empty "rects" array without a drawing is refused.
    if (!t.drawing && t.rects.empty()) fail("a shape has neither a \"drawing\" nor \"rects\"");
  }

  // Format members are assigned only when their key is present, since an unset one means the
  // field's default. Assigning a fallback here would override that default.
  void readText(const Json& n, TextTemplate& t) const {
    t.text = optionalString(n, "text", "");
    if (member(n, "font")) t.format.font = requiredString(n, "font");
    if (member(n, "size")) {
      t.format.size = optionalNumber(n, "size", 0);
      // The optional was set on the line before, so it can be dereferenced; zero is refused along
      // with negative sizes.
      if (*t.format.size <= 0) fail("\"size\" should be above 0");
    }
    if (member(n, "color")) t.format.color = colour(n, "color", false);
    if (member(n, "align")) {
      const std::string align = requiredString(n, "align");
      if (align == "left")
        t.format.align = TextAlign::Left;
      else if (align == "center")
        t.format.align = TextAlign::Center;
      else if (align == "right")
        t.format.align = TextAlign::Right;
      else
        fail("\"align\" should be \"left\", \"center\" or \"right\", not \"" + align + "\"");
    }
    if (member(n, "bold")) t.format.bold = optionalBool(n, "bold", false);
    t.width = optionalBoundedSize(n, "width", t.width, kMaxTextBoxUnits);
    t.height = optionalBoundedSize(n, "height", t.height, kMaxTextBoxUnits);
    t.isWordWrap = optionalBool(n, "wordWrap", false);
    t.isMultiline = optionalBool(n, "multiline", false);
    t.isEmbeddedFont = optionalBool(n, "embedFonts", true);
    t.isSelectable = optionalBool(n, "selectable", true);
    if (member(n, "verticalAlign")) {
      const std::string vertical = requiredString(n, "verticalAlign");
      if (vertical == "middle")
        t.isCentredVertically = true;
      else if (vertical != "top")
        fail("\"verticalAlign\" should be \"top\" or \"middle\", not \"" + vertical + "\"");
    }
  }

  // Counts the nodes being read, one inside another.
  struct DepthScope {
    // Undoes its step in the destructor, on a normal return and on a Fault alike, so siblings
    // start from the same depth.
    explicit DepthScope(size_t& d) : depth(d) { ++depth; }
    ~DepthScope() { --depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    size_t& depth;
  };

  const PackageReadOptions& options_;
  size_t nodeDepth_ = 0;
  std::vector<std::string> path_;
  // Filled from "drawings" before any node is read; shapes look their ids up here.
  std::map<std::string, std::shared_ptr<const SvgDrawing>> drawings_;
};

// The document from the package's binary twin, when the twin is exactly the one the build wrote for
// the verified bytes; nullopt sends the reader to the JSON.
std::optional<Json> readBinaryTwin(const AssetSource& assets, const std::string& name,
                                   const VerifiedPackage& verified) {
  // A listed size of 0 means there is no twin to try, so no file is opened.
  if (verified.twinSizeBytes == 0) return std::nullopt;
  FileRead twin = assets.read(name, verified.twinSizeBytes);
  // The length is compared before the hash, so bytes of the wrong length are never hashed. Any
  // mismatch only costs the shortcut: the caller still has the JSON bytes.
  if (!twin.isOk() || twin.bytes.size() != verified.twinSizeBytes ||
      packageContentHash(twin.bytes) != verified.twinHash)
    return std::nullopt;
  // Held to the JSON's nesting cap: even the listed bytes are read as a stranger's.
  JsonDocument doc = parseCborDocument(twin.bytes, kMaxPackageJsonDepth);
  if (!doc.isOk()) return std::nullopt;
  return std::move(doc.value);
}

void freeAside(Json&& doc) {
  try {
    // The lambda owns the tree, so the detached thread depends on nothing of the caller's. If the
    // thread cannot start, the lambda is destroyed here with the tree inside it, which is how the
    // caller ends up doing the freeing.
    std::thread([tree = std::move(doc)]() mutable { tree = Json(); }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the caller waits for the freeing instead.
  }
}

}  // namespace

// Does not throw for a faulty document: the result holds either a package or an error that starts
// with the file label. The bytes must be the whole file, because they are what the verified list
// is checked against.
PackageReadResult readPackage(std::string_view bytes, const std::string& fileLabel,
                              const PackageReadOptions& options) {
  PackageReadResult result;
  // A copy, so the checks can be switched off for this package without touching the caller's
  // options.
  PackageReadOptions chosen = options;
  std::optional<VerifiedPackage> verified;
  if (chosen.verifiedIn) verified = findVerifiedPackage(*chosen.verifiedIn, fileLabel, bytes);
  // Only the two SVG checks are dropped for verified bytes. Types, ranges, nesting and references
  // are still checked as the reader walks the document.
  if (verified) chosen.isRasterCheckOn = chosen.isSvgStructureCheckOn = false;
  std::optional<Json> twin;
  if (verified)
    twin = readBinaryTwin(*chosen.verifiedIn, fileLabel + std::string(kBinaryTwinSuffix), *verified);
  Json doc;
  if (twin) {
    doc = std::move(*twin);
  } else {
    // Reached for unverified packages and whenever the twin was refused, so a bad twin slows the
    // read but does not fail it.
    JsonDocument parsed = parseJsonDocument(bytes, kMaxPackageJsonDepth);
    if (!parsed.isOk()) {
      result.error = fileLabel + ": " + (parsed.fault == JsonFault::Malformed ? "not valid JSON: " : "") +
                     parsed.problem;
      return result;
    }
    doc = std::move(parsed.value);
  }
  DocumentReader reader(chosen);
  try {
    // The package is handed to the result only after the whole document has been read, so a throw
    // on the way leaves result.package unset.
    auto package = std::make_shared<PackageDescription>(reader.read(doc));
    package->fileLabel = fileLabel;
    result.package = std::move(package);
  } catch (const Fault& f) {
    result.error = fileLabel + ": " + f.where + ": " + f.what;
  } catch (const std::exception& e) {
    // Out of memory or a JSON access this reader did not foresee: still one clear line.
    result.error = fileLabel + ": cannot be read (" + e.what() + ")";
  }
  // Safe to give away at this point because the reader copied its strings and numbers out of the
  // tree. It also runs after a Fault, though not after a parse failure, which has already
  // returned.
  if (options.isParseTreeFreedAside) freeAside(std::move(doc));
  return result;
}

// Reads from a plain path, while `fileLabel` is the name used in messages and for the verified
// lookup; the two may differ.
PackageReadResult readPackageFile(const std::filesystem::path& file, const std::string& fileLabel,
                                  const PackageReadOptions& options) {
  FileRead read = readRegularFile(file, kMaxPackageBytes);
  if (!read.isOk()) {
    PackageReadResult result;
    result.error = fileLabel + ": " + read.problem;
    return result;
  }
  return readPackage(read.bytes, fileLabel, options);
}

// Here `name` serves three times: to find the file, to label messages and to look up the verified
// entry. A file the source cannot read within kMaxPackageBytes ends as an error result before any
// parsing.
PackageReadResult readPackageAsset(const AssetSource& assets, const std::string& name,
                                   const PackageReadOptions& options) {
  FileRead read = assets.read(name, kMaxPackageBytes);
  if (!read.isOk()) {
    PackageReadResult result;
    result.error = name + ": " + read.problem;
    return result;
  }
  return readPackage(read.bytes, name, options);
}

}  // namespace pf
