/*
 * Builds display objects from immutable templates and takes such trees out of action again.
 * Building recurses: the node type picks a builder, containers and clips build their children
 * through the same entry point, and the properties shared by all types are applied last. Retiring
 * walks the same structure, clearing handlers and stopping clips while leaving the objects
 * attached to each other below the root.
 */
#include "platform/assets/node_builder.h"

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace pf {

namespace {

void applyCommon(const NodeTemplate& t, DisplayObject& obj) {
  obj.setName(t.name);
  obj.setPosition(t.x, t.y);
  obj.setScaleX(t.scaleX);
  obj.setScaleY(t.scaleY);
  obj.setRotation(t.rotation);
  obj.setAlpha(t.alpha);
  obj.setVisible(t.isVisible);
  obj.setMouseEnabled(t.isMouseEnabled);
  if (!t.filters.empty()) obj.setFilters(t.filters);
}

void addChildren(const NodeTemplate& t, Container& container) {
  container.setMouseChildren(t.isMouseChildren);
  for (const auto& child : t.children) container.addChild(buildDisplayObject(child));
}

Ref<> buildClip(const NodeTemplate& t) {
  auto clip = std::make_shared<Clip>();
  addChildren(t, *clip);
  // Without frames the clip gets no timeline, and isPlaying has no effect.
  if (!t.frames.empty()) {
    std::vector<Ref<>> parts;
    parts.reserve(t.parts.size());
    // Frame placements refer to parts by index, so exactly one object is made per template, in the
    // same order.
    for (const auto& p : t.parts) parts.push_back(buildDisplayObject(p));
    clip->setTimeline(std::move(parts), t.frames);
    if (t.isPlaying) clip->play();
  }
  return clip;
}

Ref<> buildShape(const NodeTemplate& t) {
  auto shape = std::make_shared<Shape>(t.drawing);
  for (const auto& r : t.rects) shape->addRect(r);
  return shape;
}

Ref<> buildText(const TextTemplate& t) {
  auto field = std::make_shared<TextField>();
  field->setFieldSize(t.width, t.height);
  field->setWordWrap(t.isWordWrap);
  field->setMultiline(t.isMultiline);
  field->setSelectable(t.isSelectable);
  field->setCentredVertically(t.isCentredVertically);
  field->setFontMode(t.isEmbeddedFont ? FontMode::Embedded : FontMode::Device);
  // The template's format is laid over the field's own defaults, so members it leaves unset keep
  // their default values.
  field->setDefaultFormat(field->defaultFormat().mergedWith(t.format));
  field->setText(t.text);
  field->setTextFormat(t.format);
  return field;
}

}  // namespace

Ref<> buildDisplayObject(const NodeTemplate& t) {
  Ref<> obj;
  switch (t.type) {
    case NodeType::Container: {
      auto container = std::make_shared<Container>();
      addChildren(t, *container);
      obj = container;
      break;
    }
    case NodeType::Clip:
      obj = buildClip(t);
      break;
    case NodeType::Shape:
      obj = buildShape(t);
      break;
    case NodeType::Text:
      obj = buildText(t.text);
      break;
  }
  // Each case above must set obj, since it is dereferenced here; a new NodeType without a case
  // would leave it null.
  applyCommon(t, *obj);
  return obj;
}

namespace {
// Drops the handlers of obj and of everything below it. Handlers may capture references back into
// the tree, and such a cycle would keep it alive after its owner lets go.
void retire(DisplayObject& obj) {
  obj.onPointerDown.clear();
  obj.onPointerMove.clear();
  obj.onPointerUp.clear();
  obj.onTap.clear();
  obj.onEnterFrame.clear();
  if (auto* clip = dynamic_cast<Clip*>(&obj)) {
    clip->stop();
    clip->onFrameEntered.clear();
    // Frame numbers start at 1, so the last one equals totalFrames(). Frame scripts are handlers
    // too and can hold references in the same way.
    for (int f = 1; f <= clip->totalFrames(); ++f) clip->setFrameScript(f, nullptr);
    // Timeline parts off the current frame are not children but still belong to the clip.
    for (const auto& part : clip->parts())
      if (part->parent() != clip) retire(*part);
  }
  // Parts on the current frame are children and are reached here, which is why the loop over parts
  // leaves them out.
  if (auto* container = dynamic_cast<Container*>(&obj)) {
    for (const auto& child : container->children()) retire(*child);
  }
}
}  // namespace

void retireDisplayTree(DisplayObject& root) {
  const Ref<> keepAlive = root.ref();  // the parent may hold the last reference
  root.removeFromParent();
  retire(root);
}

}  // namespace pf
