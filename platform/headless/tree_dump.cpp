/*
 * Writes the display tree as indented JSON, with nodeJson calling itself for each child from the
 * stage down. The ordered JSON type keeps keys in the order they are assigned here, so reordering
 * the assignments changes the text of every dump. A node's measurements go through rounded()
 * first, which keeps tiny differences in floating point out of a comparison.
 */
#include "platform/headless/tree_dump.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/display/text_field.h"

namespace pf {

namespace {

double rounded(double v) {
  // 0.123456 becomes 1234.56, then 1235, then 0.1235. A value such as -0.00001 rounds to negative
  // zero, which the next line turns into plain 0.
  double r = std::round(v * 10000) / 10000;
  return r == 0 ? 0 : r;  // no "-0"
}

nlohmann::ordered_json rectJson(const Rect& r) {
  return {
      {"x", rounded(r.x)}, {"y", rounded(r.y)}, {"width", rounded(r.width)}, {"height", rounded(r.height)}};
}

std::string colorText(uint32_t rgb) {
  // Exactly fits '#', six digits and the closing zero; the mask keeps the number to six digits, so
  // 0xFF00AA33 gives "#00AA33".
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
  return buf;
}

nlohmann::ordered_json nodeJson(const DisplayObject& obj) {
  nlohmann::ordered_json j;
  j["name"] = obj.name();
  j["type"] = obj.typeName();
  j["visible"] = obj.isVisible();
  j["x"] = rounded(obj.x());
  j["y"] = rounded(obj.y());
  j["width"] = rounded(obj.width());
  j["height"] = rounded(obj.height());
  j["scaleX"] = rounded(obj.scaleX());
  j["scaleY"] = rounded(obj.scaleY());
  j["rotation"] = rounded(obj.rotation());
  j["alpha"] = rounded(obj.alpha());
  // Measured on the stage, unlike `x` and `y`, which are the object's own values.
  j["bounds"] = rectJson(obj.bounds(nullptr));
  if (auto* text = dynamic_cast<const TextField*>(&obj)) {
    j["text"] = text->text();
    j["fontMode"] = text->fontMode() == FontMode::Device ? "device" : "embedded";
  }
  // Made as an array from the start, so an object without filters gives [] and not null.
  nlohmann::ordered_json filters = nlohmann::ordered_json::array();
  for (auto& f : obj.filters()) {
    filters.push_back({{"glow",
                        {{"color", colorText(f.color)},
                         {"alpha", rounded(f.alpha)},
                         {"blurX", rounded(f.blurX)},
                         {"blurY", rounded(f.blurY)},
                         {"strength", rounded(f.strength)},
                         {"quality", f.quality}}}});
  }
  j["filters"] = std::move(filters);
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  if (auto* c = dynamic_cast<const Container*>(&obj)) {
    // Children keep the container's order; findByPath searches them from the other end, so of two
    // siblings with the same name it finds the later one listed.
    for (auto& child : c->children()) children.push_back(nodeJson(*child));
  }
  j["children"] = std::move(children);
  return j;
}

}  // namespace

std::string dumpDisplayTree(const Stage& stage, const DumpHeader& header) {
  nlohmann::ordered_json doc;
  doc["frame"] = header.frame;
  doc["clockMs"] = rounded(header.clockMs);
  doc["scene"] = header.scene;
  doc["stage"] = {{"width", stage.stageWidth()}, {"height", stage.stageHeight()}};
  doc["root"] = nodeJson(stage);
  // Text from artwork or scripts may hold bytes that are not UTF-8: shown, not fatal.
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace pf
