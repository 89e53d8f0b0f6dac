#pragma once
// Capture of a display object into a bitmap: what BitmapData::draw and BitmapCapture do once the
// renderer is in.
#include "platform/display/bitmap_capture.h"
#include "platform/render/draw_op.h"
#include "platform/render/font_library.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/svg_texture_cache.h"

namespace pf {

class TreeDrawer;

// Draws `source` and its descendants in the source's own coordinates (its own transform, alpha
// and filters, and any ancestor's zoom, left out), carried by `extra`, with a software renderer;
// the result is composited over what `target` holds and cut at its edges. Rasters are made for
// the capture's own scale, at once.
void drawIntoBitmap(BitmapData& target, const DisplayObject& source, const Matrix& extra, FontLibrary& fonts);

// Composites premultiplied 0xAARRGGBB `layer` pixels over straight-alpha `target` pixels, row
// `y` of the layer starting at layer + y * layerPitchPx.
void compositePremultipliedOver(const uint32_t* layer, int layerPitchPx, BitmapData& target);
inline void compositePremultipliedOver(const uint32_t* layer, BitmapData& target) {
  compositePremultipliedOver(layer, target.width(), target);
}

// A software renderer with its own target surface and drawer, kept between draws so the rasters
// of the shapes drawn stay for the next draw. `fonts` must outlive it.
class CaptureRenderer final : public BitmapCapture {
 public:
  CaptureRenderer(int widthPx, int heightPx, FontLibrary& fonts,
                  RasterTiming timing = RasterTiming::Background);
  ~CaptureRenderer() override;

  void prepare(const DisplayObject& source, const Matrix& extra = {}) override;
  bool isPrepared() const override;
  void draw(BitmapData& target, const DisplayObject& source, const Matrix& extra = {}) override;

  // Rasters made since creation (how much a draw had to make).
  int rastersMade() const;

 private:
  bool isReady() const { return drawer_ != nullptr; }
  // The steps of an exact pass of `source`, asking for the rasters that are missing.
  std::vector<DrawOp> listPass(const DisplayObject& source, const Matrix& extra);
  // Clears the surface and draws `source` on it; true when every leaf had its raster.
  bool drawPass(const DisplayObject& source, const Matrix& extra);

  FontLibrary& fonts_;
  SurfacePtr layer_;
  RendererPtr renderer_;
  std::unique_ptr<TreeDrawer> drawer_;
};

}  // namespace pf
