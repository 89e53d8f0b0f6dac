/*
 * Keeps a copy of a target's pixels with the keys of the steps it shows, so a later pass that
 * begins with the same steps can start from the copy. keep stores both, heldSteps tells how many
 * steps of a new list the copy covers, and copyTo puts its pixels back.
 */
#include "platform/render/frame_layer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace pf {

namespace {

const uint32_t* rowOf(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch);
}

bool isSameShape(const SDL_Surface* a, const SDL_Surface* b) {
  return a->w == b->w && a->h == b->h && a->format->format == b->format->format;
}

}  // namespace

size_t commonFirstSteps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
  size_t n = std::min(a.size(), b.size()), i = 0;
  while (i < n && a[i].key == b[i].key) ++i;
  return i;
}

// All or nothing: one differing key, or a list shorter than the kept one, gives 0, as the copy
// cannot be taken back to an earlier step.
size_t FrameLayer::heldSteps(const std::vector<DrawOp>& ops, const SDL_Surface* target) const {
  if (keys_.empty() || !pixels_ || !isSameShape(pixels_.get(), target) || ops.size() < keys_.size()) return 0;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (ops[i].key != keys_[i]) return 0;
  return keys_.size();
}

// Needs a kept copy of the target's shape, which a non-zero heldSteps for that target confirms.
void FrameLayer::copyTo(SDL_Surface* target, const SDL_Rect& area) const {
  SDL_Rect r = intersectRects(area, SDL_Rect{0, 0, target->w, target->h});
  if (isEmptyRect(r)) return;
  const size_t bytes = size_t(r.w) * 4;
  for (int y = r.y; y < r.y + r.h; ++y)
    std::memcpy(surfaceRow(target, y) + r.x, rowOf(pixels_.get(), y) + r.x, bytes);
}

void FrameLayer::keep(const SDL_Surface* target, const std::vector<DrawOp>& ops, size_t count) {
  // Cleared first, so that when no surface can be made heldSteps gives 0 instead of matching old
  // keys.
  keys_.clear();
  if (!pixels_ || !isSameShape(pixels_.get(), target)) {
    pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format));
    if (!pixels_) {
      std::fprintf(stderr, "render: cannot keep a frame layer: %s\n", SDL_GetError());
      return;
    }
  }
  const size_t bytes = size_t(target->w) * 4;
  for (int y = 0; y < target->h; ++y) std::memcpy(surfaceRow(pixels_.get(), y), rowOf(target, y), bytes);
  for (size_t i = 0; i < count && i < ops.size(); ++i) keys_.push_back(ops[i].key);
}

}  // namespace pf
