#pragma once
// The mouse and a touch screen as fingers on the stage. The mouse's left button is one finger
// (pointer 0); each finger on a touch screen is a pointer of its own (1, 2, ...). Touches also
// arrive as synthesised mouse events, which are dropped so that no finger is reported twice.
// Presses on the letterbox bars are not on the device's screen and are ignored; a finger that
// slides off the stage is held at its edge.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

#include "platform/display/stage.h"
#include "platform/sdl/letterbox_view.h"

namespace pf {

class PointerInput {
 public:
  static constexpr int kMousePointerId = 0;

  // `router` must outlive this object.
  explicit PointerInput(InputRouter& router) : router_(router) {}

  // Mouse button and motion events and touch-finger events; returns whether the stage got one.
  bool handle(const SDL_Event& event, const LetterboxView& view, double nowMs);
  // Lifts every finger that is down, where it last was, without a tap (the window lost them).
  void releaseAll(double nowMs);

 private:
  using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
  struct Finger {
    int pointerId;
    Point lastStagePoint;
  };
  bool handleMouse(const SDL_Event& event, const LetterboxView& view, double nowMs);
  bool handleFinger(const SDL_Event& event, const LetterboxView& view, double nowMs);
  int freePointerId() const;

  InputRouter& router_;
  bool isMouseDown_ = false;
  Point mouseStagePoint_;
  std::map<FingerKey, Finger> fingers_;
};

}  // namespace pf
