/*
 * Swaps the root's placed parts when the scene changes. Scenes are searched in the order they were
 * added, so the first of two with one name wins, and a setup given before its scene exists is
 * dropped.
 */
#include "platform/runtime/document.h"

namespace pf {

void Document::addScene(SceneDefinition scene) {
  scenes_.push_back(Entry{std::move(scene), nullptr});
}

void Document::setSceneSetup(const std::string& scene, std::function<void()> setup) {
  if (Entry* e = find(scene)) e->setup = std::move(setup);
}

bool Document::hasScene(const std::string& scene) const {
  for (auto& e : scenes_)
    if (e.definition.name == scene) return true;
  return false;
}

Document::Entry* Document::find(const std::string& scene) {
  for (auto& e : scenes_)
    if (e.definition.name == scene) return &e;
  return nullptr;
}

bool Document::moveToScene(const std::string& scene) {
  Entry* e = find(scene);
  if (!e) return false;
  // Parts the old scene placed leave; children that code added to the root stay.
  for (auto& part : placed_) {
    // A part that code has moved to another parent stays there.
    if (part->parent() == &root_) root_.removeChild(part.get());
  }
  placed_.clear();
  current_ = scene;
  if (e->definition.makeParts) placed_ = e->definition.makeParts();
  // Indices from 0 up put the parts beneath the children that code added.
  for (int i = 0; i < static_cast<int>(placed_.size()); ++i) root_.addChildAt(placed_[i], i);
  if (e->setup) {
    // The copy keeps the running function alive if the setup itself calls setSceneSetup or
    // addScene, which can replace or move the stored one.
    auto setup = e->setup;
    setup();
  }
  return true;
}

Ref<> Document::placedPart(const std::string& name) const {
  for (auto& p : placed_)
    if (p->name() == name) return p;
  return nullptr;
}

}  // namespace pf
