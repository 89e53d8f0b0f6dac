#pragma once
// Draws a stage with an SDL renderer: the background, then the tree back to front (the overlay
// layers last). Redraws only when something drawn has changed or a raster has come in.
#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/render/tree_drawer.h"

namespace pf {

struct StageRendererDef {
  RasterTiming rasterTiming = RasterTiming::Background;
};

class StageRenderer {
 public:
  // `renderer` and `fonts` must outlive this object.
  StageRenderer(SDL_Renderer* renderer, FontLibrary& fonts, StageRendererDef def = {});

  // Stage coordinates to the renderer's output pixels (a window shows the stage scaled to fit);
  // leaves are rasterised for the output's pixels.
  void setViewMatrix(const Matrix& stageToOutput);
  const Matrix& viewMatrix() const { return view_; }

  // Something drawn changed since the last draw, a raster came in, or a stretched leaf settled.
  bool needsRedraw(const Stage& stage) const;
  // One frame; leaves whose rasters are still being made show from the next draws on.
  void draw(const Stage& stage);
  // Everything exactly as it should look, waiting for rasters in flight (screenshots, tests).
  void drawExact(const Stage& stage);

  // The stage as last drawn, one pixel per stage unit (the view matrix must be the identity).
  BitmapData readPixels(const Stage& stage);

  const TreeDrawer& drawer() const { return drawer_; }

 private:
  void drawPass(const Stage& stage, PassKind kind);
  SDL_Renderer* renderer_;
  TreeDrawer drawer_;
  Matrix view_;
  uint64_t drawnRevision_ = 0;
  uint32_t drawnBackground_ = 0;
  int drawnWidth_ = -1, drawnHeight_ = -1;
};

}  // namespace pf
