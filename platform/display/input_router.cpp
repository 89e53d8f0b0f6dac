#include "platform/display/input_router.h"

#include <cmath>
#include <vector>

#include "platform/display/stage.h"

namespace pf {

namespace {
// A reference that does not own: for the stage, which may live on the stack.
Ref<> unowned(DisplayObject* obj) {
  return Ref<>(Ref<>(), obj);
}
}  // namespace

Ref<> InputRouter::pressTarget(const Press& press) const {
  return press.isStageTarget ? unowned(&stage_) : press.target.lock();
}

void InputRouter::deliver(Signal<PointerEvent&> DisplayObject::*signal, const Ref<>& target,
                          PointerEvent& ev) {
  // The route is fixed before any handler runs, and every object on it is held, so a handler that
  // removes or drops part of the tree (its own screen, say) frees nothing that is still to be called.
  std::vector<Ref<>> route;
  for (DisplayObject* o = target.get(); o; o = o->parent()) {
    Ref<> held = o->weak_from_this().lock();
    route.push_back(held ? std::move(held) : unowned(o));
  }
  ev.target = target.get();
  for (const Ref<>& o : route) {
    ev.currentTarget = o.get();
    ((*o).*signal).emit(ev);
    if (ev.isPropagationStopped) break;
  }
}

void InputRouter::pointerDown(int pointerId, Point p, double timeMs) {
  DisplayObject* hit = stage_.hitTest(p);
  Press press{.isStageTarget = hit == &stage_, .start = p, .isTapPossible = true};
  if (!press.isStageTarget) press.target = hit->weak_from_this();
  pointers_[pointerId] = press;
  // Everything under the stage is shared-owned, as containers hold their children by Ref.
  Ref<> target = pressTarget(press);
  if (!target) return;
  PointerEvent ev{.pointerId = pointerId, .stagePoint = p, .timeMs = timeMs};
  deliver(&DisplayObject::onPointerDown, target, ev);
}

void InputRouter::pointerMove(int pointerId, Point p, double timeMs) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  if (std::hypot(p.x - it->second.start.x, p.y - it->second.start.y) > tapSlopPx)
    it->second.isTapPossible = false;
  Ref<> target = pressTarget(it->second);
  if (!target) return;
  PointerEvent ev{.pointerId = pointerId, .stagePoint = p, .timeMs = timeMs};
  deliver(&DisplayObject::onPointerMove, target, ev);
}

void InputRouter::pointerUp(int pointerId, Point p, double timeMs) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Press press = it->second;
  pointers_.erase(it);
  Ref<> target = pressTarget(press);
  if (!target) return;
  if (std::hypot(p.x - press.start.x, p.y - press.start.y) > tapSlopPx) press.isTapPossible = false;
  PointerEvent up{.pointerId = pointerId, .stagePoint = p, .timeMs = timeMs};
  deliver(&DisplayObject::onPointerUp, target, up);
  if (!press.isTapPossible || !target->isOnStage()) return;
  // A tap needs the release over the pressed object (or its content).
  DisplayObject* under = stage_.hitTest(p);
  for (DisplayObject* o = under; o; o = o->parent()) {
    if (o == target.get()) {
      PointerEvent tap{.pointerId = pointerId, .stagePoint = p, .timeMs = timeMs};
      deliver(&DisplayObject::onTap, target, tap);
      return;
    }
  }
}

void InputRouter::cancelTap(int pointerId) {
  if (auto it = pointers_.find(pointerId); it != pointers_.end()) it->second.isTapPossible = false;
}

}  // namespace pf
