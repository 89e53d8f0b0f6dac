#pragma once
// Recognises two-finger pinches on one display object (or its children).
#include <memory>
#include <optional>

#include "platform/display/display_object.h"

namespace pf {

class Runtime;

struct PinchRecognizerOptions {
  // How much the fingers' spread must change before the pinch begins, so that two resting
  // fingers are no pinch.
  double startSpreadChangePx = 10;
};

struct PinchReport {
  // Spread now ÷ spread at the previous report (at the fingers' landing for the first one), so
  // the product of all factors of a pinch is its total change of spread.
  double scaleFactor = 1;
  Point stagePoint;  // midway between the fingers
};

class PinchRecognizer {
 public:
  // Watches fingers that land on `target` or its descendants; `target` is not kept alive.
  PinchRecognizer(Runtime& runtime, const Ref<DisplayObject>& target, PinchRecognizerOptions options = {});
  PinchRecognizer(const PinchRecognizer&) = delete;
  PinchRecognizer& operator=(const PinchRecognizer&) = delete;

  bool isPinching() const { return isPinching_; }

  // Reports are transient: do not keep a reference.
  Signal<const PinchReport&> onBegan;
  Signal<const PinchReport&> onChanged;
  // When either finger lifts after the pinch began; the factor is 1.
  Signal<const PinchReport&> onEnded;

 private:
  struct Finger {
    int id;
    Point stagePoint;
  };
  void onDown(PointerEvent& ev);
  void onMove(PointerEvent& ev);
  void onUp(PointerEvent& ev);
  double spreadPx() const;
  Point midpoint() const;
  void forgetLiftedFingers();

  Runtime& runtime_;
  PinchRecognizerOptions options_;
  std::optional<Finger> fingers_[2];
  bool isPinching_ = false;
  double landingSpreadPx_ = 0;
  double reportedSpreadPx_ = 0;
  Connections pointerEvents_;  // on the target
};

}  // namespace pf
