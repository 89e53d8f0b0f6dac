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
      drawer_(renderer, fonts, TreeDrawerDef{def.rasterTiming}),
      compositor_(renderer, def.softwareTarget) {}

void StageRenderer::setViewMatrix(const Matrix& stageToOutput) {
  view_ = stageToOutput;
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

bool StageRenderer::isNextFrameComplete(const Stage& stage) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  listTree(stage, SDL_Rect{0, 0, outW, outH}, PassKind::Frame);
  // The pass may have let go of textures the last drawn steps showed: the next draw is whole.
  drawnOps_.clear();
  isTargetStale_ = true;
  return drawer_.wasPassComplete();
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
  ops.insert(ops.end(), treeOps.begin(), treeOps.end());
  // What lies outside the output neither shows nor hides anything.
  for (DrawOp& op : ops) op.bounds = intersectRects(op.bounds, output);
  dropHiddenOps(ops);

  bool isKnown = !isTargetStale_ && isSameRect(output, drawnOutput_);
  if (kind == PassKind::Exact || !isKnown) {
    damage_ = {output};
  } else {
    damage_ = findDamage(drawnOps_, ops);
    settleDamage(damage_, ops, output);
    // A target that does not keep its pixels is drawn whole, or not at all.
    if (!isTargetKept_ && !damage_.empty()) damage_ = {output};
  }
  paint(ops, output);
  drawnOps_ = std::move(ops);
  drawnOutput_ = output;
  isTargetStale_ = false;
  SDL_RenderFlush(renderer_);
}

void StageRenderer::paint(const std::vector<DrawOp>& ops, const SDL_Rect& output) {
  compositor_.noteSdlDrew();
  compositor_.beginFrame(ops);
  for (const SDL_Rect& area : damage_) {
    bool isWhole = isSameRect(area, output);
    for (const DrawOp& op : ops) {
      if (!isWhole && !overlaps(op.bounds, area)) continue;
      const SDL_Rect* cut = isWhole ? nullptr : &area;
      if (compositor_.draw(op, cut)) continue;
      drawOp(renderer_, op, cut);
      compositor_.noteSdlDrew();
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void StageRenderer::draw(const Stage& stage) {
  drawPass(stage, PassKind::Frame);
}

void StageRenderer::drawExact(const Stage& stage) {
  drawPass(stage, PassKind::Exact);
  // Rasters made in the background arrive after the pass that asked for them.
  for (int round = 0; round < 8 && !drawer_.wasPassComplete(); ++round) {
    drawer_.waitForRasters();
    drawPass(stage, PassKind::Exact);
  }
}

void StageRenderer::repaint() {
  if (isTargetStale_) return;
  damage_ = {drawnOutput_};
  paint(drawnOps_, drawnOutput_);
  SDL_RenderFlush(renderer_);
}

BitmapData StageRenderer::readPixels(const Stage& stage) {
  BitmapData out(stage.stageWidth(), stage.stageHeight());
  if (out.width() == 0 || out.height() == 0) return out;
  SDL_Rect area{0, 0, out.width(), out.height()};
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, out.pixels().data(),
                           out.width() * 4) != 0)
    std::fprintf(stderr, "render: cannot read the stage's pixels: %s\n", SDL_GetError());
  return out;
}

}  // namespace pf
