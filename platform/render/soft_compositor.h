#pragma once
// Drawing steps of a software renderer done straight on its target surface: plain copies, opaque
// or blended, with exactly the pixels SDL's own blits give (checked against SDL once per target
// format before it is used), four pixels at a time and without SDL's per-call set-up; and stand-in
// steps (a raster stretched until its own is made) from their nearest texels, without SDL's scratch
// surfaces; and turned or stretched copies SDL made once before (transformed_copies.h).
// Everything else is left to SDL. Display thread only.
#include <vector>

#include "platform/render/draw_op.h"
#include "platform/render/transformed_copies.h"

namespace pf {

class SoftCompositor {
 public:
  // `target`: the 32-bit surface `renderer` draws into while no render target is set; nullptr (or a
  // format SDL blends differently) leaves every step to SDL. Both must outlive the compositor.
  SoftCompositor(SDL_Renderer* renderer, SDL_Surface* target);

  bool isOn() const { return isOn_; }
  // Draws `op`, cut further at `cut` when given, when it is a step done here; false leaves it to SDL.
  // SDL's queued drawing is carried out first.
  bool draw(const DrawOp& op, const SDL_Rect* cut);
  // SDL drew since the last step done here: its queue is carried out before the next one.
  void noteSdlDrew() { hasSdlDrawn_ = true; }
  // The steps of a new frame, before any is drawn (kept copies no step shows are dropped).
  void beginFrame(const std::vector<DrawOp>& ops) { transformed_.beginFrame(ops); }
  const TransformedCopies& transformedCopies() const { return transformed_; }

 private:
  bool drawTransformed(const DrawOp& op, const SDL_Rect* cut);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  bool isOn_ = false;
  bool hasSdlDrawn_ = true;
  TransformedCopies transformed_;
  // Scratch for stretching: the texel columns and rows sampled, one row of samples.
  std::vector<int> columns_, rows_;
  std::vector<uint32_t> row_;
};

// Blends `count` straight-alpha ARGB8888 pixels over `dst` as SDL's pixel-alpha blit does
// ((s * a >> 8) + (d * (255 - a) >> 8) per channel, alpha taking s * 255; a of 0 keeps d, 255 copies s).
void blendRowLikeSdl(const uint32_t* src, uint32_t* dst, int count);
// Copies `count` ARGB8888 pixels over `dst` as SDL's copy without blending does: the alpha byte
// stays only where the target (`hasAlpha`) has one.
void copyRowLikeSdl(const uint32_t* src, uint32_t* dst, int count, bool hasAlpha);

}  // namespace pf
