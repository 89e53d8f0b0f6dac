#pragma once
// What the desktop's events mean to the device the window plays: pointers and Ctrl + wheel reach
// the stage; Escape and the Android back key are the back key; losing focus or being minimised is
// deactivation and coming back is activation; F11 toggles full screen; closing the window leaves.
#include <SDL.h>

#include <functional>

#include "platform/device/native_application.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/letterbox_view.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/wheel_pinch.h"

namespace pf {

struct HostEventsDef {
  Runtime& runtime;  // its stage takes the pointers
  NativeApplication& application;
  std::function<void()> toggleFullScreen;  // F11
};

enum class EventEffect {
  None,          // nothing the app or the window sees (a hover, a key with no meaning)
  AppInput,      // something reached the app
  WindowChanged  // the window's size or content needs the view redone and a redraw
};

class HostEvents {
 public:
  // Everything in `def` must outlive this object.
  explicit HostEvents(const HostEventsDef& def);

  EventEffect handle(const SDL_Event& event, const LetterboxView& view);
  // Lifts the wheel pinch's fingers once the wheel has rested; call before every frame.
  void update();
  // The synthetic pinch is on: frames should keep coming until it lifts.
  bool isPinching() const { return pinch_.isActive(); }
  double pinchReleaseDueMs() const { return pinch_.releaseDueMs(); }

 private:
  EventEffect handleKey(const SDL_KeyboardEvent& key);
  EventEffect handleWindow(const SDL_WindowEvent& window);
  EventEffect handleWheel(const SDL_MouseWheelEvent& wheel, const LetterboxView& view);
  EventEffect deactivate();
  EventEffect activate();

  Runtime& runtime_;
  NativeApplication& application_;
  std::function<void()> toggleFullScreen_;
  PointerInput pointers_;
  WheelPinch pinch_;
};

}  // namespace pf
