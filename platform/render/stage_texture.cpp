/*
 * Points the renderer at a texture the size of the output between begin() and end(), then copies
 * it over the output. A failure to make or select the texture turns support off for good, so later
 * begin() calls return false at once. Since begin() also returns false for a texture just made,
 * isDrawing() tells which of the two happened.
 */
#include "platform/render/stage_texture.h"

#include <cstdio>

namespace pf {

StageTexture::StageTexture(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  isSupported_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

bool StageTexture::begin(int widthPx, int heightPx) {
  isDrawing_ = false;
  if (!isSupported_ || widthPx <= 0 || heightPx <= 0) return false;
  bool isKept = texture_ && widthPx == widthPx_ && heightPx == heightPx_;
  if (!isKept) {
    texture_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx));
    if (!texture_) {
      std::fprintf(stderr, "render: cannot make the stage texture, frames are drawn whole: %s\n",
                   SDL_GetError());
      isSupported_ = false;
      return false;
    }
    // Copied onto the output as it is: every pixel of it replaces the one there.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    widthPx_ = widthPx;
    heightPx_ = heightPx;
  }
  if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
    std::fprintf(stderr, "render: cannot draw into the stage texture: %s\n", SDL_GetError());
    texture_.reset();
    isSupported_ = false;
    return false;
  }
  isDrawing_ = true;
  // A texture made in this call has no frame in it yet, so false makes the caller paint all of it.
  return isKept;
}

void StageTexture::end(bool isCopied) {
  if (!isDrawing_) return;
  isDrawing_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  // A clip left set would cut off part of the copy below.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (isCopied) SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

}  // namespace pf
