/*
 * Finds display objects by name and works out how much of an object can be seen. Both walk the
 * tree's own links at each call and keep nothing between calls.
 */
#include "platform/headless/node_path.h"

#include "platform/display/stage.h"

namespace pf {

namespace {

DisplayObject* findTopmostFirst(const Container& under, const std::string& name) {
  const auto& kids = under.children();
  // A child's whole subtree is searched before the next lower sibling is tried.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if ((*it)->name() == name) return it->get();
    if (auto* c = dynamic_cast<const Container*>(it->get())) {
      if (auto* found = findTopmostFirst(*c, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

DisplayObject* findByPath(Container& root, const std::vector<std::string>& path) {
  DisplayObject* current = &root;
  for (const std::string& name : path) {
    auto* container = dynamic_cast<Container*>(current);
    if (!container) return nullptr;
    current = findTopmostFirst(*container, name);
    if (!current) return nullptr;
  }
  // An empty path leaves `current` at the root, which counts as not found.
  return current == &root ? nullptr : current;
}

Rect visibleAreaOnStage(const DisplayObject& obj) {
  Rect area = obj.visibleBounds(nullptr);
  for (const Container* p = obj.parent(); p; p = p->parent()) {
    // A clip rectangle is in its container's own coordinates, so it is mapped to the stage before
    // the cut.
    if (p->clipRect()) area = area.intersected(p->globalMatrix().apply(*p->clipRect()));
  }
  if (const Stage* stage = obj.stage()) {
    area = area.intersected(Rect{0, 0, double(stage->stageWidth()), double(stage->stageHeight())});
  }
  return area;
}

}  // namespace pf
