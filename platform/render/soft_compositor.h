#pragma once
// Drawing steps of a software renderer done straight on its target surface: plain copies, opaque
// or blended, with exactly the pixels SDL's own blits give (the formula SDL blends with here found
// once per target format before it is used), with the processor's vector instructions
// (row_blend.h) and without SDL's per-call set-up; and stand-in
// steps (a raster stretched until its own is made) from their nearest texels, without SDL's scratch
// surfaces; and turned or stretched copies SDL made once before (transformed_copies.h).
// Everything else is left to SDL. Display thread only.
#include <optional>
#include <vector>

#include "platform/render/draw_op.h"
#include "platform/render/row_blend.h"
#include "platform/render/transformed_copies.h"

namespace pf {

class SoftCompositor {
 public:
  // `target`: the 32-bit surface `renderer` draws into while no render target is set; nullptr (or a
  // format SDL blends differently) leaves every step to SDL. Both must outlive the compositor.
  SoftCompositor(SDL_Renderer* renderer, SDL_Surface* target);

  bool isOn() const { return isOn_; }
  // The row blend of SDL's formula here, while on.
  RowBlend rowBlend() const { return blend_; }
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
  RowBlend blend_ = nullptr;
  bool hasSdlDrawn_ = true;
  TransformedCopies transformed_;
  // Scratch for stretching: the texel columns and rows sampled, one row of samples.
  std::vector<int> columns_, rows_;
  std::vector<uint32_t> row_;
};

// The formula by which this machine's SDL blends a straight-alpha ARGB8888 texture onto a target of
// `targetFormat`, found once per format by drawing a probe through SDL's software renderer;
// nullopt when it is none of row_blend.h's (the compositor is then off for that format).
std::optional<BlendFormula> sdlBlendFormula(uint32_t targetFormat);

}  // namespace pf
