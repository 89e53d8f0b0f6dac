#pragma once
// Owning handles for SDL objects, each freed with its matching SDL call.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace pf {

struct SdlDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// A zeroed (transparent) 0xAARRGGBB surface; nullptr when SDL cannot allocate it.
inline SurfacePtr makeArgbSurface(int widthPx, int heightPx) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Row `y` of a 32-bit surface.
inline uint32_t* surfaceRow(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// An ARGB8888 texture holding the surface's pixels (straight alpha, blended when drawn). A software
// renderer's is a streaming one: its pixels in memory, readable through a lock (see soft_compositor.h).
inline TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* argb) {
  SDL_RendererInfo info{};
  bool isSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  TexturePtr t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                 isSoftware ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, argb->w,
                                 argb->h));
  if (!t) return t;
  SDL_UpdateTexture(t.get(), nullptr, argb->pixels, argb->pitch);
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

}  // namespace pf
