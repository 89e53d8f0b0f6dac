/*
 * Keeps the stage's size and overlay layers and finds what a pointer hits. hitTest works in two
 * steps: hitLeaf descends to the topmost drawn object, then a climb through its ancestors picks
 * the one that takes input. Overlays are ordinary children, raised again in childrenChanged.
 */
#include "platform/display/stage.h"

namespace pf {

// An overlay layer is drawn above the stage's content even when taken off the stage, so its
// changes count for the stage then too.
class Stage::OverlayLayer final : public Container {
 public:
  explicit OverlayLayer(Stage& owner) : owner_(&owner) {}
  void forgetOwner() { owner_ = nullptr; }

 protected:
  void drawingChanged() override {
    if (owner_) owner_->drawingChanged();
  }

 private:
  Stage* owner_;
};

Stage::Stage(int width, int height, DisplayEnvironment* environment)
    : environment_(environment), width_(width), height_(height) {
  setName("stage");
}

// Layers are shared, so a caller's Ref can outlive the stage; clearing the back pointer stops
// later changes calling into a dead object.
Stage::~Stage() {
  for (auto& layer : overlays_)
    if (layer) static_cast<OverlayLayer&>(*layer).forgetOwner();
}

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  contentChanged();
  onResize.emit();
}

Container& Stage::overlay(OverlayLevel level) {
  auto& layer = overlays_[static_cast<int>(level)];
  if (!layer) {
    layer = std::make_shared<OverlayLayer>(*this);
    layer->setName(level == OverlayLevel::Ads ? "adsOverlay" : "systemOverlay");
    addChild(layer);
  }
  return *layer;
}

std::vector<Ref<Container>> Stage::overlayLayers() const {
  std::vector<Ref<Container>> out;
  for (auto& l : overlays_)
    if (l) out.push_back(l);
  return out;
}

// Ads is handled before System, so System ends on top; a layer taken off the stage is skipped.
void Stage::childrenChanged() {
  // Overlays stay above whatever the app adds.
  for (auto& l : overlays_) {
    if (l && l->parent() == this && childIndex(l.get()) != numChildren() - 1)
      setChildIndex(l.get(), numChildren() - 1);
  }
}

DisplayObject* hitLeaf(DisplayObject& obj, Point local) {
  if (!obj.isVisible()) return nullptr;
  if (auto* c = dynamic_cast<Container*>(&obj)) {
    if (c->clipRect() && !c->clipRect()->contains(local)) return nullptr;
    auto& kids = c->children();
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
      DisplayObject& child = *kids[i];
      if (!child.isVisible()) continue;
      // The point is taken into the child's own coordinates: for an unrotated child at x 100 with
      // scale 2, 130 becomes 15.
      if (auto* hit = hitLeaf(child, child.matrix().inverted().apply(local))) return hit;
    }
  }
  if (!obj.isMouseEnabled() && !dynamic_cast<Container*>(&obj)) return nullptr;
  return obj.hitsContent(local) ? &obj : nullptr;
}

DisplayObject* Stage::hitTest(Point stagePoint) {
  DisplayObject* leaf = hitLeaf(*this, stagePoint);
  DisplayObject* target = nullptr;
  for (DisplayObject* o = leaf; o; o = o->parent()) {
    auto* c = dynamic_cast<Container*>(o);
    // A container closed to child input discards a target found below it, then may become the
    // target itself on the next line.
    if (o != leaf && c && !c->isMouseChildren()) target = nullptr;
    if (!target && o->isInteractive() && o->isMouseEnabled()) target = o;
  }
  return target ? target : this;
}

}  // namespace pf
