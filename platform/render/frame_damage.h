#pragma once
// Which parts of a kept target must be drawn again: where this pass's steps differ from those the
// target shows. Drawing the steps again inside those areas, over what the target holds, gives the
// same pixels as drawing the whole pass.
#include <vector>

#include "platform/render/draw_op.h"

namespace pf {

// At most this many areas are drawn again in one pass; more are merged.
inline constexpr size_t kMaxDamageAreas = 8;

// Areas where `now` draws differently from `before` (both lists as drawn, back to front): the
// bounds of steps only one list has, and of steps whose order among the others changed.
std::vector<SDL_Rect> findDamage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now);

// Makes `damage` ready to draw inside `output`: every step of `ops` that must be drawn whole (a
// rotated or stretched copy) and touches an area lies inside one area; areas that overlap, or cost
// little more as one, are merged, at most kMaxDamageAreas of them; mostly damaged becomes whole.
void settleDamage(std::vector<SDL_Rect>& damage, const std::vector<DrawOp>& ops, const SDL_Rect& output);

}  // namespace pf
