/*
 * Builds drawing steps and draws them through SDL. makeTextureOp and makeFillOp set a step's
 * source, alpha and clip, plan its quad unless nothing would show, and end in finish, which
 * derives the bounds, opacity and key. drawOp only reads the finished step, so a field changed
 * after finish leaves the derived ones stale. The rectangle helpers take a rectangle as half-open,
 * running from x up to but not including x + w.
 */
#include "platform/render/draw_op.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace pf {

namespace {

// Rounds, then clamps: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and so 255.
uint8_t toByte(double unit) {
  return static_cast<uint8_t>(std::clamp(std::lround(unit * 255), 0L, 255L));
}

struct KeyHash {
  uint64_t value = 1469598103934665603ull;
  void add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      value ^= (v >> (8 * i)) & 0xFF;
      value *= 1099511628211ull;
    }
  }
  void add(int v) { add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  // Floats go in by their bits, so 0.0 and -0.0 hash differently though they compare equal; that
  // costs at most a needless redraw.
  void add(float v) {
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    add(static_cast<uint64_t>(bits));
  }
  void add(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
  }
  void add(const SDL_Rect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
};

// Fills in what follows from the step's quad, colour and clip.
void finish(DrawOp& op) {
  op.bounds = op.quad.bounds;
  if (op.hasClip) op.bounds = intersectRects(op.bounds, op.clip);
  // Must come before the opacity test: a step clipped away entirely becomes None and so never
  // counts as opaque.
  if (isEmptyRect(op.bounds)) op.quad.call = QuadCall::None;
  bool isAxisAligned = op.quad.call == QuadCall::Copy || op.quad.call == QuadCall::Fill;
  bool isFill = !op.texture && !op.raster;
  op.isOpaque =
      isAxisAligned && (isFill ? (op.fillArgb >> 24) == 0xFF : op.isTextureOpaque && op.alpha == 255);
  op.isCutExact = op.quad.isPlain;

  // The clip itself is left out: otherwise equal steps whose clips cut them to the same bounds
  // draw the same pixels and share a key.
  KeyHash h;
  h.add(static_cast<uint64_t>(op.quad.call));
  h.add(isFill ? static_cast<uint64_t>(op.fillArgb) : op.serial);
  h.add(static_cast<uint64_t>(op.alpha));
  h.add(static_cast<uint64_t>(op.isOpaque));
  h.add(static_cast<uint64_t>(op.isStandIn));
  h.add(op.quad.dst);
  for (float v : {op.quad.rotatedDst.x, op.quad.rotatedDst.y, op.quad.rotatedDst.w, op.quad.rotatedDst.h})
    h.add(v);
  h.add(op.quad.angleDeg);
  h.add(static_cast<int>(op.quad.flip));
  for (const SDL_FPoint& c : op.quad.corners) h.add(c.x), h.add(c.y);
  h.add(op.bounds);
  op.key = h.value;
}

}  // namespace

// Counts from 1, so the default serial 0 is not handed out at the start. Relaxed order is enough,
// as only the number's uniqueness matters.
uint64_t nextTextureSerial() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

DrawOp makeTextureOp(const TextureSource& source, const Rect& local, const Matrix& toTarget, double alpha,
                     const SDL_Rect* clip) {
  DrawOp op;
  op.texture = source.texture;
  op.raster = source.raster;
  op.serial = source.serial;
  op.alpha = toByte(alpha);
  op.isTextureOpaque = source.isOpaque;
  op.isStandIn = source.isStandIn;
  if (clip) op.hasClip = true, op.clip = *clip;
  // An alpha that rounds to 0, such as 0.001, leaves the quad unplanned; finish still runs, so the
  // step has its key.
  if (op.alpha > 0 && (source.texture || source.raster))
    op.quad = planTexturedQuad(source.widthPx, source.heightPx, local, toTarget);
  finish(op);
  return op;
}

DrawOp makeFillOp(const Rect& local, const Matrix& toTarget, uint32_t argb, double alpha,
                  const SDL_Rect* clip) {
  DrawOp op;
  // Both alphas go into the colour: 0x80FF0000 at alpha 0.5 becomes 0x40FF0000.
  uint8_t a = toByte(((argb >> 24) / 255.0) * alpha);
  op.fillArgb = (static_cast<uint32_t>(a) << 24) | (argb & 0xFFFFFF);
  if (clip) op.hasClip = true, op.clip = *clip;
  if (a > 0) op.quad = planFill(local, toTarget);
  finish(op);
  return op;
}

SDL_Texture* textureOf(const DrawOp& op) {
  if (op.texture) return op.texture;
  return op.raster ? op.raster->texture() : nullptr;
}

void drawOp(SDL_Renderer* renderer, const DrawOp& op, const SDL_Rect* cut) {
  if (op.quad.call == QuadCall::None) return;
  SDL_Rect area{};
  const SDL_Rect* clip = nullptr;
  if (op.hasClip && cut) {
    area = intersectRects(op.clip, *cut);
    clip = &area;
  } else if (op.hasClip) {
    clip = &op.clip;
  } else if (cut) {
    clip = cut;
  }
  if (clip && isEmptyRect(*clip)) return;
  // Set even when null, which lifts a clip left by the step before.
  SDL_RenderSetClipRect(renderer, clip);
  if (!op.texture && !op.raster) {
    drawFill(renderer, op.quad, op.fillArgb);
    return;
  }
  SDL_Texture* texture = textureOf(op);
  if (!texture) return;
  // The blend mode stays with the texture, and one texture can serve opaque and translucent steps,
  // so it is set for each draw.
  SDL_SetTextureBlendMode(texture, op.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  drawTexturedQuad(renderer, texture, op.quad, op.alpha);
}

void drawOps(SDL_Renderer* renderer, const std::vector<DrawOp>& ops) {
  for (const DrawOp& op : ops) drawOp(renderer, op);
  // Without this the last step's clip would cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
}

bool isEmptyRect(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

SDL_Rect intersectRects(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that only share an edge do not meet: x from 0 to 10 and from 10 to 15 give x0 = x1
  // = 10.
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect uniteRects(const SDL_Rect& a, const SDL_Rect& b) {
  // Empty ones are skipped, or the {0, 0, 0, 0} from intersectRects would stretch the union to the
  // origin.
  if (isEmptyRect(a)) return b;
  if (isEmptyRect(b)) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool containsRect(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return !isEmptyRect(intersectRects(a, b));
}

int64_t areaOf(const SDL_Rect& r) {
  // Widened before multiplying, as w * h can overflow an int.
  return isEmptyRect(r) ? 0 : int64_t(r.w) * r.h;
}

}  // namespace pf
