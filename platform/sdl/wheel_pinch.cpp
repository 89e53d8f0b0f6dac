/*
 * Plays wheel notches as two pointers on the stage's input router, placed level with each other
 * around a fixed centre. wheel() presses them if no pinch is active, then changes the spread and
 * moves them; update() calls release() once the rest time has passed since the last notch.
 */
#include "platform/sdl/wheel_pinch.h"

#include <algorithm>
#include <cmath>

namespace pf {

bool WheelPinch::wheel(Point stagePoint, double notches, double nowMs) {
  if (notches == 0) return false;
  if (!isActive_) {
    bool isOnStage = stagePoint.x >= 0 && stagePoint.y >= 0 && stagePoint.x < stage_.stageWidth() &&
                     stagePoint.y < stage_.stageHeight();
    if (!isOnStage) return false;
    isActive_ = true;
    centre_ = stagePoint;
    spreadPx_ = kLandingSpreadPx;
    sendFingers(&InputRouter::pointerDown, nowMs);
  }
  lastWheelMs_ = nowMs;
  double diagonalPx = std::hypot(stage_.stageWidth(), stage_.stageHeight());
  // Each notch multiplies the spread: from 100, one notch up gives 115 and one down about 87. It
  // stays between kMinSpreadPx and the stage's diagonal.
  spreadPx_ = std::clamp(spreadPx_ * std::pow(kSpreadPerNotch, notches), kMinSpreadPx, diagonalPx);
  sendFingers(&InputRouter::pointerMove, nowMs);
  return true;
}

void WheelPinch::update(double nowMs) {
  if (isActive_ && nowMs >= releaseDueMs()) release(nowMs);
}

void WheelPinch::release(double nowMs) {
  if (!isActive_) return;
  isActive_ = false;
  // Taps are cancelled before the fingers lift, so ending a pinch does not count as tapping.
  stage_.input().cancelTap(kFirstPointerId);
  stage_.input().cancelTap(kSecondPointerId);
  sendFingers(&InputRouter::pointerUp, nowMs);
}

Point WheelPinch::fingerAt(int index) const {
  // A finger cannot leave the screen: near an edge it stops there.
  double half = spreadPx_ / 2 * (index == 0 ? -1 : 1);
  // Half a pixel inside the right edge, because x equal to the width is already off the stage.
  double maxX = std::max(0.0, stage_.stageWidth() - 0.5);
  return {std::clamp(centre_.x + half, 0.0, maxX), centre_.y};
}

void WheelPinch::sendFingers(void (InputRouter::*event)(int, Point, double), double nowMs) {
  InputRouter& router = stage_.input();
  (router.*event)(kFirstPointerId, fingerAt(0), nowMs);
  (router.*event)(kSecondPointerId, fingerAt(1), nowMs);
}

}  // namespace pf
