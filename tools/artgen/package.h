// Builds artwork packages in the format of platform/assets/FORMAT.md: drawings, node trees,
// exported symbols and (for the app's document) scenes, written as one JSON file.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/artgen/svg.h"

namespace artgen {

using Json = nlohmann::ordered_json;

// ---- Nodes. Builders return JSON objects; members with their default value are left out.

Json shapeNode(const std::string& name, const std::string& drawingId, double x = 0, double y = 0);
Json containerNode(const std::string& name, std::vector<Json> children = {});
Json clipNode(const std::string& name, std::vector<Json> children = {});

// A timeline clip: `parts` placed per frame. Each frame lists the placements of the parts
// present in it.
struct Placement {
  int part = 0;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};
Json timelineClip(const std::string& name, std::vector<Json> parts,
                  const std::vector<std::vector<Placement>>& frames, bool playing);

// A text field (FORMAT.md `text` node). Fonts: "MyFont3" (logo) or "Body".
struct TextField {
  std::string name;
  std::string text;
  std::string font = "Body";
  double size = 32;
  std::string colour = "#4a2c2a";
  std::string align = "center";
  bool bold = false;
  double x = 0, y = 0, width = 200, height = 50;
  double rotation = 0;
  bool wordWrap = false;
  bool multiline = false;
  bool embedFonts = true;            // false: the device's fonts
  bool isCentredVertically = false;  // the lines in the middle of the box's height
};
Json textNode(const TextField& field);

// Transform and state setters on any node.
Json& at(Json& node, double x, double y);
Json& scaled(Json& node, double sx, double sy);
Json& rotated(Json& node, double degrees);
Json& hidden(Json& node);
Json& faded(Json& node, double alpha);

// ---- Packages

class Package {
 public:
  explicit Package(std::string name);

  // Registers a drawing (once per id) and returns its id.
  const std::string& addDrawing(const Drawing& drawing);
  // Registers the drawing and returns a shape that shows it where it was drawn.
  Json place(const Drawing& drawing, const std::string& name);
  bool hasDrawing(const std::string& id) const { return drawings_.count(id) != 0; }

  void setRoot(Json root) { root_ = std::move(root); }
  void addSymbol(const std::string& name, Json node);
  void addScene(const std::string& name, std::vector<Json> parts);

  Json toJson() const;
  // Writes the package to `path` (creating folders); false with a message on stderr on failure.
  bool write(const std::string& path) const;

 private:
  std::string name_;
  std::vector<std::string> drawingOrder_;
  std::map<std::string, Drawing> drawings_;
  Json root_;
  std::vector<std::pair<std::string, Json>> symbols_;
  std::vector<std::pair<std::string, std::vector<Json>>> scenes_;
};

}  // namespace artgen
