#include "platform/motion/tap_recognizer.h"

#include <cmath>

#include "platform/runtime/runtime.h"

namespace pf {

namespace {
double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

TapRecognizer::TapRecognizer(Runtime& runtime, const Ref<DisplayObject>& target, TapRecognizerOptions options)
    : runtime_(runtime), options_(options) {
  // Presses bubble up from the hit child; moves and the release travel the same way, from the
  // pressed object, so the target sees exactly the fingers that landed on it.
  pointerEvents_ += target->onPointerDown.subscribe(this, [this](PointerEvent& ev) { onDown(ev); });
  pointerEvents_ += target->onPointerMove.subscribe(this, [this](PointerEvent& ev) { onMove(ev); });
  pointerEvents_ += target->onPointerUp.subscribe(this, [this](PointerEvent& ev) { onUp(ev); });
}

void TapRecognizer::setEnabled(bool isOn) {
  if (isOn == isEnabled_) return;
  isEnabled_ = isOn;
  resetSequence();
  // Neither onMove nor onUp checks isEnabled_; with no finger remembered, both ignore the rest of
  // a press under way.
  fingerId_.reset();
}

void TapRecognizer::resetSequence() {
  tapsDone_ = 0;
  isTapSpoiled_ = false;
}

void TapRecognizer::onDown(PointerEvent& ev) {
  if (!isEnabled_) return;
  double nowMs = runtime_.nowMs();
  // A remembered finger that is no longer down does not block this press but is replaced below, so
  // a release that never arrived here cannot jam the recogniser.
  if (fingerId_ && runtime_.stage().input().isDown(*fingerId_)) {
    // A second finger: this is no tap (it may be a pinch).
    isTapSpoiled_ = true;
    return;
  }
  // Distance is measured from the first press, not the previous one, so drift cannot add up: with
  // a 40 px limit, presses at x = 0, 30 and 60 break at the third, which starts a new sequence.
  bool continuesSequence = tapsDone_ > 0 && nowMs - lastReleaseMs_ <= options_.maxTapGapMs &&
                           distance(ev.stagePoint, firstPressPoint_) <= options_.maxTapSpreadPx;
  if (!continuesSequence) {
    resetSequence();
    firstPressPoint_ = ev.stagePoint;
  }
  fingerId_ = ev.pointerId;
  isTapSpoiled_ = false;
  pressMs_ = nowMs;
  pressPoint_ = ev.stagePoint;
}

void TapRecognizer::onMove(PointerEvent& ev) {
  if (!fingerId_ || ev.pointerId != *fingerId_) return;
  // Spoiling sticks until the next tracked press, so a finger that wanders off and returns to its
  // start is still no tap.
  if (distance(ev.stagePoint, pressPoint_) > options_.maxFingerTravelPx) isTapSpoiled_ = true;
}

void TapRecognizer::onUp(PointerEvent& ev) {
  if (!fingerId_ || ev.pointerId != *fingerId_) return;
  fingerId_.reset();
  double nowMs = runtime_.nowMs();
  bool isTap = !isTapSpoiled_ && nowMs - pressMs_ <= options_.maxTapDurationMs &&
               distance(ev.stagePoint, pressPoint_) <= options_.maxFingerTravelPx;
  if (!isTap) {
    resetSequence();
    return;
  }
  ++tapsDone_;
  lastReleaseMs_ = nowMs;
  if (tapsDone_ < options_.tapsRequired) return;
  TapGesture gesture{firstPressPoint_, tapsDone_};
  // The gesture has copied the count and point by now; clearing before the emit lets a handler
  // find the recogniser ready for a new sequence.
  resetSequence();
  onRecognized.emit(gesture);
}

}  // namespace pf
