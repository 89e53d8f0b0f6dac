#pragma once
// Turns display objects into the drawing steps of one SDL renderer: SVG leaves from rasters made at
// the scale they show, code-drawn rectangles, bitmaps, text fields, glow halos under filtered
// objects, clipping to containers' clip rectangles. A pass lists its steps back to front; the
// caller draws them (see draw_op.h). Holds the renderer's textures; display thread only.
#include <vector>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/render/draw_op.h"
#include "platform/render/font_library.h"
#include "platform/render/object_textures.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/svg_texture_cache.h"

namespace pf {

struct TreeDrawerDef {
  RasterTiming rasterTiming = RasterTiming::Background;
};

// A pass either draws a frame as fast as it can (stretching rasters that wait to be remade) or
// draws everything exactly as it should look (screenshots, capture).
enum class PassKind { Frame, Exact };

class TreeDrawer {
 public:
  // `renderer` and `fonts` must outlive the drawer.
  TreeDrawer(SDL_Renderer* renderer, FontLibrary& fonts, TreeDrawerDef def = {});
  ~TreeDrawer();
  TreeDrawer(const TreeDrawer&) = delete;
  TreeDrawer& operator=(const TreeDrawer&) = delete;

  // `visibleArea`: the target pixels that can show; what lies outside is skipped.
  void beginPass(const Rect& visibleArea, PassKind kind = PassKind::Frame);
  // Cuts every step listed from now until the pass ends at `target` (target pixels).
  void clipPassTo(const Rect& target) { pushClip(target); }
  // Lists the steps that draw `obj` as its parent would: its own transform, alpha, visibility and
  // filters apply.
  void drawObject(const DisplayObject& obj, const Matrix& parentToTarget, double parentAlpha);
  // Lists the steps of `obj`'s content and children in its own coordinates carried by `toTarget`;
  // its own transform, alpha and filters are not applied (capture and glow draw this way).
  void drawContent(const DisplayObject& obj, const Matrix& toTarget, double alpha);
  void endPass();
  // The pass's steps, back to front, handed over. Their textures live until the next pass begins.
  std::vector<DrawOp> takeOps() { return std::move(ops_); }

  // Every leaf of the last pass had its raster (none was still being made).
  bool wasPassComplete() const { return isPassComplete_; }
  // A leaf of the last pass whose raster was still being made: where it would show, and how many of
  // the pass's steps came before it (so that the steps above it can be told).
  struct AwaitedLeaf {
    SDL_Rect bounds{};
    size_t stepsBefore = 0;
    uint64_t job = 0;
  };
  const std::vector<AwaitedLeaf>& awaitedLeaves() const { return awaited_; }
  // The last pass lacked nothing but the rasters of awaitedLeaves().
  bool lacksOnlyAwaitedRasters() const { return lacksOnlyAwaited_; }
  // Those rasters are made before the others asked for.
  void hurryRasters(const std::vector<uint64_t>& jobs) { svgs_.hurry(jobs); }
  // Rasters were finished since the last pass, so another one would show more.
  bool hasFinishedRasters() const { return svgs_.hasFinishedRasters(); }
  // Objects drawn stretched or turned in the last pass that are redrawn sharp once they settle.
  bool hasUnsettledObjects() const { return svgs_.hasUnsettledLeaves() || hasUnsettledObjects_; }
  // Rasters in flight, or unsettled objects.
  bool hasPendingWork() const { return svgs_.hasPendingWork() || hasUnsettledObjects_; }
  void waitForRasters() { svgs_.waitForRasters(); }
  // No raster asked for is still being made: the next pass draws everything it asked for.
  bool areRastersMade() const { return svgs_.areRastersMade(); }

  // Takes over the rasters `other` (another renderer's drawer) made and is making (see
  // SvgTextureCache::adopt).
  void adoptRasters(TreeDrawer& other) { svgs_.adopt(other.svgs_); }

  struct Stats {
    SvgTextureCache::Stats svgs;
    size_t textTextures = 0, bitmapTextures = 0, glowTextures = 0;
    size_t bytesHeld = 0;                // every texture's pixels, rasters included
    int textRasters = 0, glowsMade = 0;  // since creation
  };
  Stats stats() const;

 private:
  void drawShape(const Shape& shape, const Matrix& m, double alpha);
  void drawBitmap(const Bitmap& bitmap, const Matrix& m, double alpha);
  void drawText(const TextField& field, const Matrix& m, double alpha);
  void drawGlows(const DisplayObject& obj, const Matrix& m, double alpha);
  void makeGlowHalos(const DisplayObject& obj, const Rect& local, PixelScale scale, int reachX, int reachY,
                     ObjectTextureRecord& record, uint64_t signature);
  bool isOutside(const Rect& target) const;
  bool pushClip(const Rect& target);
  void popClip();
  bool needsRemake(const ObjectTextureRecord& record) const;
  void addTexture(const ObjectTexture& t, const Matrix& m, double alpha);
  const SDL_Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  SvgTextureCache svgs_;
  ObjectTextures texts_, bitmaps_, glows_;
  std::vector<SDL_Rect> clips_;
  std::vector<DrawOp> ops_;
  // Textures let go of during a pass, kept until the next: the pass's steps may still show them.
  std::vector<TexturePtr> retired_;
  Rect area_;
  PassKind kind_ = PassKind::Frame;
  uint64_t pass_ = 0;
  bool isPassComplete_ = true;
  bool lacksOnlyAwaited_ = true;
  std::vector<AwaitedLeaf> awaited_;
  bool hasUnsettledObjects_ = false;
  int textRasters_ = 0, glowsMade_ = 0;
};

}  // namespace pf
