#pragma once
// Textures of SVG drawings for one renderer, each rasterised for the scale and rotation at which
// it shows, so that drawing it is a plain copy. Shapes sharing a drawing and a transform share a
// raster. A leaf whose transform keeps changing (a pinch, a turn) is drawn by transforming its
// nearest raster, however far from it, until it has held its transform for a few draws (the end of
// the gesture), and only then rasterised anew; a leaf that leaps from rest far (over 25% in scale)
// from its nearest raster gets a new one at once. On a software renderer, where a
// texture's alpha modulation is slow, a leaf holding a steady alpha gets a copy of its raster
// with the alpha in the pixels. Rasters of freed drawings are released at once; rasters that no
// leaf drew in the last pass are kept only within a small byte budget, least recently used first
// out, and never longer than kKeepUnusedPasses.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/shape.h"
#include "platform/render/draw_op.h"
#include "platform/render/pixel_scale.h"
#include "platform/render/raster_texture.h"
#include "platform/render/raster_worker.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/svg_raster.h"

namespace pf {

// When rasters are made: on a worker thread (leaves appear when theirs is ready) or at once.
enum class RasterTiming { Background, Immediate };

// How to draw a leaf this pass; do not keep it past the pass.
struct SvgQuad {
  const RasterTexture* raster = nullptr;
  uint64_t serial = 0;    // what the texture shows (see nextTextureSerial)
  bool isOpaque = false;  // every texel has alpha 255
  int widthPx = 0;
  int heightPx = 0;
  Matrix rasterToTarget;  // carries the raster's pixels (0,0)-(w,h) to the target
  double alpha = 1;       // still to apply when drawing (1 when it is in the pixels)
  bool isExact = false;   // made for this transform (else transformed until a new one is in)
};

class SvgTextureCache {
 public:
  SvgTextureCache(SDL_Renderer* renderer, RasterTiming timing);
  ~SvgTextureCache();
  SvgTextureCache(const SvgTextureCache&) = delete;
  SvgTextureCache& operator=(const SvgTextureCache&) = delete;

  // Start of a draw pass: takes the rasters finished since the last one. In an exact pass every
  // leaf gets a raster of its own, as if it had settled.
  void beginPass(bool isExact = false);
  // How to show `shape`'s drawing carried by `toTarget` with `alpha`; nullopt while no raster is ready.
  std::optional<SvgQuad> quadFor(const Shape& shape, const Matrix& toTarget, double alpha);
  // The raster job the leaf of the last quadFor() waits for, when it returned nullopt for want of
  // one (0: none, the drawing cannot be drawn or it is made at once).
  uint64_t awaitedJob() const { return awaitedJob_; }
  // The rasters of these jobs are made before those asked for earlier (what shows before what an
  // opaque step hides).
  void hurry(const std::vector<uint64_t>& jobs) { worker_->hurry(jobs); }
  // End of a draw pass: releases what has gone unused.
  void endPass();

  // Takes over what `other` (a cache of another renderer) has made and is making: its rasters, made
  // anew as this renderer's textures, its jobs and its workers. For a renderer whose set-up takes
  // long: another, quick to make, lists the first frames meanwhile. What this cache held goes.
  void adopt(SvgTextureCache& other);

  // Rasters finished on the worker and not yet taken (a redraw would show more).
  bool hasFinishedRasters() const { return worker_->hasResults(); }
  // Leaves drawn transformed in the last pass that will get their own raster once they settle.
  bool hasUnsettledLeaves() const { return hasUnsettledLeaves_; }
  // Rasters in flight, or unsettled leaves.
  bool hasPendingWork() const { return worker_->jobsInFlight() > 0 || hasUnsettledLeaves_; }
  void waitForRasters() { worker_->waitUntilIdle(); }
  // No raster is still being made (finished ones may wait to be taken by the next pass).
  bool areRastersMade() const { return worker_->isIdle(); }

  struct Stats {
    int rastersMade = 0;  // since creation
    int texturesHeld = 0;
    int fadedTexturesHeld = 0;
    size_t bytesHeld = 0;
  };
  Stats stats() const;

  // Passes a raster or leaf record may go unused before it is released.
  static constexpr uint64_t kKeepUnusedPasses = 120;
  // Rasters that the last pass did not draw are kept for a quick return (a screen shown again)
  // up to this share of the bytes of those it drew, and never past kUnusedBudgetBytes; past it the
  // least recently used go.
  static constexpr double kUnusedBudgetShare = 0.2;
  static constexpr size_t kUnusedBudgetBytes = size_t(16) << 20;
  // Faded copies kept per raster (a leaf fading in and out needs a new one each time anyway).
  static constexpr size_t kMaxFadedCopies = 2;

 private:
  struct Faded {
    uint8_t alpha = 255;
    std::unique_ptr<RasterTexture> texture;
    uint64_t serial = 0;
    uint64_t lastUsedPass = 0;
  };
  struct Raster {
    RasterPlan plan;
    std::unique_ptr<RasterTexture> texture;  // its pixels kept in software, or where faded copies are made
    uint64_t serial = 0;
    bool isOpaque = false;
    std::vector<Faded> faded{};
    uint64_t lastUsedPass = 0;
  };
  struct Pending {
    uint64_t jobId = 0;
    RasterPlan plan;
    bool isFading = false;
  };
  struct Entry {
    std::weak_ptr<const SvgDrawing> drawing;
    std::vector<Raster> rasters;
    std::vector<Pending> pending;
    bool isBroken = false;  // the SVG could not be rasterised; it will not be tried again
  };
  struct Leaf {
    std::weak_ptr<const DisplayObject> owner;
    TransformSettling settling;
    uint8_t alpha = 255;
    int alphaStableDraws = 0;
    uint64_t lastSeenPass = 0;
  };

  Entry& entryFor(const std::shared_ptr<const SvgDrawing>& drawing);
  Leaf& leafFor(const Shape& shape);
  Raster* nearest(Entry& entry, const RasterPlan& plan);
  // `isFading`: the leaf asking shows with an alpha, so the pixels are kept for faded copies.
  // Returns the job making it (0 when made at once).
  uint64_t request(Entry& entry, const std::shared_ptr<const SvgDrawing>& drawing, const RasterPlan& plan,
                   bool isFading);
  void addRaster(Entry& entry, const RasterPlan& plan, SurfacePtr surface, PixelCoverage coverage,
                 bool isFading);
  const Faded* fadedTexture(Raster& raster, uint8_t alpha);
  void keepWithinBudget();
  static size_t bytesOf(const Raster& r);  // the texture, kept pixels and faded copies

  SDL_Renderer* renderer_;
  RasterTiming timing_;
  bool makesFadedCopies_ = false;
  std::unique_ptr<RasterWorker> worker_;
  // Textures let go of during a pass, kept until the next: the pass's steps may still show them.
  std::vector<std::unique_ptr<RasterTexture>> retired_;
  std::unordered_map<const SvgDrawing*, Entry> entries_;
  std::unordered_map<const Shape*, Leaf> leaves_;
  std::unordered_map<uint64_t, const SvgDrawing*> jobOwners_;
  uint64_t pass_ = 0;
  uint64_t nextJobId_ = 1;
  uint64_t awaitedJob_ = 0;
  int rastersMade_ = 0;
  bool hasUnsettledLeaves_ = false;
  bool isExactPass_ = false;
};

}  // namespace pf
