#pragma once
// One drawing step of a pass: a texture or a flat colour on a planned quad, with its alpha and its
// containers' clip. A pass first lists its steps, then the renderer draws the list (or the parts of
// it that changed); the list holds the textures by plain pointer, so they must live until it has
// been drawn.
#include <cstdint>
#include <vector>

#include "platform/render/quad.h"
#include "platform/render/raster_texture.h"

namespace pf {

// A number for what a texture shows, new for every texture made and every change of its pixels, so
// that two steps showing the same serial show the same pixels.
uint64_t nextTextureSerial();

struct DrawOp {
  SDL_Texture* texture = nullptr;         // nullptr with no raster: a flat colour
  const RasterTexture* raster = nullptr;  // a raster shown instead of `texture`
  uint64_t serial = 0;                    // the texture's serial
  uint32_t fillArgb = 0;                  // the colour of a flat step, its alpha final
  uint8_t alpha = 255;                    // the texture's alpha modulation
  bool isTextureOpaque = false;           // every texel of the texture has alpha 255
  // The texture is a stand-in, shown stretched until one made for this transform is in: it may be
  // sampled nearest rather than as SDL would sample the texture (its pixels are never the final
  // picture).
  bool isStandIn = false;
  QuadPlan quad;
  bool hasClip = false;
  SDL_Rect clip{};

  // Derived when the step is made.
  SDL_Rect bounds{};        // the target pixels it may touch: the quad's within the clip
  bool isOpaque = false;    // it replaces every pixel of `bounds`
  bool isCutExact = false;  // drawing only part of it (a narrower clip) gives the same pixels there
  uint64_t key = 0;         // equal keys draw the same pixels
};

struct TextureSource {
  SDL_Texture* texture = nullptr;
  const RasterTexture* raster = nullptr;  // instead of `texture`
  uint64_t serial = 0;
  int widthPx = 0, heightPx = 0;
  bool isOpaque = false;   // every texel has alpha 255
  bool isStandIn = false;  // see DrawOp::isStandIn
};

// A step showing `source` over `local` carried by `toTarget` with `alpha` (0..1), cut at `clip`
// (nullptr: not cut). Its quad call is None when nothing would show.
DrawOp makeTextureOp(const TextureSource& source, const Rect& local, const Matrix& toTarget, double alpha,
                     const SDL_Rect* clip);
// A step filling `local` with 0xAARRGGBB `argb`, its alpha times `alpha`.
DrawOp makeFillOp(const Rect& local, const Matrix& toTarget, uint32_t argb, double alpha,
                  const SDL_Rect* clip);

// The texture SDL draws `op` with (a raster's is made when first asked); nullptr for a fill.
SDL_Texture* textureOf(const DrawOp& op);
// Draws `op`, cut further at `cut` when given. Opaque textures drawn unturned are copied without
// blending (the same pixels, at a plain copy's cost).
void drawOp(SDL_Renderer* renderer, const DrawOp& op, const SDL_Rect* cut = nullptr);
void drawOps(SDL_Renderer* renderer, const std::vector<DrawOp>& ops);

// Rectangle helpers for target pixels.
bool isEmptyRect(const SDL_Rect& r);
SDL_Rect intersectRects(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect uniteRects(const SDL_Rect& a, const SDL_Rect& b);
bool containsRect(const SDL_Rect& outer, const SDL_Rect& inner);
bool overlaps(const SDL_Rect& a, const SDL_Rect& b);
int64_t areaOf(const SDL_Rect& r);

}  // namespace pf
