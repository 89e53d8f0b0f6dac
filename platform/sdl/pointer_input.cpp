/*
 * Turns SDL mouse and finger events into pointerDown, pointerMove and pointerUp calls on the
 * router, in stage coordinates. Both kinds follow one path: the view maps the point, a press
 * counts only if it lands on the stage, and later points are clamped to it. isMouseDown_ and
 * fingers_ remember the accepted presses, so a move or release without one returns false and never
 * reaches the router. releaseAll ends what is still held, using the last points stored here.
 */
#include "platform/sdl/pointer_input.h"

#include <set>

namespace pf {

bool PointerInput::handle(const SDL_Event& event, const LetterboxView& view, double nowMs) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return handleMouse(event, view, nowMs);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return handleFinger(event, view, nowMs);
    default:
      return false;
  }
}

bool PointerInput::handleMouse(const SDL_Event& event, const LetterboxView& view, double nowMs) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID || !isMouseDown_) return false;
    mouseStagePoint_ =
        view.clampToStage(view.windowToStage({double(event.motion.x), double(event.motion.y)}));
    router_.pointerMove(kMousePointerId, mouseStagePoint_, nowMs);
    return true;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
  Point p = view.windowToStage({double(button.x), double(button.y)});
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (isMouseDown_ || !view.isOnStage(p)) return false;
    isMouseDown_ = true;
    mouseStagePoint_ = p;
    router_.pointerDown(kMousePointerId, p, nowMs);
    return true;
  }
  // The press may have landed on a bar and been refused; passing its release on would give the
  // router an up without a down.
  if (!isMouseDown_) return false;
  isMouseDown_ = false;
  mouseStagePoint_ = view.clampToStage(p);
  router_.pointerUp(kMousePointerId, mouseStagePoint_, nowMs);
  return true;
}

bool PointerInput::handleFinger(const SDL_Event& event, const LetterboxView& view, double nowMs) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  FingerKey key{touch.touchId, touch.fingerId};
  Point p = view.windowFractionToStage(touch.x, touch.y);
  auto it = fingers_.find(key);
  if (event.type == SDL_FINGERDOWN) {
    // A second down for a finger already held is dropped, so its pointer id and entry stay as they
    // are.
    if (it != fingers_.end() || !view.isOnStage(p)) return false;
    int id = freePointerId();
    fingers_.emplace(key, Finger{id, p});
    router_.pointerDown(id, p, nowMs);
    return true;
  }
  if (it == fingers_.end()) return false;
  Finger& finger = it->second;
  finger.lastStagePoint = view.clampToStage(p);
  if (event.type == SDL_FINGERMOTION) {
    router_.pointerMove(finger.pointerId, finger.lastStagePoint, nowMs);
  } else {
    // Copied because erase() destroys the entry that `finger` refers to. Erasing first means
    // isAnyDown() no longer counts this finger while the router handles the release.
    Finger lifted = finger;
    fingers_.erase(it);
    router_.pointerUp(lifted.pointerId, lifted.lastStagePoint, nowMs);
  }
  return true;
}

// Returns the lowest id above the mouse's that no held finger uses: with 1 and 3 down the next
// finger gets 2, and 1 is reused once its finger lifts.
int PointerInput::freePointerId() const {
  std::set<int> used;
  for (auto& [key, finger] : fingers_) used.insert(finger.pointerId);
  int id = kMousePointerId + 1;
  while (used.count(id)) ++id;
  return id;
}

void PointerInput::releaseAll(double nowMs) {
  // Not a tap: the finger did not lift, the window lost it.
  if (isMouseDown_) {
    isMouseDown_ = false;
    router_.cancelTap(kMousePointerId);
    router_.pointerUp(kMousePointerId, mouseStagePoint_, nowMs);
  }
  // The loop walks a local map, so nothing the router calls can disturb it by changing fingers_.
  // The clear() is needed because a moved-from map is not guaranteed to be empty.
  auto fingers = std::move(fingers_);
  fingers_.clear();
  for (auto& [key, finger] : fingers) {
    router_.cancelTap(finger.pointerId);
    router_.pointerUp(finger.pointerId, finger.lastStagePoint, nowMs);
  }
}

}  // namespace pf
