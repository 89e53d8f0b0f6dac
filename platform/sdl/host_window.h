#pragma once
// The desktop window and its renderer: sized to the stage's aspect as it lies on the device's
// screen (turned when the device is held sideways) within the usable desktop,
// resizable, full screen on request. The accelerated renderer (with vsync) is tried first; the
// software renderer is the fallback when there is none or it cannot be created, and when the GL
// the accelerated one found draws in software itself (llvmpipe, softpipe, swrast: software_gl.h)
// unless SDL_RENDER_DRIVER names a renderer (SDL_RENDER_DRIVER=software picks it from the start).
// The software renderer draws straight into the window's own surface (shared memory with the X
// server, no GL texture behind it) and presents only the areas a frame changed.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/letterbox_view.h"

namespace pf {

struct HostWindowDef {
  std::string title = "Cooking";
  SizePx stage;
  bool isStageTurned = false;  // the device is held sideways: the window is landscape
};

class HostWindow {
 public:
  // Needs SDL's video subsystem. Opens the window, hidden until makeRenderer() has made its
  // renderer. On failure `error` says why and the window is not usable.
  explicit HostWindow(const HostWindowDef& def);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  bool hasWindow() const { return window_ != nullptr; }
  // Whether makeRenderer() will try an accelerated renderer first (its set-up may take a while:
  // llvmpipe's GL takes a tenth of a second or more), not the software one at once.
  bool willTryAccelerated() const;
  // Makes the renderer as the header says. False (with `error`) when there is none.
  bool makeRenderer();
  bool isReady() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  // Owned by this object; the renderer changes when renewSurface() says so.
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The renderer's name ("opengl (llvmpipe ...)" with its GL's, "software", ...) and whether
  // presenting waits for the display.
  const std::string& rendererName() const { return rendererName_; }
  bool isVsync() const { return isVsync_; }
  // Drawing in software into the window's surface: it keeps the last frame between presents.
  bool isSoftware() const { return isSoftware_; }
  // The surface the software renderer draws into (nullptr with GL); changes with renewSurface().
  SDL_Surface* softwareSurface() const { return surface_; }

  // Whether the window's size changed since the software renderer was made: its surface is gone
  // and the renderer must be made anew (destroy every texture of the old one first).
  bool needsNewSurface() const;
  // Makes the software renderer anew on the window's current surface. False (with a message) when
  // it cannot; the window is then not usable.
  bool renewSurface();

  // Shows what was drawn: the given output areas (software), or the whole frame.
  void present(const std::vector<SDL_Rect>& areas);

  // The stage as it now fits the window (its renderer's output, or before there is one the window's
  // pixels, which the output will be).
  LetterboxView view() const;
  // The window's size in pixels (a renderer's output size).
  SizePx pixelSize() const;

  // Desktop full screen (no mode change). Returns whether the window is now in that state.
  bool setFullScreen(bool isOn);
  bool isFullScreen() const;

 private:
  bool makeAnyRenderer();
  bool makeSoftwareRenderer();

  SizePx stage_;
  bool isStageTurned_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, while drawing in software
  SizePx surfaceSize_;
  std::string rendererName_;
  bool isVsync_ = false;
  bool isSoftware_ = false;
  std::string error_;
};

}  // namespace pf
