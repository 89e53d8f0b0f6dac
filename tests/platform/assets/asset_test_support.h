#pragma once
// Small fixture packages written into a temporary assets folder, and a frame loop to deliver what
// the loaders post.
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/display/stage.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "support/temp_folder.h"

namespace assets_test {

using Json = nlohmann::json;

// A fresh assets folder, removed with everything in it afterwards.
class TempAssetsDir : public test_support::TempFolder {
 public:
  TempAssetsDir() : TempFolder("assets-test") {}
  void writePackage(const std::string& packagePath, const Json& doc) const {
    write(packagePath + ".pkg.json", doc.dump());
  }
};

// A test-case name from a description: "missing file" -> "missing_file".
inline std::string testName(const char* what) {
  std::string name;
  for (const char* c = what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

inline std::string squareSvg(double size, const std::string& fill = "#ff8800") {
  const std::string s = std::to_string(static_cast<int>(size));
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " +
         s + " " + s + "\"><rect x=\"0\" y=\"0\" width=\"" + s + "\" height=\"" + s + "\" fill=\"" + fill +
         "\"/></svg>";
}

inline Json drawing(double size, const std::string& fill = "#ff8800") {
  return {{"viewBox", {0, 0, size, size}}, {"svg", squareSvg(size, fill)}};
}

inline Json shape(const std::string& name, const std::string& drawingId, double x = 0, double y = 0) {
  return {{"type", "shape"}, {"name", name}, {"drawing", drawingId}, {"x", x}, {"y", y}};
}

// A dish-like package: root clip with `zoomall` (two variants, the second hidden), a strip with one
// item, a playing two-frame clip, and one exported symbol with a text field.
inline Json dishPackage(const std::string& symbolName = "bottomBtn", const std::string& fill = "#ff8800") {
  Json hiddenVariant = shape("cake2", "square");
  hiddenVariant["visible"] = false;
  const Json zoomall = {{"type", "container"},
                        {"name", "zoomall"},
                        {"children", {shape("cake1", "square", 10, 20), hiddenVariant}}};
  const Json strip = {{"type", "container"},
                      {"name", "topScrollcontentcake"},
                      {"children", {shape("topScrollcontentcake2", "dot")}}};
  Json blinker = {{"type", "clip"},
                  {"name", "blinker"},
                  {"parts", {shape("on", "dot"), shape("off", "dot")}},
                  {"playing", true}};
  blinker["frames"] = Json::array();
  blinker["frames"].push_back({{"placements", {{{"part", 0}, {"x", 5}}}}});
  blinker["frames"].push_back({{"label", "second"}, {"placements", {{{"part", 1}, {"y", 7}}}}});
  const Json label = {{"type", "text"}, {"name", "nameTF"},   {"text", "Base"},    {"font", "Body"},
                      {"size", 30},     {"color", "#112233"}, {"align", "center"}, {"width", 100},
                      {"height", 40},   {"selectable", false}};
  Json doc = {{"format", "cooking-artwork"}, {"version", 1}, {"name", "fixture"}};
  doc["drawings"] = {{"square", drawing(100, fill)}, {"dot", drawing(10)}};
  doc["root"] = {{"type", "clip"}, {"name", "root"}, {"children", {zoomall, strip, blinker}}};
  doc["symbols"] = Json::object();
  doc["symbols"][symbolName] = {{"type", "clip"}, {"children", {shape("face", "square"), label}}};
  return doc;
}

// A package whose root holds containers one inside another, `depth` nodes deep in all.
inline std::string nestedContainers(int depth) {
  std::string s = R"({"format": "cooking-artwork", "version": 1, "root": )";
  for (int i = 1; i < depth; ++i) s += R"({"type": "container", "children": [)";
  s += R"({"type": "container"})";
  for (int i = 1; i < depth; ++i) s += "]}";
  return s + "}";
}

// The stage, a virtual clock and a runtime, with a way to deliver everything that is in flight.
struct LoopFixture {
  pf::Stage stage{1080, 1920};
  pf::VirtualClock clock;
  pf::Runtime runtime{stage, clock};

  // Runs frames until no background job is pending and nothing posted is left undelivered.
  void settle() {
    do {
      runtime.waitForBackgroundWork();
      clock.advance(runtime.frameIntervalMs());
      runtime.runFrame();
    } while (runtime.pendingBackgroundJobs() > 0 || runtime.hasPostedWork());
  }
};

}  // namespace assets_test
