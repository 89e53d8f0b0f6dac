/*
 * Builds node trees as ordered JSON and gathers them into one document. The free builders return
 * nodes by value, and the setters change a node in place and return it, so calls can be nested. A
 * Package collects drawings, symbols, scenes and a root in memory; nothing reaches the disk until
 * write serialises what toJson assembles. Key and registration order are kept throughout, so the
 * same calls give the same text.
 */
#include "tools/artgen/package.h"

#include <cassert>
#include <cmath>

#include "tools/output/atomic_output.h"

namespace artgen {

namespace {

// Rounds to two decimals so that the files stay small and stable.
double tidy(double v) {
  const double r = std::round(v * 100.0) / 100.0;
  // Rounding a small negative gives minus zero: -0.004 becomes -0.4, then -0.0. It compares equal
  // to 0, so plain 0.0 is returned and the output has no "-0.0".
  return r == 0 ? 0.0 : r;
}

}  // namespace

Json shapeNode(const std::string& name, const std::string& drawingId, double x, double y) {
  Json node;
  node["type"] = "shape";
  if (!name.empty()) node["name"] = name;
  // The test sees the unrounded value, so 0.004 is still written, as 0.0.
  if (x != 0) node["x"] = tidy(x);
  if (y != 0) node["y"] = tidy(y);
  node["drawing"] = drawingId;
  return node;
}

Json containerNode(const std::string& name, std::vector<Json> children) {
  Json node;
  node["type"] = "container";
  if (!name.empty()) node["name"] = name;
  node["children"] = Json::array();
  for (Json& c : children) node["children"].push_back(std::move(c));
  return node;
}

Json clipNode(const std::string& name, std::vector<Json> children) {
  Json node = containerNode(name, std::move(children));
  // Assigning to an existing key keeps its place, so the type stays the first member.
  node["type"] = "clip";
  return node;
}

Json timelineClip(const std::string& name, std::vector<Json> parts,
                  const std::vector<std::vector<Placement>>& frames, bool playing) {
  Json node;
  node["type"] = "clip";
  if (!name.empty()) node["name"] = name;
  node["parts"] = Json::array();
  for (Json& p : parts) node["parts"].push_back(std::move(p));
  node["frames"] = Json::array();
  for (const auto& frame : frames) {
    Json f;
    f["label"] = "";
    f["placements"] = Json::array();
    for (const Placement& p : frame) {
      // A placement refers to its part by index, so the parts array has to be filled before the
      // frames are built.
      assert(p.part >= 0 && static_cast<size_t>(p.part) < node["parts"].size());
      Json j;
      j["part"] = p.part;
      j["x"] = tidy(p.x);
      j["y"] = tidy(p.y);
      if (p.scaleX != 1) j["scaleX"] = tidy(p.scaleX);
      if (p.scaleY != 1) j["scaleY"] = tidy(p.scaleY);
      if (p.rotation != 0) j["rotation"] = tidy(p.rotation);
      if (p.alpha != 1) j["alpha"] = tidy(p.alpha);
      f["placements"].push_back(std::move(j));
    }
    node["frames"].push_back(std::move(f));
  }
  if (playing) node["playing"] = true;
  return node;
}

Json textNode(const TextField& t) {
  Json node;
  node["type"] = "text";
  node["name"] = t.name;
  if (t.x != 0) node["x"] = tidy(t.x);
  if (t.y != 0) node["y"] = tidy(t.y);
  if (t.rotation != 0) node["rotation"] = tidy(t.rotation);
  node["text"] = t.text;
  node["font"] = t.font;
  node["size"] = tidy(t.size);
  node["color"] = t.colour;
  node["align"] = t.align;
  if (t.bold) node["bold"] = true;
  node["width"] = tidy(t.width);
  node["height"] = tidy(t.height);
  if (t.wordWrap) node["wordWrap"] = true;
  if (t.multiline) node["multiline"] = true;
  if (!t.embedFonts) node["embedFonts"] = false;
  if (t.isCentredVertically) node["verticalAlign"] = "middle";
  node["selectable"] = false;
  return node;
}

Json& at(Json& node, double x, double y) {
  node["x"] = tidy(x);
  node["y"] = tidy(y);
  return node;
}

Json& scaled(Json& node, double sx, double sy) {
  // Scales keep four decimals because the error grows with the size drawn: a third of 750 units is
  // 249.975 with 0.3333, but 247.5 with 0.33.
  node["scaleX"] = std::round(sx * 1e4) / 1e4;
  node["scaleY"] = std::round(sy * 1e4) / 1e4;
  return node;
}

Json& rotated(Json& node, double degrees) {
  node["rotation"] = tidy(degrees);
  return node;
}

Json& hidden(Json& node) {
  node["visible"] = false;
  return node;
}

Json& faded(Json& node, double alpha) {
  node["alpha"] = tidy(alpha);
  return node;
}

// ---- Package

Package::Package(std::string name) : name_(std::move(name)) {}

const std::string& Package::addDrawing(const Drawing& drawing) {
  // The first drawing with an id wins; a later one with the same id is ignored, even if its
  // content differs. The returned reference is the map's own key, which stays valid while other
  // drawings are added.
  auto [it, inserted] = drawings_.emplace(drawing.id, drawing);
  if (inserted) drawingOrder_.push_back(drawing.id);
  return it->first;
}

Json Package::place(const Drawing& drawing, const std::string& name) {
  addDrawing(drawing);
  // The position comes from the drawing passed in, not the stored one, so one id can be placed at
  // several offsets.
  return shapeNode(name, drawing.id, drawing.x, drawing.y);
}

void Package::addSymbol(const std::string& name, Json node) {
  symbols_.emplace_back(name, std::move(node));
}

void Package::addScene(const std::string& name, std::vector<Json> parts) {
  scenes_.emplace_back(name, std::move(parts));
}

Json Package::toJson() const {
  Json doc;
  doc["format"] = "cooking-artwork";
  doc["version"] = 1;
  doc["name"] = name_;
  Json drawings = Json::object();
  // Walks the registration order, since the map itself would give the ids sorted.
  for (const std::string& id : drawingOrder_) {
    const Drawing& d = drawings_.at(id);
    Json entry;
    entry["viewBox"] = Json::array({0, 0, tidy(d.width), tidy(d.height)});
    entry["svg"] = d.svg;
    drawings[id] = std::move(entry);
  }
  doc["drawings"] = std::move(drawings);
  // The root stays null until setRoot is called, and the member is then left out.
  if (!root_.is_null()) doc["root"] = root_;
  Json symbols = Json::object();
  // A symbol name added twice keeps its first position but takes the last node, whereas scenes
  // form an array and keep duplicates.
  for (const auto& [name, node] : symbols_) symbols[name] = node;
  doc["symbols"] = std::move(symbols);
  if (!scenes_.empty()) {
    Json scenes = Json::array();
    for (const auto& [name, parts] : scenes_) {
      Json scene;
      scene["name"] = name;
      scene["parts"] = Json::array();
      for (const Json& p : parts) scene["parts"].push_back(p);
      scenes.push_back(std::move(scene));
    }
    doc["scenes"] = std::move(scenes);
  }
  return doc;
}

bool Package::write(const std::string& path) const {
  // Without an indent argument, dump gives compact text on one line. It throws on strings that are
  // not valid UTF-8, before the output file is touched.
  return tools::writeFileAtomically(path, toJson().dump(), "artgen");
}

}  // namespace artgen
