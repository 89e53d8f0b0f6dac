#include "platform/render/stage_renderer.h"

#include <cstdio>

#include "platform/render/frame_damage.h"
#include "platform/render/occlusion.h"

namespace pf {

namespace {

bool isSameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, FontLibrary& fonts, StageRendererDef def)
    : renderer_(renderer),
      isTargetKept_(def.isTargetKept),
      softwareTarget_(def.softwareTarget),
      drawer_(renderer, fonts, TreeDrawerDef{def.rasterTiming}),
      compositor_(renderer, def.softwareTarget),
      stageTexture_(renderer),
      usesStageTexture_(!def.isTargetKept && stageTexture_.isSupported()) {}

void StageRenderer::setViewMatrix(const Matrix& stageToOutput) {
  view_ = stageToOutput;
  // isTargetStale_ stays as it is: the target still shows the old steps, so the next draw can
  // compare against them.
  drawnRevision_ = 0;
}

void StageRenderer::invalidate() {
  drawnRevision_ = 0;
  isTargetStale_ = true;
}

bool StageRenderer::needsRedraw(const Stage& stage) const {
  return isTargetStale_ || drawnRevision_ != stage.displayRevision() ||
         drawnBackground_ != stage.backgroundColor || drawnWidth_ != stage.stageWidth() ||
         drawnHeight_ != stage.stageHeight() || drawer_.hasFinishedRasters() || drawer_.hasUnsettledObjects();
}

void StageRenderer::addBackground(const Stage& stage, const SDL_Rect& output,
                                  std::vector<DrawOp>& ops) const {
  Rect outputArea{0, 0, double(output.w), double(output.h)};
  Rect stageArea{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  uint32_t background = stage.backgroundColor & 0xFFFFFF;
  // The stage's colour, and black around it where the view leaves room (a window's margins).
  Rect shown = view_.apply(stageArea).intersected(outputArea);
  // An 800x600 stage shown unscaled in a 1000x600 output covers only 800 columns, so the output is
  // cleared to black and the stage's colour follows as a second fill. A turned view always takes
  // that path, as its bounding box says nothing about the corners.
  bool isCovered = view_.isAxisAligned() && shown.width >= output.w && shown.height >= output.h;
  uint32_t clear = isCovered ? background : 0;
  ops.push_back(makeFillOp(outputArea, Matrix{}, 0xFF000000u | clear, 1.0, nullptr));
  if (!isCovered) ops.push_back(makeFillOp(stageArea, view_, 0xFF000000u | background, 1.0, nullptr));
}

std::vector<DrawOp> StageRenderer::listTree(const Stage& stage, const SDL_Rect& output, PassKind kind) {
  drawer_.beginPass(Rect{0, 0, double(output.w), double(output.h)}, kind);
  // Where the view leaves bars beside the stage, nothing of the tree shows on them, as a device
  // shows nothing past its screen's edges (a panel or a dish larger than the stage is cut there).
  Rect stageArea{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  Rect shown = view_.apply(stageArea);
  if (shown.x > 0 || shown.y > 0 || shown.right() < output.w || shown.bottom() < output.h)
    drawer_.clipPassTo(shown);
  for (auto& child : stage.children()) drawer_.drawObject(*child, view_, 1.0);
  // Overlay layers are the stage's top children; one kept elsewhere is still drawn above all.
  for (auto& layer : stage.overlayLayers()) {
    if (layer->parent() != &stage) drawer_.drawObject(*layer, view_, 1.0);
  }
  drawer_.endPass();
  return drawer_.takeOps();
}

bool StageRenderer::hurryShownRasters(const std::vector<DrawOp>& ops, size_t firstTreeStep,
                                      const SDL_Rect& output) {
  std::vector<uint64_t> shown;
  for (const TreeDrawer::AwaitedLeaf& leaf : drawer_.awaitedLeaves()) {
    SDL_Rect bounds = intersectRects(leaf.bounds, output);
    if (isEmptyRect(bounds)) continue;
    bool isHidden = false;
    for (size_t i = firstTreeStep + leaf.stepsBefore; i < ops.size() && !isHidden; ++i)
      isHidden = ops[i].isOpaque && containsRect(ops[i].bounds, bounds);
    if (!isHidden) shown.push_back(leaf.job);
  }
  drawer_.hurryRasters(shown);
  return shown.empty();
}

bool StageRenderer::isNextFrameComplete(const Stage& stage) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_Rect output{0, 0, outW, outH};
  std::vector<DrawOp> ops = listTree(stage, output, PassKind::Frame);
  // The pass may have let go of textures the last drawn steps showed: the next draw is whole.
  drawnOps_.clear();
  isTargetStale_ = true;
  return hurryShownRasters(ops, 0, output) && drawer_.lacksOnlyAwaitedRasters();
}

void StageRenderer::drawPass(const Stage& stage, PassKind kind) {
  drawnRevision_ = stage.displayRevision();
  drawnBackground_ = stage.backgroundColor;
  drawnWidth_ = stage.stageWidth();
  drawnHeight_ = stage.stageHeight();

  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_Rect output{0, 0, outW, outH};
  std::vector<DrawOp> ops;
  addBackground(stage, output, ops);
  std::vector<DrawOp> treeOps = listTree(stage, output, kind);
  const size_t firstTreeStep = ops.size();
  ops.insert(ops.end(), treeOps.begin(), treeOps.end());
  isFrameComplete_ = hurryShownRasters(ops, firstTreeStep, output) && drawer_.lacksOnlyAwaitedRasters();
  // What lies outside the output neither shows nor hides anything.
  for (DrawOp& op : ops) op.bounds = intersectRects(op.bounds, output);
  dropHiddenOps(ops);

  bool isKept = isTargetKept_;
  if (usesStageTexture_) {
    isKept = stageTexture_.begin(outW, outH);
    if (!isKept) isTargetStale_ = true;  // made anew, or frames go straight to the output
  }
  bool isKnown = !isTargetStale_ && isSameRect(output, drawnOutput_);
  if (kind == PassKind::Exact || !isKnown) {
    damage_ = {output};
  } else {
    damage_ = findDamage(drawnOps_, ops);
    settleDamage(damage_, ops, output);
    // A target that does not keep its pixels is drawn whole, or not at all.
    if (!isKept && !damage_.empty()) damage_ = {output};
  }
  paint(ops, output, &drawnOps_);
  stageTexture_.end(!damage_.empty());
  drawnOps_ = std::move(ops);
  drawnOutput_ = output;
  isTargetStale_ = false;
  SDL_RenderFlush(renderer_);
}

void StageRenderer::paint(const std::vector<DrawOp>& ops, const SDL_Rect& output,
                          const std::vector<DrawOp>* previous) {
  compositor_.noteSdlDrew();
  compositor_.beginFrame(ops);
  // The layer holds the target's own pixels, so it serves a target the compositor draws on.
  const bool mayUseLayer = previous && compositor_.isOn() && softwareTarget_ && !stageTexture_.isDrawing();
  const size_t copied = mayUseLayer ? layer_.heldSteps(ops, softwareTarget_) : 0;
  if (mayUseLayer && copied == 0) layer_.forget();
  // A whole frame keeps the bottom steps that stayed as they were in the frame before, once they
  // pass what the layer holds: they are likely to stay on.
  size_t keepAt = 0;
  if (mayUseLayer && damage_.size() == 1 && isSameRect(damage_[0], output)) {
    size_t steady = commonFirstSteps(*previous, ops);
    if (steady >= FrameLayer::kMinSteps && steady > copied) keepAt = steady;
  }
  if (previous) layerSteps_ = copied;  // a repaint is not a draw
  for (const SDL_Rect& area : damage_) {
    bool isWhole = isSameRect(area, output);
    size_t first = 0;
    if (copied > 0) {
      SDL_RenderFlush(renderer_);  // what SDL drew in earlier areas lands before the copy
      layer_.copyTo(softwareTarget_, area);
      first = copied;
    }
    for (size_t i = first; i < ops.size(); ++i) {
      if (i == keepAt && keepAt > 0) keepLayer(ops, keepAt), keepAt = 0;
      const DrawOp& op = ops[i];
      if (!isWhole && !overlaps(op.bounds, area)) continue;
      const SDL_Rect* cut = isWhole ? nullptr : &area;
      if (compositor_.draw(op, cut)) continue;
      drawOp(renderer_, op, cut);
      compositor_.noteSdlDrew();
    }
    if (keepAt > 0 && keepAt == ops.size()) keepLayer(ops, keepAt), keepAt = 0;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void StageRenderer::keepLayer(const std::vector<DrawOp>& ops, size_t count) {
  SDL_RenderFlush(renderer_);
  layer_.keep(softwareTarget_, ops, count);
}

void StageRenderer::adoptRasters(StageRenderer& other) {
  drawer_.adoptRasters(other.drawer_);
  invalidate();
}

void StageRenderer::draw(const Stage& stage) {
  drawPass(stage, PassKind::Frame);
}

void StageRenderer::drawExact(const Stage& stage) {
  drawPass(stage, PassKind::Exact);
  // Rasters made in the background arrive after the pass that asked for them.
  for (int round = 0; round < 8 && !drawer_.wasPassComplete(); ++round) {
    // At most eight further passes, nine in all; after that the picture stays as it is, even if a
    // raster is still missing.
    drawer_.waitForRasters();
    drawPass(stage, PassKind::Exact);
  }
}

void StageRenderer::repaint() {
  if (isTargetStale_) return;
  damage_ = {drawnOutput_};
  if (usesStageTexture_) stageTexture_.begin(drawnOutput_.w, drawnOutput_.h);
  paint(drawnOps_, drawnOutput_, nullptr);
  stageTexture_.end(true);
  SDL_RenderFlush(renderer_);
}

BitmapData StageRenderer::readPixels(const Stage& stage) {
  BitmapData out(stage.stageWidth(), stage.stageHeight());
  if (out.width() == 0 || out.height() == 0) return out;
  SDL_Rect area{0, 0, out.width(), out.height()};
  // The pitch is four bytes per ARGB8888 pixel, with no padding between rows.
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, out.pixels().data(),
                           out.width() * 4) != 0)
    std::fprintf(stderr, "render: cannot read the stage's pixels: %s\n", SDL_GetError());
  return out;
}

}  // namespace pf
