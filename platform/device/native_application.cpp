/*
 * Turns the host's events into signals, gives the back key its default action and filters repeated
 * focus changes through isActive_.
 */
#include "platform/device/native_application.h"

#include "platform/device/key_codes.h"
#include "platform/runtime/runtime.h"

namespace pf {

void NativeApplication::exit() {
  isExitRequested_ = true;
  runtime_.requestQuit();
}

bool NativeApplication::dispatchKeyDown(int keyCode) {
  KeyEvent event{keyCode};
  onKeyDown.emit(event);
  if (event.isDefaultPrevented) return false;
  if (keyCode == keys::kBack) exit();
  return true;
}

void NativeApplication::dispatchDeactivate() {
  if (!isActive_) return;
  // Set before the emit, so handlers already see isActive() return false.
  isActive_ = false;
  onDeactivate.emit();
}

void NativeApplication::dispatchActivate() {
  if (isActive_) return;
  isActive_ = true;
  onActivate.emit();
}

}  // namespace pf
