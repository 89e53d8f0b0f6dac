#pragma once
// A package as read from its file: drawings, node templates and exported symbols. Immutable once
// read and shared (shared_ptr<const PackageDescription>): display objects built from it hold its
// drawings, so the drawings (and the renderer's textures, cached by weak reference to them) live
// exactly as long as something still shows them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/node_template.h"

namespace pf {

// A scene of the app's document: one frame of placed parts, back to front.
struct SceneTemplate {
  std::string name;
  std::vector<NodeTemplate> parts;
};

struct PackageDescription {
  std::string name;       // the package's own name (its "name" member)
  std::string fileLabel;  // the file it came from, for messages
  std::map<std::string, std::shared_ptr<const SvgDrawing>> drawings;
  std::shared_ptr<const NodeTemplate> root;  // nullptr when the file has none (the app's document)
  std::map<std::string, NodeTemplate> symbols;
  std::vector<SceneTemplate> scenes;  // only in the app's document
  size_t nodeCount = 0;               // every node of root, symbols and scenes
};

using PackageRef = std::shared_ptr<const PackageDescription>;

}  // namespace pf
