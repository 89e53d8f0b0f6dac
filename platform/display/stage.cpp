#include "platform/display/stage.h"

#include <cmath>

namespace pf {

Stage::Stage(int width, int height) : width_(width), height_(height) {
  setName("stage");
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
    layer = std::make_shared<Container>();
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
    if (o != leaf && c && !c->isMouseChildren()) target = nullptr;
    if (!target && o->isInteractive() && o->isMouseEnabled()) target = o;
  }
  return target ? target : this;
}

void InputRouter::deliver(Signal<PointerEvent&> DisplayObject::*signal, const Ref<>& target,
                          PointerEvent& ev) {
  // Hold the chain so that a handler removing part of the tree cannot free what is still to be called.
  std::vector<Ref<>> keepAlive;
  std::vector<DisplayObject*> chain;
  for (DisplayObject* o = target.get(); o; o = o->parent()) {
    chain.push_back(o);
    if (auto held = o->weak_from_this().lock()) keepAlive.push_back(std::move(held));
  }
  ev.target = target.get();
  for (DisplayObject* o : chain) {
    ev.currentTarget = o;
    (o->*signal).emit(ev);
    if (ev.isPropagationStopped) break;
  }
}

void InputRouter::pointerDown(int pointerId, Point p, double timeMs) {
  DisplayObject* hit = stage_.hitTest(p);
  Ref<> target = hit->weak_from_this().lock();
  if (!target) target = Ref<>(Ref<>(), hit);  // a stage that is not shared-owned
  pointers_[pointerId] = Press{target, p, true};
  PointerEvent ev{pointerId, p, timeMs};
  deliver(&DisplayObject::onPointerDown, target, ev);
}

void InputRouter::pointerMove(int pointerId, Point p, double timeMs) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  if (std::hypot(p.x - it->second.start.x, p.y - it->second.start.y) > tapSlopPx)
    it->second.isTapPossible = false;
  Ref<> target = it->second.target;
  PointerEvent ev{pointerId, p, timeMs};
  deliver(&DisplayObject::onPointerMove, target, ev);
}

void InputRouter::pointerUp(int pointerId, Point p, double timeMs) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Press press = it->second;
  pointers_.erase(it);
  if (std::hypot(p.x - press.start.x, p.y - press.start.y) > tapSlopPx) press.isTapPossible = false;
  PointerEvent up{pointerId, p, timeMs};
  deliver(&DisplayObject::onPointerUp, press.target, up);
  if (!press.isTapPossible || !press.target->isOnStage()) return;
  // A tap needs the release over the pressed object (or its content).
  DisplayObject* under = stage_.hitTest(p);
  for (DisplayObject* o = under; o; o = o->parent()) {
    if (o == press.target.get()) {
      PointerEvent tap{pointerId, p, timeMs};
      deliver(&DisplayObject::onTap, press.target, tap);
      return;
    }
  }
}

void InputRouter::cancelTap(int pointerId) {
  if (auto it = pointers_.find(pointerId); it != pointers_.end()) it->second.isTapPossible = false;
}

}  // namespace pf
