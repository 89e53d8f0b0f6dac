#pragma once
// Turned and stretched copies on a software target, kept from frame to frame. SDL's software
// renderer turns a whole texture into a new surface for every rotated copy, and stretches one
// through a scratch surface for every scaled blend: the dearest steps of a still screen. Here the
// pixels SDL would blend are captured once, by SDL itself on a scratch surface, and on later frames
// blended (or copied) like its own blit: the same pixels without making them again. A step is
// captured the second frame running that it is listed, so a turn or size that changes every frame
// is left to SDL. Display thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/draw_op.h"
#include "platform/render/row_blend.h"

namespace pf {

// The texels a step shows: straight-alpha ARGB8888 rows.
struct TexelView {
  const void* pixels = nullptr;
  int pitch = 0, width = 0, height = 0;
};

class TransformedCopies {
 public:
  // `byteBudget`: the most the kept copies may hold; a step that would pass it is left to SDL.
  explicit TransformedCopies(size_t byteBudget = size_t(32) << 20) : byteBudget_(byteBudget) {}

  // Steps that may be drawn here: turned copies and stretched (not stand-in) ones, at full alpha.
  static bool isTransformedCopy(const DrawOp& op);
  // Draws `op` into `area` of `target` (a 32-bit surface SDL blends as `blend` does) from its kept
  // pixels, capturing them first when the step was listed in the frame before.
  // `scaleMode`: the one SDL samples `texels` with. False: SDL is to draw it (nothing kept yet, or
  // SDL would make other pixels for it there: a stretch it would cut, or sample nearest).
  bool draw(const DrawOp& op, const TexelView& texels, SDL_ScaleMode scaleMode, const SDL_Rect& area,
            SDL_Surface* target, RowBlend blend);
  // The steps of a new frame, before it is drawn: copies no step of it shows are dropped.
  void beginFrame(const std::vector<DrawOp>& ops);

  size_t bytesHeld() const { return bytesHeld_; }
  size_t copiesHeld() const { return copies_.size(); }

 private:
  // What SDL's pixels for a step follow from; the key is a hash of it.
  struct Identity {
    uint64_t serial = 0, angleBits = 0;
    int call = 0, flip = 0, width = 0, height = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    bool operator==(const Identity&) const = default;
  };
  struct Copy {
    Identity identity;
    SurfacePtr pixels;           // what SDL makes of the texels, ARGB8888
    std::vector<RowSpan> spans;  // where each row's pixels show
    int dx = 0, dy = 0;          // their top-left from SDL's whole-pixel corner of the quad
    size_t bytes = 0;
  };
  static Identity identityOf(const DrawOp& op, SDL_ScaleMode scaleMode);
  static uint64_t keyOf(const DrawOp& op);
  static bool capture(const DrawOp& op, const TexelView& texels, SDL_ScaleMode scaleMode, Copy& out);

  size_t byteBudget_;
  size_t bytesHeld_ = 0;
  std::unordered_map<uint64_t, Copy> copies_;
  std::unordered_set<uint64_t> listedBefore_, listedNow_;
};

}  // namespace pf
