#pragma once
// A raster as one renderer shows it. On a software renderer its pixels stay in memory and the
// compositor draws them from there; the SDL texture that SDL's own drawing needs (a turned, faded
// or flipped copy) is made only when first asked, so a raster that arrives costs the display thread
// no copy. On any other renderer it is a texture at once.
#include <cstddef>
#include <vector>

#include "platform/render/pixel_coverage.h"
#include "platform/render/sdl_handles.h"

namespace pf {

class RasterTexture {
 public:
  // `pixels`: straight-alpha ARGB8888. `keepsPixels`: kept on a GPU renderer too (faded copies are
  // made from them). `rowSpans`: where each row's texels show (see pixel_coverage.h), or empty when
  // not measured. Check isValid() afterwards.
  RasterTexture(SDL_Renderer* renderer, SurfacePtr pixels, bool keepsPixels,
                std::vector<RowSpan> rowSpans = {});
  RasterTexture(const RasterTexture&) = delete;
  RasterTexture& operator=(const RasterTexture&) = delete;

  bool isValid() const { return pixels_ || texture_; }
  // The pixels, when kept; owned by this object.
  SDL_Surface* pixels() const { return pixels_.get(); }
  // The pixels handed over (nullptr when they were not kept); the raster is empty after.
  SurfacePtr takePixels();
  // SDL's texture of the pixels, made on first call; nullptr (with SDL's message) when it cannot be.
  SDL_Texture* texture() const;
  // The bytes of the pixels and of the texture, when made.
  size_t bytesHeld() const;
  // One span per row of the pixels, or empty when not measured.
  const std::vector<RowSpan>& rowSpans() const { return rowSpans_; }

 private:
  SDL_Renderer* renderer_;
  SurfacePtr pixels_;
  mutable TexturePtr texture_;
  size_t texelBytes_ = 0;
  std::vector<RowSpan> rowSpans_;
};

// Whether `renderer` draws in software (its textures are surfaces in memory).
bool isSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace pf
