#pragma once
// Desktop full screen: immersive mode is the window's full-screen state. The window host installs
// the switch and reports changes it makes itself (F11), so both ways stay in step.
#include <functional>

#include "platform/device/full_screen.h"

namespace pf {

class WindowFullScreen : public FullScreen {
 public:
  // Switches the window; returns whether it now is in the requested state.
  using WindowSwitch = std::function<bool(bool isFullScreen)>;

  explicit WindowFullScreen(bool isSupported) : isSupported_(isSupported) {}
  bool isSupported() const override { return isSupported_; }
  // False until the window host has installed its switch.
  bool setImmersive(bool isOn) override;
  bool isImmersive() const override { return isImmersive_; }

  // Window host side.
  void setWindowSwitch(WindowSwitch windowSwitch) { windowSwitch_ = std::move(windowSwitch); }
  void noteWindowFullScreen(bool isFullScreen) { isImmersive_ = isFullScreen; }

 private:
  bool isSupported_;
  bool isImmersive_ = false;
  WindowSwitch windowSwitch_;
};

}  // namespace pf
