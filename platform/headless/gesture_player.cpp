/*
 * Turns a gesture into pointer events, posting some and then stepping frames so that the router
 * receives them before the next ones are posted. Pointer 0 is the single finger, and pinch adds
 * pointer 1. Once stepFrames_ returns false a gesture ends at once, without posting its remaining
 * moves or its up event.
 */
#include "platform/headless/gesture_player.h"

#include <algorithm>
#include <cmath>

namespace pf {

GesturePlayer::GesturePlayer(Runtime& runtime, std::function<bool(int)> stepFrames, GesturePlayerDef def)
    : runtime_(runtime), stepFrames_(std::move(stepFrames)), def_(def) {}

void GesturePlayer::post(int pointer, Point p, void (InputRouter::*event)(int, Point, double)) {
  if (def_.isKeptOnStage) {
    const Stage& stage = runtime_.stage();
    // Each point is clamped on its own, so a pinch near an edge may spread less than its factor
    // asks.
    p = {std::clamp(p.x, 0.0, double(stage.stageWidth())), std::clamp(p.y, 0.0, double(stage.stageHeight()))};
  }
  // The queued call holds the runtime, not this player, and reads the time when it is delivered,
  // so the event carries the time of its own frame.
  Runtime* runtime = &runtime_;
  runtime_.post(
      [runtime, pointer, p, event] { (runtime->stage().input().*event)(pointer, p, runtime->nowMs()); });
}

int GesturePlayer::framesFor(double seconds) const {
  // At 60 frames a second, 0.5 s gives 30 steps and 0 s gives 2.
  return std::max(2, static_cast<int>(std::lround(seconds * runtime_.frameRate())));
}

bool GesturePlayer::tap(Point p) {
  post(0, p, &InputRouter::pointerDown);
  if (!stepFrames_(2)) return false;
  post(0, p, &InputRouter::pointerUp);
  return stepFrames_(1);
}

bool GesturePlayer::doubleTap(Point p) {
  return tap(p) && stepFrames_(4) && tap(p);
}

bool GesturePlayer::drag(Point from, Point to, double seconds) {
  post(0, from, &InputRouter::pointerDown);
  if (!stepFrames_(1)) return false;
  int steps = framesFor(seconds);
  for (int i = 1; i <= steps; ++i) {
    // Runs from 1/steps to exactly 1, so the last move already lands on `to` and the up event adds
    // no jump.
    double t = double(i) / steps;
    post(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, &InputRouter::pointerMove);
    if (!stepFrames_(1)) return false;
  }
  post(0, to, &InputRouter::pointerUp);
  return stepFrames_(1);
}

bool GesturePlayer::pinch(Point centre, double factor, double seconds) {
  auto fingers = [&](double spread, void (InputRouter::*event)(int, Point, double)) {
    post(0, {centre.x - spread / 2, centre.y}, event);
    post(1, {centre.x + spread / 2, centre.y}, event);
  };
  fingers(kPinchStartSpreadPx, &InputRouter::pointerDown);
  if (!stepFrames_(1)) return false;
  int steps = framesFor(seconds);
  for (int i = 1; i <= steps; ++i) {
    double t = double(i) / steps;
    // With factor 2 the spread grows from 200 to 400, each finger moving from 100 to 200 px off
    // the centre.
    fingers(kPinchStartSpreadPx * (1 + (factor - 1) * t), &InputRouter::pointerMove);
    if (!stepFrames_(1)) return false;
  }
  fingers(kPinchStartSpreadPx * factor, &InputRouter::pointerUp);
  return stepFrames_(1);
}

}  // namespace pf
