/*
 * Sorts SDL events by what they mean to the app and tells the caller, as an EventEffect, whether
 * the app was reached or the view must be redone. handle() passes pointer events to pointers_ and
 * Ctrl + wheel to pinch_, and sends back keys and activation changes to application_. Both input
 * helpers work on the runtime's stage and are timed by the runtime's clock, so update() must keep
 * running for a pinch to end.
 */
#include "platform/sdl/host_events.h"

#include "platform/device/key_codes.h"

namespace pf {

HostEvents::HostEvents(const HostEventsDef& def)
    : runtime_(def.runtime),
      application_(def.application),
      toggleFullScreen_(def.toggleFullScreen),
      pointers_(def.runtime.stage().input()),
      pinch_(def.runtime.stage()) {}

EventEffect HostEvents::handle(const SDL_Event& event, const LetterboxView& view) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return pointers_.handle(event, view, runtime_.nowMs()) ? EventEffect::AppInput : EventEffect::None;
    case SDL_MOUSEWHEEL:
      return handleWheel(event.wheel, view);
    case SDL_KEYDOWN:
      return handleKey(event.key);
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return deactivate();
    case SDL_APP_DIDENTERFOREGROUND:
      return activate();
    // The renderer has lost the contents of its targets or textures, so a redraw is needed
    // although the window's size is the same.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return EventEffect::WindowChanged;
    case SDL_QUIT:
      // The system closing the app: it goes to the background first, as on a device.
      deactivate();
      runtime_.requestQuit();
      return EventEffect::AppInput;
    default:
      return EventEffect::None;
  }
}

void HostEvents::update() {
  pinch_.update(runtime_.nowMs());
}

EventEffect HostEvents::handleKey(const SDL_KeyboardEvent& key) {
  // A held key sends repeats; dropping them makes one press of Escape one back key and keeps F11
  // from flipping the window to and fro.
  if (key.repeat) return EventEffect::None;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      application_.dispatchKeyDown(keys::kBack);
      return EventEffect::AppInput;
    case SDLK_F11:
      if (toggleFullScreen_) toggleFullScreen_();
      return EventEffect::WindowChanged;
    default:
      return EventEffect::None;
  }
}

EventEffect HostEvents::handleWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return deactivate();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return activate();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
      return EventEffect::WindowChanged;
    default:
      return EventEffect::None;
  }
}

EventEffect HostEvents::handleWheel(const SDL_MouseWheelEvent& wheel, const LetterboxView& view) {
  // Wheel events that SDL derives from touch are left out, and without Ctrl the wheel means
  // nothing here.
  if (wheel.which == SDL_TOUCH_MOUSEID || (SDL_GetModState() & KMOD_CTRL) == 0) return EventEffect::None;
  double notches = wheel.preciseY;
  // With flipped ("natural") scrolling SDL reports the opposite sign, so -1 is turned back into 1
  // and the pinch follows the wheel the same way on either setting.
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  Point p = view.windowToStage({double(wheel.mouseX), double(wheel.mouseY)});
  return pinch_.wheel(p, notches, runtime_.nowMs()) ? EventEffect::AppInput : EventEffect::None;
}

// Focus loss, minimising, entering the background and quitting all lead here, and one departure
// can bring several of them, so running this again must do no harm.
EventEffect HostEvents::deactivate() {
  // Fingers held while the window lost them would otherwise stay down for ever.
  double nowMs = runtime_.nowMs();
  pointers_.releaseAll(nowMs);
  pinch_.release(nowMs);
  // Comes after both releases, so the held fingers are lifted before the app is told it is
  // inactive.
  application_.dispatchDeactivate();
  return EventEffect::AppInput;
}

EventEffect HostEvents::activate() {
  application_.dispatchActivate();
  return EventEffect::AppInput;
}

}  // namespace pf
