#pragma once
// Draws a stage with an SDL renderer: the background, then the tree back to front (the overlay
// layers last). Steps hidden under opaque ones are left out, opaque rasters are copied without
// blending, and on a target that keeps its pixels between frames only the areas that changed are
// drawn again; on a software target the bottom steps that stayed the same are kept as a layer
// (frame_layer.h) and copied. Redraws only when something drawn has changed or a raster has come in.
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/render/frame_layer.h"
#include "platform/render/soft_compositor.h"
#include "platform/render/stage_texture.h"
#include "platform/render/tree_drawer.h"

namespace pf {

struct StageRendererDef {
  RasterTiming rasterTiming = RasterTiming::Background;
  // Whether the target still holds the last frame when the next is drawn (a surface, a window
  // surface), so that only what changed needs drawing; a presented GL back buffer does not, and
  // frames are then drawn into a stage texture that does (stage_texture.h), where the renderer
  // can draw into textures, else whole.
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
  // Paints the whole of what the last draw showed again, as it was, step by step, without a new pass
  // or the layer (for a target that was painted over, and for checking that drawing only the
  // changes, and copying the layer, adds up).
  void repaint();
  // Lists the next frame's steps without drawing them (asking for the rasters they need, those
  // that show first) and says whether every raster that shows was in (one an opaque step hides may
  // still be on its way): for holding back a first frame without drawing it meanwhile. The next
  // draw is whole.
  bool isNextFrameComplete(const Stage& stage);
  // The last draw showed everything as it should (no raster that shows was missing).
  bool wasFrameComplete() const { return isFrameComplete_; }
  // Takes over the rasters `other` (of another renderer, at the same view and output size) made and
  // is making, as this renderer's: a renderer slow to set up (GL) finds the first frame's rasters
  // made meanwhile by one quick to make (software, off screen). The next draw is whole.
  void adoptRasters(StageRenderer& other);

  // The output areas the last draw painted (none when the picture did not change): what a window
  // must present (through a stage texture, all of the output once any is). Valid until the next draw.
  const std::vector<SDL_Rect>& lastDamage() const { return damage_; }

  // The steps the target shows, back to front (hidden ones left out). Their textures may be gone
  // after the next draw.
  const std::vector<DrawOp>& drawnOps() const { return drawnOps_; }

  // The stage as last drawn, one pixel per stage unit (the view matrix must be the identity).
  BitmapData readPixels(const Stage& stage);

  // How many of the last draw's bottom steps were copied from the layer instead of drawn.
  size_t layerSteps() const { return layerSteps_; }

  const TreeDrawer& drawer() const { return drawer_; }
  // Every texture's, raster's, kept turned or stretched copy's and the layer's pixels.
  size_t bytesHeld() const {
    return drawer_.stats().bytesHeld + compositor_.transformedCopies().bytesHeld() + layer_.bytesHeld();
  }

 private:
  void drawPass(const Stage& stage, PassKind kind);
  std::vector<DrawOp> listTree(const Stage& stage, const SDL_Rect& output, PassKind kind);
  // Hurries the rasters of the awaited leaves that show in `ops` (the tree's steps from `firstTreeStep`
  // on) and says whether none shows.
  bool hurryShownRasters(const std::vector<DrawOp>& ops, size_t firstTreeStep, const SDL_Rect& output);
  void addBackground(const Stage& stage, const SDL_Rect& output, std::vector<DrawOp>& ops) const;
  // `previous`: the steps of the frame before, when the layer may serve (nullptr: every step drawn).
  void paint(const std::vector<DrawOp>& ops, const SDL_Rect& output, const std::vector<DrawOp>* previous);
  void keepLayer(const std::vector<DrawOp>& ops, size_t count);

  SDL_Renderer* renderer_;
  bool isTargetKept_;
  SDL_Surface* softwareTarget_;
  TreeDrawer drawer_;
  SoftCompositor compositor_;
  FrameLayer layer_;
  size_t layerSteps_ = 0;
  StageTexture stageTexture_;
  bool usesStageTexture_ = false;
  Matrix view_;
  uint64_t drawnRevision_ = 0;
  uint32_t drawnBackground_ = 0;
  int drawnWidth_ = -1, drawnHeight_ = -1;
  // What the target shows, as steps; empty with isTargetStale_ when it is not known.
  std::vector<DrawOp> drawnOps_;
  SDL_Rect drawnOutput_{};
  bool isTargetStale_ = true;
  bool isFrameComplete_ = false;
  std::vector<SDL_Rect> damage_;
};

}  // namespace pf
