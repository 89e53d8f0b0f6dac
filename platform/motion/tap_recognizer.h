#pragma once
// Recognises a number of taps in a row on one display object (or its children): a single tap, a
// double tap. Recognisers on one object are independent, so the first tap of a double tap is also
// a single tap to a single-tap recogniser.
#include <memory>
#include <optional>

#include "platform/display/display_object.h"

namespace pf {

class Runtime;

struct TapRecognizerOptions {
  int tapsRequired = 1;
  double maxTapDurationMs = 1500;  // press to release, per tap
  double maxTapGapMs = 400;        // release of one tap to the press of the next
  double maxFingerTravelPx = 10;   // movement within one tap
  double maxTapSpreadPx = 40;      // how far a later tap may land from the first
};

struct TapGesture {
  Point stagePoint;  // where the first tap landed
  int tapCount = 0;
};

class TapRecognizer {
 public:
  // Watches presses that land on `target` or its descendants. `target` is not kept alive; the
  // runtime (the clock) must outlive the recogniser.
  TapRecognizer(Runtime& runtime, const Ref<DisplayObject>& target, TapRecognizerOptions options = {});
  TapRecognizer(const TapRecognizer&) = delete;
  TapRecognizer& operator=(const TapRecognizer&) = delete;

  // Switched off, it ignores touches and forgets a sequence in progress.
  void setEnabled(bool isOn);
  bool isEnabled() const { return isEnabled_; }

  // Emitted when the last required tap is released; transient, do not keep a reference.
  Signal<const TapGesture&> onRecognized;

 private:
  void onDown(PointerEvent& ev);
  void onMove(PointerEvent& ev);
  void onUp(PointerEvent& ev);
  void resetSequence();

  Runtime& runtime_;
  TapRecognizerOptions options_;
  bool isEnabled_ = true;

  std::optional<int> fingerId_;  // the finger of the tap in progress
  bool isTapSpoiled_ = false;    // that finger moved too far or another one joined
  double pressMs_ = 0;
  Point pressPoint_;
  int tapsDone_ = 0;
  double lastReleaseMs_ = 0;
  Point firstPressPoint_;
  Connections pointerEvents_;  // on the target
};

}  // namespace pf
