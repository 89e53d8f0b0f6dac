#pragma once
// Ctrl + wheel as a two-finger pinch about the pointer: on the first notch two fingers land either
// side of the pointer, each notch spreads them (wheel up) or closes them (wheel down), and they
// lift once the wheel has rested for kRestMs. The centre stays where the pinch began.
#include "platform/display/stage.h"

namespace pf {

class WheelPinch {
 public:
  static constexpr int kFirstPointerId = 1000;
  static constexpr int kSecondPointerId = 1001;
  static constexpr double kLandingSpreadPx = 100;  // stage pixels between the fingers at landing
  static constexpr double kSpreadPerNotch = 1.15;  // more than a pinch's start threshold at landing
  static constexpr double kMinSpreadPx = 20;
  static constexpr double kRestMs = 250;

  // `stage` must outlive this object.
  explicit WheelPinch(Stage& stage) : stage_(stage) {}

  // `notches` > 0 spreads the fingers. A new pinch needs `stagePoint` on the stage.
  // Returns whether the fingers moved.
  bool wheel(Point stagePoint, double notches, double nowMs);
  // Lifts the fingers once the wheel has rested; call before every frame.
  void update(double nowMs);
  // Lifts the fingers now.
  void release(double nowMs);

  bool isActive() const { return isActive_; }
  // When update() lifts the fingers; meaningful only while active.
  double releaseDueMs() const { return lastWheelMs_ + kRestMs; }

 private:
  Point fingerAt(int index) const;
  void sendFingers(void (InputRouter::*event)(int, Point, double), double nowMs);

  Stage& stage_;
  bool isActive_ = false;
  Point centre_;
  double spreadPx_ = kLandingSpreadPx;
  double lastWheelMs_ = 0;
};

}  // namespace pf
