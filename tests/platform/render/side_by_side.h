#pragma once
// Two targets of one pixel format side by side: SDL's software renderer draws on one, and a
// SoftCompositor (with its own SDL renderer behind it) on the other, for comparing them pixel for
// pixel.
#include <SDL.h>

#include "platform/render/sdl_handles.h"
#include "platform/render/soft_compositor.h"

namespace pf::test {

struct SideBySide {
  SideBySide(int widthPx, int heightPx, uint32_t format)
      : bySdl(SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, format)),
        byCompositor(SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, format)),
        sdl(SDL_CreateSoftwareRenderer(bySdl.get())),
        other(SDL_CreateSoftwareRenderer(byCompositor.get())),
        compositor(other.get(), byCompositor.get()) {}

  SurfacePtr bySdl, byCompositor;
  RendererPtr sdl, other;  // `other` is the compositor's
  SoftCompositor compositor;
};

}  // namespace pf::test
