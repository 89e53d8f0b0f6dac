#pragma once
// Draws a stage with an SDL renderer: the background, then the tree back to front (the overlay
// layers last). Steps hidden under opaque ones are left out, opaque rasters are copied without
// blending, and on a target that keeps its pixels between frames only the areas that changed are
// drawn again. Redraws only when something drawn has changed or a raster has come in.
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/render/soft_compositor.h"
#include "platform/render/tree_drawer.h"

namespace pf {

struct StageRendererDef {
  RasterTiming rasterTiming = RasterTiming::Background;
  // Whether the target still holds the last frame when the next is drawn (a surface, a window
  // surface), so that only what changed needs drawing; a presented GL back buffer does not.
  bool isTargetKept = true;
  // The surface a software renderer draws into, so that plain copies and stand-ins are drawn on it
  // directly (see soft_compositor.h); nullptr leaves all drawing to SDL.
  SDL_Surface* softwareTarget = nullptr;
};

class StageRenderer {
 public:
  // `renderer` and `fonts` must outlive this object.
  StageRenderer(SDL_Renderer* renderer, FontLibrary& fonts, StageRendererDef def = {});

  // Stage coordinates to the renderer's output pixels (a window shows the stage scaled to fit);
  // leaves are rasterised for the output's pixels.
  void setViewMatrix(const Matrix& stageToOutput);

  // Forgets what the target shows: the next draw paints the whole frame.
  void invalidate();
  // Something drawn changed since the last draw, a raster came in, or a stretched leaf settled.
  bool needsRedraw(const Stage& stage) const;
  // One frame; leaves whose rasters are still being made show from the next draws on.
  void draw(const Stage& stage);
  // Everything exactly as it should look, waiting for rasters in flight (screenshots, tests).
  void drawExact(const Stage& stage);
  // Paints the whole of what the last draw showed again, as it was, without a new pass (for a
  // target that was painted over, and for checking that drawing only the changes adds up).
  void repaint();
  // Lists the next frame's steps without drawing them (asking for the rasters they need) and says
  // whether every raster was in: for holding back a first frame without drawing it meanwhile. The
  // next draw is whole.
  bool isNextFrameComplete(const Stage& stage);

  // The output areas the last draw painted (none when the picture did not change): what a window
  // must present. Valid until the next draw.
  const std::vector<SDL_Rect>& lastDamage() const { return damage_; }

  // The steps the target shows, back to front (hidden ones left out). Their textures may be gone
  // after the next draw.
  const std::vector<DrawOp>& drawnOps() const { return drawnOps_; }

  // The stage as last drawn, one pixel per stage unit (the view matrix must be the identity).
  BitmapData readPixels(const Stage& stage);

  const TreeDrawer& drawer() const { return drawer_; }
  // Every texture's, raster's and kept turned or stretched copy's pixels.
  size_t bytesHeld() const { return drawer_.stats().bytesHeld + compositor_.transformedCopies().bytesHeld(); }

 private:
  void drawPass(const Stage& stage, PassKind kind);
  std::vector<DrawOp> listTree(const Stage& stage, const SDL_Rect& output, PassKind kind);
  void addBackground(const Stage& stage, const SDL_Rect& output, std::vector<DrawOp>& ops) const;
  void paint(const std::vector<DrawOp>& ops, const SDL_Rect& output);

  SDL_Renderer* renderer_;
  bool isTargetKept_;
  TreeDrawer drawer_;
  SoftCompositor compositor_;
  Matrix view_;
  uint64_t drawnRevision_ = 0;
  uint32_t drawnBackground_ = 0;
  int drawnWidth_ = -1, drawnHeight_ = -1;
  // What the target shows, as steps; empty with isTargetStale_ when it is not known.
  std::vector<DrawOp> drawnOps_;
  SDL_Rect drawnOutput_{};
  bool isTargetStale_ = true;
  std::vector<SDL_Rect> damage_;
};

}  // namespace pf
