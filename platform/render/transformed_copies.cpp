#include "platform/render/transformed_copies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/row_blend.h"

namespace pf {

namespace {

// SDL's software renderer places a turned copy at the whole pixels of its quad's corner and size
// (truncated, as it converts them); everything it turns follows from these.
int wholePixel(float v) {
  return static_cast<int>(v);
}

bool isTurned(const DrawOp& op) {
  return op.quad.call == QuadCall::CopyRotated;
}

uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// Where the pixels SDL makes for a step land: a turned copy's whole-pixel corner, a stretch's
// rectangle.
SDL_Point cornerOf(const DrawOp& op) {
  if (isTurned(op)) return {wholePixel(op.quad.rotatedDst.x), wholePixel(op.quad.rotatedDst.y)};
  return {op.quad.dst.x, op.quad.dst.y};
}

}  // namespace

bool TransformedCopies::isTransformedCopy(const DrawOp& op) {
  if (op.alpha != 255 || (!op.texture && !op.raster)) return false;
  return isTurned(op) || (op.quad.call == QuadCall::Copy && !op.quad.isPlain && !op.isStandIn);
}

TransformedCopies::Identity TransformedCopies::identityOf(const DrawOp& op, SDL_ScaleMode scaleMode) {
  Identity id;
  id.serial = op.serial;
  id.call = int(op.quad.call);
  id.scaleMode = scaleMode;
  if (isTurned(op)) {
    std::memcpy(&id.angleBits, &op.quad.angleDeg, sizeof id.angleBits);
    id.flip = int(op.quad.flip);
    id.width = wholePixel(op.quad.rotatedDst.w);
    id.height = wholePixel(op.quad.rotatedDst.h);
  } else {
    id.width = op.quad.dst.w;
    id.height = op.quad.dst.h;
  }
  return id;
}

uint64_t TransformedCopies::keyOf(const DrawOp& op) {
  // The scale mode is left out: it is known only when the step is drawn, and a change of it replaces
  // the copy.
  const Identity id = identityOf(op, SDL_ScaleModeLinear);
  uint64_t h = mix(id.serial, uint64_t(id.call));
  h = mix(h, id.angleBits);
  h = mix(h, uint64_t(uint32_t(id.width)) << 32 | uint32_t(id.height));
  return mix(h, uint64_t(id.flip));
}

void TransformedCopies::beginFrame(const std::vector<DrawOp>& ops) {
  std::swap(listedBefore_, listedNow_);
  listedNow_.clear();
  for (const DrawOp& op : ops)
    if (isTransformedCopy(op)) listedNow_.insert(keyOf(op));
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (listedNow_.count(it->first)) {
      ++it;
    } else {
      bytesHeld_ -= it->second.bytes;
      it = copies_.erase(it);
    }
  }
}

bool TransformedCopies::capture(const DrawOp& op, const TexelView& texels, SDL_ScaleMode scaleMode,
                                Copy& out) {
  // A scratch surface around the pixels the step may touch, with room for SDL's own rounding.
  const int room = isTurned(op) ? 4 : 0;
  const SDL_Rect& bounds = op.quad.bounds;
  SurfacePtr scratch = makeArgbSurface(bounds.w + 2 * room, bounds.h + 2 * room);
  if (!scratch) return false;
  SDL_FillRect(scratch.get(), nullptr, 0);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(scratch.get()));
  if (!renderer) return false;
  TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       texels.width, texels.height));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, texels.pixels, texels.pitch) != 0) return false;
  SDL_SetTextureScaleMode(texture.get(), scaleMode);
  // Without blending SDL writes what it makes of the texels onto the cleared scratch: the pixels
  // it would have blended onto the target.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  const SDL_Point corner = cornerOf(op);
  if (isTurned(op)) {
    // The corner keeps its fraction of a pixel, in case SDL ever uses it.
    SDL_FRect dst{float(corner.x - bounds.x + room) + (op.quad.rotatedDst.x - float(corner.x)),
                  float(corner.y - bounds.y + room) + (op.quad.rotatedDst.y - float(corner.y)),
                  op.quad.rotatedDst.w, op.quad.rotatedDst.h};
    SDL_FPoint pivot{0, 0};
    if (SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &dst, op.quad.angleDeg, &pivot,
                          op.quad.flip) != 0)
      return false;
    out.dx = -wholePixel(dst.x);
    out.dy = -wholePixel(dst.y);
  } else {
    SDL_Rect dst{0, 0, op.quad.dst.w, op.quad.dst.h};
    if (SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &dst) != 0) return false;
    out.dx = out.dy = 0;
  }
  SDL_RenderFlush(renderer.get());
  out.spans = measureCoverage(scratch.get()).rows;
  out.identity = identityOf(op, scaleMode);
  out.bytes = size_t(scratch->pitch) * size_t(scratch->h) + out.spans.size() * sizeof(RowSpan);
  out.pixels = std::move(scratch);
  return true;
}

bool TransformedCopies::draw(const DrawOp& op, const TexelView& texels, SDL_ScaleMode scaleMode,
                             const SDL_Rect& area, SDL_Surface* target, RowBlend blend) {
  if (!isTransformedCopy(op) || !texels.pixels) return false;
  if (!isTurned(op)) {
    // SDL samples a stretch that it cuts from the cut part alone, and samples nearest texels in
    // the blend itself: both give other pixels than a whole stretch made once.
    if (scaleMode != SDL_ScaleModeLinear || !containsRect(area, op.quad.dst)) return false;
  }
  const uint64_t key = keyOf(op);
  const Identity identity = identityOf(op, scaleMode);
  auto it = copies_.find(key);
  if (it != copies_.end() && !(it->second.identity == identity)) {
    // Sampled otherwise now, or another step of the same hash: made afresh.
    bytesHeld_ -= it->second.bytes;
    copies_.erase(it);
    it = copies_.end();
  }
  if (it == copies_.end()) {
    if (!listedBefore_.count(key) || !listedNow_.count(key)) return false;
    size_t scratchBytes = size_t(op.quad.bounds.w + 8) * size_t(op.quad.bounds.h + 8) * 4;
    if (bytesHeld_ + scratchBytes > byteBudget_) return false;
    Copy made;
    if (!capture(op, texels, scaleMode, made)) return false;
    bytesHeld_ += made.bytes;
    it = copies_.emplace(key, std::move(made)).first;
  }
  const Copy& copy = it->second;
  const SDL_Point corner = cornerOf(op);
  const int left = corner.x + copy.dx, top = corner.y + copy.dy;
  const SDL_Rect drawn = intersectRects(area, SDL_Rect{left, top, copy.pixels->w, copy.pixels->h});
  const bool hasAlpha = target->format->Amask != 0;
  for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
    const uint32_t* src = surfaceRow(copy.pixels.get(), y - top);
    uint32_t* dst = surfaceRow(target, y);
    if (op.isOpaque) {
      // An opaque stretch replaces every pixel: SDL copies it without blending.
      copyRowLikeSdl(src + (drawn.x - left), dst + drawn.x, drawn.w, hasAlpha);
      continue;
    }
    const RowSpan& span = copy.spans[size_t(y - top)];
    int begin = std::max(drawn.x, left + span.begin), end = std::min(drawn.x + drawn.w, left + span.end);
    if (begin < end) blend(src + (begin - left), dst + begin, end - begin);
  }
  return true;
}

}  // namespace pf
