/*
 * Resolves instance names to display objects and measures what part of an object can be seen. Both
 * searches use one recursive walk, eachNamed, which visits a child before that child's own
 * descendants. findByPath settles on the first match of each name and never goes back, while
 * findShowingByPath backtracks through every combination of matches until showsOnScreen accepts
 * one.
 */
#include "platform/headless/node_path.h"

#include <functional>

#include "platform/display/stage.h"

namespace pf {

namespace {

// Calls `visit` with each object named `name` under `under`, in findByPath's order, until it
// returns true; returns whether one did.
bool eachNamed(const Container& under, const std::string& name,
               const std::function<bool(DisplayObject&)>& visit) {
  const auto& kids = under.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    // When `visit` turns a match down, the walk goes on into that object's own children, so an
    // object nested in another of the same name is still reached.
    if ((*it)->name() == name && visit(**it)) return true;
    if (auto* c = dynamic_cast<const Container*>(it->get()); c && eachNamed(*c, name, visit)) return true;
  }
  return false;
}

// Each match of path[at...] under `from`, in order, until `visit` returns true.
bool eachMatch(DisplayObject& from, const std::vector<std::string>& path, size_t at,
               const std::function<bool(DisplayObject&)>& visit) {
  if (at == path.size()) return visit(from);
  auto* container = dynamic_cast<Container*>(&from);
  if (!container) return false;
  // Returning false makes eachNamed try its next match: for {"a", "b"} with no "b" under the first
  // "a", the second "a" is searched too.
  return eachNamed(*container, path[at],
                   [&](DisplayObject& found) { return eachMatch(found, path, at + 1, visit); });
}

}  // namespace

DisplayObject* findByPath(Container& root, const std::vector<std::string>& path) {
  DisplayObject* current = &root;
  for (const std::string& name : path) {
    auto* container = dynamic_cast<Container*>(current);
    if (!container) return nullptr;
    DisplayObject* next = nullptr;
    eachNamed(*container, name, [&](DisplayObject& found) {
      next = &found;
      return true;
    });
    if (!next) return nullptr;
    current = next;
  }
  // An empty path never leaves the root, which counts as nothing found.
  return current == &root ? nullptr : current;
}

DisplayObject* findShowingByPath(Container& root, const std::vector<std::string>& path) {
  if (path.empty()) return nullptr;
  DisplayObject* first = nullptr;
  DisplayObject* showing = nullptr;
  eachMatch(root, path, 0, [&](DisplayObject& found) {
    if (!first) first = &found;
    if (!showsOnScreen(found)) return false;
    showing = &found;
    return true;
  });
  return showing ? showing : first;
}

Rect visibleAreaOnStage(const DisplayObject& obj) {
  Rect area = obj.visibleBounds(nullptr);
  for (const Container* p = obj.parent(); p; p = p->parent()) {
    // A clip rectangle is in its owner's coordinates, so it is brought to the stage before the
    // cut.
    if (p->clipRect()) area = area.intersected(p->globalMatrix().apply(*p->clipRect()));
  }
  if (const Stage* stage = obj.stage()) {
    area = area.intersected(Rect{0, 0, double(stage->stageWidth()), double(stage->stageHeight())});
  }
  return area;
}

bool showsOnScreen(const DisplayObject& obj) {
  return obj.isVisibleOnStage() && !visibleAreaOnStage(obj).isEmpty();
}

}  // namespace pf
