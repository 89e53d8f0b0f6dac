#pragma once
// The pixels a software target held once a frame's bottom steps were drawn over all of it, kept for
// the frames after: what does not change under a moving or blended part (the home screen under the
// panel, a dish's background and plate under its leaves) is then copied instead of drawn again.
// The first step of a frame covers the whole output opaquely (the stage's background, or a step
// above that hides it), so those pixels follow from the steps alone, whatever the target held
// before; drawing the steps above them over a copy gives the pixels drawing all of them gives.
// Display thread only.
#include <cstdint>
#include <vector>

#include "platform/render/draw_op.h"
#include "platform/render/sdl_handles.h"

namespace pf {

class FrameLayer {
 public:
  // A layer holds at least this many steps: below it a copy costs what drawing them costs.
  static constexpr size_t kMinSteps = 2;

  // How many of the first steps of `ops` the layer holds for `target`'s size and format: all the
  // steps it was kept with, when `ops` begins with them; else 0.
  size_t heldSteps(const std::vector<DrawOp>& ops, const SDL_Surface* target) const;
  // Copies `area` of the layer onto `target` (which heldSteps() accepted).
  void copyTo(SDL_Surface* target, const SDL_Rect& area) const;
  // Keeps all of `target` as the pixels of the first `count` steps of `ops`, drawn over all of it.
  void keep(const SDL_Surface* target, const std::vector<DrawOp>& ops, size_t count);
  // Forgets the steps; the pixels' memory is kept for the next keep().
  void forget() { keys_.clear(); }

  size_t bytesHeld() const { return pixels_ ? size_t(pixels_->pitch) * size_t(pixels_->h) : 0; }

 private:
  SurfacePtr pixels_;
  std::vector<uint64_t> keys_;
};

// How many first steps `a` and `b` have in common (by key).
size_t commonFirstSteps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b);

}  // namespace pf
