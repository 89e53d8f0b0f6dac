#pragma once
// Steps that cannot show: every pixel they touch is replaced by an opaque step drawn after them.
#include <vector>

#include "platform/render/draw_op.h"

namespace pf {

// Removes, keeping the order of the rest, the steps that draw nothing and those that lie wholly
// inside the bounds of one opaque step above them. The picture is the same without them.
void dropHiddenOps(std::vector<DrawOp>& ops);

}  // namespace pf
