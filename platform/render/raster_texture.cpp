/*
 * Holds one raster as pixels, as a texture, or as both, depending on the renderer. A software
 * renderer keeps the pixels and leaves the texture to the first texture() call.
 */
#include "platform/render/raster_texture.h"

#include <cstdio>

namespace pf {

bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

RasterTexture::RasterTexture(SDL_Renderer* renderer, SurfacePtr pixels, bool keepsPixels,
                             std::vector<RowSpan> rowSpans)
    : renderer_(renderer) {
  if (!pixels) return;
  // Checked while `pixels` still owns the surface. A span list that doesn't match the height is
  // dropped, which reads as not measured.
  if (rowSpans.size() == size_t(pixels->h)) rowSpans_ = std::move(rowSpans);
  texelBytes_ = static_cast<size_t>(pixels->w) * pixels->h * 4;
  if (isSoftwareRenderer(renderer)) {
    pixels_ = std::move(pixels);
    return;
  }
  texture_ = makeTexture(renderer, pixels.get());
  if (!texture_) std::fprintf(stderr, "render: cannot make a texture: %s\n", SDL_GetError());
  if (keepsPixels && texture_) pixels_ = std::move(pixels);
}

SDL_Texture* RasterTexture::texture() const {
  // A failed attempt leaves texture_ null, so the next call tries again and prints again.
  if (!texture_ && pixels_) {
    texture_ = makeTexture(renderer_, pixels_.get());
    if (!texture_) std::fprintf(stderr, "render: cannot make a texture: %s\n", SDL_GetError());
  }
  return texture_.get();
}

SurfacePtr RasterTexture::takePixels() {
  texture_.reset();
  texelBytes_ = 0;
  return std::move(pixels_);
}

size_t RasterTexture::bytesHeld() const {
  return texelBytes_ * ((pixels_ ? 1 : 0) + (texture_ ? 1 : 0));
}

}  // namespace pf
