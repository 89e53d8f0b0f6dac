#include "platform/sdl/host_window.h"

#include <cstdio>

namespace pf {

namespace {

SizePx usableDesktopSize() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 && SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

}  // namespace

HostWindow::HostWindow(const HostWindowDef& def) : stage_(def.stage), isStageTurned_(def.isStageTurned) {
  SizePx shown = isStageTurned_ ? SizePx{stage_.heightPx, stage_.widthPx} : stage_;
  SizePx size = initialWindowSize(shown, usableDesktopSize());
  window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.widthPx,
                             size.heightPx, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    std::string accelerated = SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      error_ = std::string("cannot make a renderer for the window: ") + SDL_GetError();
      return;
    }
    std::fprintf(stderr, "window: no accelerated renderer (%s); drawing in software\n", accelerated.c_str());
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name ? info.name : "";
    isVsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
}

HostWindow::~HostWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

LetterboxView HostWindow::view() const {
  SizePx window, output;
  SDL_GetWindowSize(window_, &window.widthPx, &window.heightPx);
  SDL_GetRendererOutputSize(renderer_, &output.widthPx, &output.heightPx);
  return LetterboxView(stage_, window, output, isStageTurned_);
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
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace pf
