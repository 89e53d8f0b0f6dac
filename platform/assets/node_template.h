#pragma once
// An immutable description of a display object read from a package: what to build, not the object
// itself. Templates are made off the display thread and shared by every instance built from them.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/filters.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace pf {

enum class NodeType { Container, Clip, Shape, Text };

struct TextTemplate {
  std::string text;
  TextFormat format;  // unset members keep the field's defaults
  double width = 100, height = 20;
  bool isWordWrap = false;
  bool isMultiline = false;
  bool isEmbeddedFont = true;  // false: the device's fonts
  bool isSelectable = true;
  bool isCentredVertically = false;
};

struct NodeTemplate {
  NodeType type = NodeType::Container;
  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool isVisible = true;
  bool isMouseEnabled = true;
  bool isMouseChildren = true;  // containers and clips
  std::vector<GlowFilter> filters;

  // Container and clip: children back to front.
  std::vector<NodeTemplate> children;
  // Clip with a timeline: the parts its frames place (placements index `parts`).
  std::vector<NodeTemplate> parts;
  std::vector<Frame> frames;
  bool isPlaying = false;

  // Shape: a drawing of the package, and/or rectangles.
  std::shared_ptr<const SvgDrawing> drawing;
  std::vector<RectGraphic> rects;

  // Text field.
  TextTemplate text;
};

// Nodes in the tree, the node itself included.
size_t countNodes(const NodeTemplate& node);

}  // namespace pf
