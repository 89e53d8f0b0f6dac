#include "platform/render/stage_renderer.h"

#include <cstdio>

#include "platform/render/quad.h"

namespace pf {

StageRenderer::StageRenderer(SDL_Renderer* renderer, FontLibrary& fonts, StageRendererDef def)
    : renderer_(renderer), drawer_(renderer, fonts, TreeDrawerDef{def.rasterTiming}) {}

void StageRenderer::setViewMatrix(const Matrix& stageToOutput) {
  view_ = stageToOutput;
  drawnRevision_ = 0;
}

bool StageRenderer::needsRedraw(const Stage& stage) const {
  return drawnRevision_ != displayRevision() || drawnBackground_ != stage.backgroundColor ||
         drawnWidth_ != stage.stageWidth() || drawnHeight_ != stage.stageHeight() ||
         drawer_.hasFinishedRasters() || drawer_.hasUnsettledObjects();
}

void StageRenderer::drawPass(const Stage& stage, PassKind kind) {
  drawnRevision_ = displayRevision();
  drawnBackground_ = stage.backgroundColor;
  drawnWidth_ = stage.stageWidth();
  drawnHeight_ = stage.stageHeight();

  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  Rect output{0, 0, double(outW), double(outH)};
  Rect stageArea{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  uint32_t background = stage.backgroundColor & 0xFFFFFF;
  // The stage's colour, and black around it where the view leaves room (a window's margins).
  bool isCovered = view_.isAxisAligned() && view_.apply(stageArea).intersected(output).width >= outW &&
                   view_.apply(stageArea).intersected(output).height >= outH;
  uint32_t clear = isCovered ? background : 0;
  SDL_SetRenderDrawColor(renderer_, uint8_t(clear >> 16), uint8_t(clear >> 8), uint8_t(clear), 255);
  SDL_RenderClear(renderer_);
  if (!isCovered) fillQuad(renderer_, stageArea, view_, 0xFF000000u | background, 1.0);

  drawer_.beginPass(output, kind);
  for (auto& child : stage.children()) drawer_.drawObject(*child, view_, 1.0);
  // Overlay layers are the stage's top children; one kept elsewhere is still drawn above all.
  for (auto& layer : stage.overlayLayers()) {
    if (layer->parent() != &stage) drawer_.drawObject(*layer, view_, 1.0);
  }
  drawer_.endPass();
  SDL_RenderFlush(renderer_);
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
