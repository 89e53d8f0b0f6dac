#pragma once
// The app's process as the device sees it: key presses with a default action the app may cancel,
// going to the background and coming back, and leaving. The host (window or script) feeds the
// events in on the display thread; the app subscribes to the signals.
#include "platform/display/signal.h"

namespace pf {

class Runtime;

// Transient: valid only during the emit; do not keep a reference.
struct KeyEvent {
  int keyCode = 0;  // see key_codes.h
  bool isDefaultPrevented = false;
  // Cancels the key's default action (for back: leaving the app).
  void preventDefault() { isDefaultPrevented = true; }
};

class NativeApplication {
 public:
  // exit() asks `runtime` to quit; the runtime must outlive this object.
  explicit NativeApplication(Runtime& runtime) : runtime_(runtime) {}
  NativeApplication(const NativeApplication&) = delete;
  NativeApplication& operator=(const NativeApplication&) = delete;

  Signal<KeyEvent&> onKeyDown;
  Signal<> onActivate;    // the app came back to the foreground
  Signal<> onDeactivate;  // the app went to the background

  // Leaves the app at the end of the current frame.
  void exit();
  bool isExitRequested() const { return isExitRequested_; }

  // Host side. A key press: emits onKeyDown, then runs the default action unless a handler
  // cancelled it (back leaves the app). Returns false when a handler cancelled it.
  bool dispatchKeyDown(int keyCode);
  // Focus changes; a repeat of the current state (focus lost, then minimised) is not emitted twice.
  void dispatchDeactivate();
  void dispatchActivate();
  bool isActive() const { return isActive_; }

 private:
  Runtime& runtime_;
  bool isActive_ = true;
  bool isExitRequested_ = false;
};

}  // namespace pf
