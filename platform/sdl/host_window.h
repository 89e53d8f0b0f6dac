#pragma once
// The desktop window and its renderer: sized to the stage's aspect as it lies on the device's
// screen (turned when the device is held sideways) within the usable desktop,
// resizable, full screen on request. The accelerated renderer (with vsync) is tried first; the
// software renderer is the fallback when there is none or it cannot be created (SDL's own
// SDL_RENDER_DRIVER=software picks it from the start).
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/letterbox_view.h"

namespace pf {

struct HostWindowDef {
  std::string title = "Cooking";
  SizePx stage;
  bool isStageTurned = false;  // the device is held sideways: the window is landscape
};

class HostWindow {
 public:
  // Needs SDL's video subsystem. On failure `error` says why and the window is not usable.
  explicit HostWindow(const HostWindowDef& def);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  bool isReady() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  // Owned by this object.
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The renderer's name ("opengl", "software", ...) and whether presenting waits for the display.
  const std::string& rendererName() const { return rendererName_; }
  bool isVsync() const { return isVsync_; }

  // The stage as it now fits the window.
  LetterboxView view() const;

  // Desktop full screen (no mode change). Returns whether the window is now in that state.
  bool setFullScreen(bool isOn);
  bool isFullScreen() const;

 private:
  SizePx stage_;
  bool isStageTurned_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
  bool isVsync_ = false;
  std::string error_;
};

}  // namespace pf
