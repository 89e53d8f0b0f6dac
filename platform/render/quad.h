#pragma once
// Drawing a texture or a flat colour over a local rectangle carried to the target by an affine
// matrix. Axis-aligned quads whose size matches the texture's are snapped to whole pixels so that
// they take the renderer's plain copy; rotations use SDL's rotated copy, skews its triangles.
#include "platform/display/geometry.h"
#include "platform/render/sdl_handles.h"

namespace pf {

// `texture` is widthPx x heightPx and covers `local`; alpha is 0..1.
void drawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, int widthPx, int heightPx,
                      const Rect& local, const Matrix& toTarget, double alpha);

// A rectangle of 0xAARRGGBB colour, its alpha times `alpha`.
void fillQuad(SDL_Renderer* renderer, const Rect& local, const Matrix& toTarget, uint32_t argb, double alpha);

// The whole-pixel rectangle an axis-aligned target rectangle covers (edges rounded).
SDL_Rect pixelRectOf(const Rect& target);

}  // namespace pf
