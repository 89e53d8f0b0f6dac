/*
 * Owns the SDL window and the renderer that draws into it. The constructor opens the window
 * hidden; makeRenderer then tries an accelerated renderer, falls back to one drawing on the
 * window's own surface, and shows the window. In software mode that surface fits one window size,
 * so after a resize needsNewSurface turns true and renewSurface must run before more drawing.
 * Failures come back as return values, with text in error_ or on stderr.
 */
#include "platform/sdl/host_window.h"

#include <cstdio>
#include <cstring>

#include "platform/sdl/software_gl.h"

namespace pf {

namespace {

SizePx usableDesktopSize() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 && SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

bool isSoftwareAsked() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && SDL_strcasecmp(driver, "software") == 0;
}

// SDL_RENDER_DRIVER names the renderer to use: it is used as it is.
bool isDriverNamed() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && *driver;
}

SizePx windowPixels(SDL_Window* window) {
  SizePx size;
  SDL_GetWindowSizeInPixels(window, &size.widthPx, &size.heightPx);
  return size;
}

}  // namespace

HostWindow::HostWindow(const HostWindowDef& def) : stage_(def.stage), isStageTurned_(def.isStageTurned) {
  // A turned stage of 1024 by 768 is shown as 768 by 1024, so the window is sized for that.
  SizePx shown = isStageTurned_ ? SizePx{stage_.heightPx, stage_.widthPx} : stage_;
  SizePx size = initialWindowSize(shown, usableDesktopSize());
  window_ =
      SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.widthPx,
                       size.heightPx, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) error_ = std::string("cannot open a window: ") + SDL_GetError();
}

bool HostWindow::willTryAccelerated() const {
  return !isSoftwareAsked();
}

bool HostWindow::makeRenderer() {
  if (!window_ || renderer_) return renderer_ != nullptr;
  // Shown only now: a GL renderer puts a new window in place of the first, and what the child
  // tapped on the first would be lost.
  const bool isMade = makeAnyRenderer();
  if (isMade) SDL_ShowWindow(window_);
  return isMade;
}

// The driver hint decides three cases: with software named, no accelerated renderer is tried; with
// another driver named, its renderer is kept even if its GL draws in software; with none named,
// such a renderer is given up for the surface.
bool HostWindow::makeAnyRenderer() {
  if (!isSoftwareAsked()) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    std::string glName = renderer_ ? currentGlRendererName() : "";
    if (renderer_ && isSoftwareGlName(glName) && !isDriverNamed()) {
      std::fprintf(stderr,
                   "window: the only GL here draws in software (%s); drawing with the software renderer "
                   "(SDL_RENDER_DRIVER=opengl keeps GL)\n",
                   glName.c_str());
      // Must go before the fallback below: SDL does not let a window's surface be used together
      // with a renderer made on that window.
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    } else if (renderer_) {
      SDL_RendererInfo info{};
      if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name ? info.name : "";
        if (!glName.empty()) rendererName_ += " (" + glName + ")";
        // Vsync was asked for above, but only the renderer's flags tell whether it was given.
        isVsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      }
      return true;
    } else {
      std::fprintf(stderr, "window: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
    }
  }
  // The window's surface in the X server's shared memory, not a GL texture drawn each present.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  isSoftware_ = true;
  rendererName_ = "software";
  return makeSoftwareRenderer();
}

// The renderer goes before its window. surface_ belongs to the window, and SDL frees it along with
// the window.
HostWindow::~HostWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool HostWindow::makeSoftwareRenderer() {
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    surface_ = nullptr;
    return false;
  }
  surfaceSize_ = {surface_->w, surface_->h};
  return true;
}

bool HostWindow::needsNewSurface() const {
  return isSoftware_ && !(windowPixels(window_) == surfaceSize_);
}

// Textures made with the old renderer die with it and have to be made again. On failure renderer_
// stays null and error_ says why.
bool HostWindow::renewSurface() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  surface_ = nullptr;
  return makeSoftwareRenderer();
}

void HostWindow::present(const std::vector<SDL_Rect>& areas) {
  if (!isSoftware_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // Only the given areas are copied to the screen; an empty list leaves the window as it was.
  if (!areas.empty() && SDL_UpdateWindowSurfaceRects(window_, areas.data(), int(areas.size())) != 0)
    std::fprintf(stderr, "window: cannot show the frame: %s\n", SDL_GetError());
}

// The window size is in screen units and the output in pixels: on a high-density display 800 units
// may be 1600 pixels.
LetterboxView HostWindow::view() const {
  SizePx window, output;
  SDL_GetWindowSize(window_, &window.widthPx, &window.heightPx);
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &output.widthPx, &output.heightPx);
  } else {
    output = windowPixels(window_);  // what a renderer's output will be
  }
  return LetterboxView(stage_, window, output, isStageTurned_);
}

SizePx HostWindow::pixelSize() const {
  return windowPixels(window_);
}

bool HostWindow::setFullScreen(bool isOn) {
  if (isOn == isFullScreen()) return true;
  if (SDL_SetWindowFullscreen(window_, isOn ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    std::fprintf(stderr, "window: cannot %s full screen: %s\n", isOn ? "enter" : "leave", SDL_GetError());
    return false;
  }
  return isOn == isFullScreen();
}

bool HostWindow::isFullScreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so the whole mask is
  // compared; a test for any bit would also accept a window in the other full-screen mode.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace pf
