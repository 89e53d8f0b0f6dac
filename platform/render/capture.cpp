#include "platform/render/capture.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/occlusion.h"
#include "platform/render/tree_drawer.h"

namespace pf {

namespace {

// Premultiplied `l` over straight `b`, both 0xAARRGGBB, in integers: with weights in 255ths,
// alpha = la + ba (1 - la) and each colour = (lc + bc ba (1 - la)) / alpha, rounded.
inline uint32_t overStraight(uint32_t l, uint32_t b) {
  uint32_t la = l >> 24;
  uint32_t inverse = 255 - la;
  uint32_t baseWeight = (b >> 24) * inverse;  // 255^2 units
  uint32_t alpha255 = la * 255 + baseWeight;  // 255^2 units
  if (alpha255 == 0) return 0;
  uint32_t out = ((alpha255 + 127) / 255) << 24;
  for (int shift : {16, 8, 0}) {
    uint32_t lc = std::min((l >> shift) & 0xFF, la);
    uint32_t bc = (b >> shift) & 0xFF;
    uint32_t c = (lc * 255 * 255 + bc * baseWeight + alpha255 / 2) / alpha255;
    out |= std::min(c, 255u) << shift;
  }
  return out;
}

}  // namespace

void compositePremultipliedOver(const uint32_t* layer, int layerPitchPx, BitmapData& target) {
  auto& pixels = target.pixels();
  const int w = target.width();
  // Artwork is flat: runs of the same translucent colour over the same base are common, so the
  // last blend is remembered.
  uint32_t lastLayer = 0, lastBase = 0, lastOut = 0;
  for (int y = 0; y < target.height(); ++y) {
    const uint32_t* from = layer + static_cast<ptrdiff_t>(y) * layerPitchPx;
    uint32_t* to = pixels.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      uint32_t l = from[x];
      uint32_t la = l >> 24;
      if (la == 0) continue;
      if (la == 255) {
        to[x] = l;
        continue;
      }
      if (l != lastLayer || to[x] != lastBase) {
        lastLayer = l;
        lastBase = to[x];
        lastOut = overStraight(l, to[x]);
      }
      to[x] = lastOut;
    }
  }
}

CaptureRenderer::CaptureRenderer(int widthPx, int heightPx, FontLibrary& fonts, RasterTiming timing)
    : BitmapCapture(widthPx, heightPx), fonts_(fonts) {
  if (widthPx <= 0 || heightPx <= 0) return;
  layer_ = makeArgbSurface(widthPx, heightPx);
  if (layer_) renderer_.reset(SDL_CreateSoftwareRenderer(layer_.get()));
  if (!renderer_) {
    std::fprintf(stderr, "render: capture: %s\n", SDL_GetError());
    return;
  }
  drawer_ = std::make_unique<TreeDrawer>(renderer_.get(), fonts_, TreeDrawerDef{timing});
}

CaptureRenderer::~CaptureRenderer() {
  drawer_.reset();  // its textures belong to the renderer
}

int CaptureRenderer::rastersMade() const {
  return drawer_ ? drawer_->stats().svgs.rastersMade : 0;
}

std::vector<DrawOp> CaptureRenderer::listPass(const DisplayObject& source, const Matrix& extra) {
  drawer_->beginPass(Rect{0, 0, double(widthPx()), double(heightPx())}, PassKind::Exact);
  drawer_->drawContent(source, extra, 1.0);
  drawer_->endPass();
  return drawer_->takeOps();
}

bool CaptureRenderer::drawPass(const DisplayObject& source, const Matrix& extra) {
  std::vector<DrawOp> ops = listPass(source, extra);
  dropHiddenOps(ops);
  // Blending onto transparent black leaves premultiplied colour, which composites exactly.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
  SDL_RenderClear(renderer_.get());
  drawOps(renderer_.get(), ops);
  SDL_RenderFlush(renderer_.get());
  return drawer_->wasPassComplete();
}

void CaptureRenderer::prepare(const DisplayObject& source, const Matrix& extra) {
  // Listing an exact pass asks for every raster the picture needs; nothing is drawn.
  if (isReady()) listPass(source, extra);
}

bool CaptureRenderer::isPrepared() const {
  return !isReady() || drawer_->areRastersMade();
}

void CaptureRenderer::draw(BitmapData& target, const DisplayObject& source, const Matrix& extra) {
  if (!isReady()) return;
  if (target.width() != widthPx() || target.height() != heightPx()) {
    drawIntoBitmap(target, source, extra, fonts_);
    return;
  }
  // Each pass asks for what is missing; a raster can only be missing once per leaf.
  constexpr int kMostWaits = 3;
  bool isComplete = drawPass(source, extra);
  for (int wait = 0; wait < kMostWaits && !isComplete; ++wait) {
    drawer_->waitForRasters();
    isComplete = drawPass(source, extra);
  }
  SDL_LockSurface(layer_.get());
  compositePremultipliedOver(surfaceRow(layer_.get(), 0), layer_->pitch / 4, target);
  SDL_UnlockSurface(layer_.get());
}

void drawIntoBitmap(BitmapData& target, const DisplayObject& source, const Matrix& extra,
                    FontLibrary& fonts) {
  if (target.width() == 0 || target.height() == 0) return;
  CaptureRenderer capture(target.width(), target.height(), fonts, RasterTiming::Immediate);
  capture.draw(target, source, extra);
}

}  // namespace pf
