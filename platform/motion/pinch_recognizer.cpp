/*
 * Follows up to two fingers from the target's pointer events and turns changes in the distance
 * between them into relative scale factors. Landing fixes a reference spread, moves compare
 * against it until the threshold is passed, and later moves compare against the spread last
 * reported. Lifting either finger ends the pinch while the other keeps its slot, so a new second
 * finger starts afresh.
 */
#include "platform/motion/pinch_recognizer.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"

namespace pf {

namespace {
// Fingers landing on one spot would make every factor infinite.
constexpr double kMinSpreadPx = 1;
}  // namespace

PinchRecognizer::PinchRecognizer(Runtime& runtime, const Ref<DisplayObject>& target,
                                 PinchRecognizerOptions options)
    : runtime_(runtime), options_(options) {
  pointerEvents_ += target->onPointerDown.subscribe(this, [this](PointerEvent& ev) { onDown(ev); });
  pointerEvents_ += target->onPointerMove.subscribe(this, [this](PointerEvent& ev) { onMove(ev); });
  pointerEvents_ += target->onPointerUp.subscribe(this, [this](PointerEvent& ev) { onUp(ev); });
}

double PinchRecognizer::spreadPx() const {
  Point a = fingers_[0]->stagePoint, b = fingers_[1]->stagePoint;
  return std::max(kMinSpreadPx, std::hypot(a.x - b.x, a.y - b.y));
}

Point PinchRecognizer::midpoint() const {
  Point a = fingers_[0]->stagePoint, b = fingers_[1]->stagePoint;
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Asks the router which fingers are still down, so one whose release never came through the target
// does not hold a slot for good.
void PinchRecognizer::forgetLiftedFingers() {
  InputRouter& input = runtime_.stage().input();
  for (auto& f : fingers_) {
    if (f && !input.isDown(f->id)) f.reset();
  }
}

void PinchRecognizer::onDown(PointerEvent& ev) {
  forgetLiftedFingers();
  if (isPinching_ && !(fingers_[0] && fingers_[1])) isPinching_ = false;
  for (auto& f : fingers_) {
    if (f) continue;
    f = Finger{ev.pointerId, ev.stagePoint};
    // With a landing spread of 100 px, reports at 112 and 126 px carry 1.12 and 1.125, whose
    // product is 1.26.
    if (fingers_[0] && fingers_[1]) landingSpreadPx_ = reportedSpreadPx_ = spreadPx();
    return;
  }
  // A third finger plays no part.
}

void PinchRecognizer::onMove(PointerEvent& ev) {
  Finger* moved = nullptr;
  for (auto& f : fingers_) {
    if (f && f->id == ev.pointerId) moved = &*f;
  }
  if (!moved) return;
  moved->stagePoint = ev.stagePoint;
  if (!fingers_[0] || !fingers_[1]) return;
  double spread = spreadPx();
  if (!isPinching_) {
    if (std::abs(spread - landingSpreadPx_) < options_.startSpreadChangePx) return;
    isPinching_ = true;
    PinchReport report{spread / reportedSpreadPx_, midpoint()};
    reportedSpreadPx_ = spread;
    onBegan.emit(report);
    return;
  }
  // Two fingers sliding together at an unchanged spread emit nothing, though their midpoint moves.
  if (spread == reportedSpreadPx_) return;
  PinchReport report{spread / reportedSpreadPx_, midpoint()};
  reportedSpreadPx_ = spread;
  onChanged.emit(report);
}

void PinchRecognizer::onUp(PointerEvent& ev) {
  for (auto& f : fingers_) {
    if (!f || f->id != ev.pointerId) continue;
    f->stagePoint = ev.stagePoint;
    bool wasPinching = isPinching_;
    // Built before the slot is cleared, since midpoint() needs both fingers.
    PinchReport report{1, fingers_[0] && fingers_[1] ? midpoint() : ev.stagePoint};
    f.reset();
    isPinching_ = false;
    if (wasPinching) onEnded.emit(report);
    return;
  }
}

}  // namespace pf
