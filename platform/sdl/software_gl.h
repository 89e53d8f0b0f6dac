#pragma once
// Whether the GL a renderer draws with is a software one (Mesa's llvmpipe, softpipe or swrast): on
// such a machine SDL's GL renderer costs several cores a frame for what its software renderer
// draws on one, so the window draws in software unless SDL_RENDER_DRIVER names a renderer.
#include <SDL.h>

#include <string>
#include <string_view>

namespace pf {

// The name the current GL context's driver gives itself (GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6,
// 256 bits)"); empty when no GL context is current (a renderer that is not GL).
std::string currentGlRendererName();

// Whether `glRenderer` names a software rasteriser.
bool isSoftwareGlName(std::string_view glRenderer);

}  // namespace pf
