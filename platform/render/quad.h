#pragma once
// How SDL draws a texture or a flat colour over a local rectangle carried to the target by an affine
// matrix, worked out once so that the quad can be kept, compared and drawn later. Axis-aligned
// quads whose size matches the texture's are snapped to whole pixels so that they take the
// renderer's plain copy; rotations use SDL's rotated copy, skews its triangles.
#include "platform/display/geometry.h"
#include "platform/render/sdl_handles.h"

namespace pf {

enum class QuadCall {
  None,         // nothing to draw (an empty or fully transparent quad)
  Copy,         // SDL_RenderCopy into `dst` (plain when `isPlain`, else stretched)
  CopyFlipped,  // SDL_RenderCopyEx into `dst`, mirrored by `flip`
  CopyRotated,  // SDL_RenderCopyExF into `rotatedDst`, turned `angleDeg` about its corner
  Triangles,    // SDL_RenderGeometry over `corners` (a texture, or a flat colour)
  Fill,         // SDL_RenderFillRect of `dst`
};

struct QuadPlan {
  QuadCall call = QuadCall::None;
  SDL_Rect dst{};
  SDL_FRect rotatedDst{};
  double angleDeg = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_FPoint corners[4]{};  // top-left, top-right, bottom-left, bottom-right
  // Every target pixel the call may touch (a little more for rotations and triangles).
  SDL_Rect bounds{};
  // A copy at the texture's size onto whole pixels: each target pixel takes one texel, so drawing
  // any part of it gives the same pixels as drawing it whole.
  bool isPlain = false;
};

// A `widthPx` x `heightPx` texture covering `local`, carried by `toTarget`.
QuadPlan planTexturedQuad(int widthPx, int heightPx, const Rect& local, const Matrix& toTarget);
// A flat rectangle over `local`, carried by `toTarget`.
QuadPlan planFill(const Rect& local, const Matrix& toTarget);

// Draws a planned textured quad with the texture's current blend mode; `alpha` 0..255.
void drawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const QuadPlan& plan, uint8_t alpha);
// Draws a planned fill of 0xAARRGGBB colour (its alpha already final): opaque fills replace what is
// under them (the renderer's plain fill, not its blend).
void drawFill(SDL_Renderer* renderer, const QuadPlan& plan, uint32_t argb);

// The whole-pixel rectangle an axis-aligned target rectangle covers (edges rounded).
SDL_Rect pixelRectOf(const Rect& target);

}  // namespace pf
