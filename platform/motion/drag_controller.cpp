#include "platform/motion/drag_controller.h"

#include <algorithm>

#include "platform/display/container.h"
#include "platform/runtime/runtime.h"

namespace pf {

DragController::DragController(Runtime& runtime) : runtime_(runtime) {}

void DragController::start(const Ref<DisplayObject>& object, const PointerEvent& press,
                           Rect allowedPositions) {
  start(object, press.pointerId, press.stagePoint, allowedPositions);
}

void DragController::start(const Ref<DisplayObject>& object, int pointerId, Point stagePoint,
                           Rect allowedPositions) {
  stop();
  if (!object) return;
  object_ = object;
  pointerId_ = pointerId;
  grabParent_ = toParent(*object, stagePoint);
  startPosition_ = {object->x(), object->y()};
  allowed_ = allowedPositions;
  // Moves and releases travel from the pressed object up to the stage, wherever the finger landed.
  Stage& stage = runtime_.stage();
  fingerEvents_ += stage.onPointerMove.subscribe(this, [this](PointerEvent& ev) { onMove(ev); });
  fingerEvents_ += stage.onPointerUp.subscribe(this, [this](PointerEvent& ev) { onUp(ev); });
}

void DragController::stop() {
  if (!pointerId_) return;
  pointerId_.reset();
  object_.reset();
  fingerEvents_.disconnectAll();
}

Point DragController::toParent(const DisplayObject& object, Point stagePoint) const {
  return object.parent() ? object.parent()->globalToLocal(stagePoint) : stagePoint;
}

void DragController::onMove(PointerEvent& ev) {
  if (!pointerId_ || ev.pointerId != *pointerId_) return;
  auto object = object_.lock();
  if (!object) {
    stop();
    return;
  }
  Point finger = toParent(*object, ev.stagePoint);
  double x = startPosition_.x + (finger.x - grabParent_.x);
  double y = startPosition_.y + (finger.y - grabParent_.y);
  // An inverted rectangle (an object smaller than the area it must cover) pins that axis to the
  // rectangle's x or y instead of breaking the clamp.
  object->setPosition(std::clamp(x, allowed_.x, std::max(allowed_.x, allowed_.right())),
                      std::clamp(y, allowed_.y, std::max(allowed_.y, allowed_.bottom())));
}

void DragController::onUp(PointerEvent& ev) {
  if (pointerId_ && ev.pointerId == *pointerId_) stop();
}

}  // namespace pf
