#pragma once
// Turns node templates into display objects. Display thread only: the objects it makes are fresh and
// belong to the caller.
#include "platform/assets/node_template.h"
#include "platform/display/display_object.h"

namespace pf {

// A new display object (and subtree) as the template describes it: a Container, Clip (stopped on
// frame 1 unless the template plays), Shape or TextField.
Ref<> buildDisplayObject(const NodeTemplate& node);

// Takes a subtree that is being thrown away out of action at once: removes it from its parent,
// stops every clip and drops every handler its objects hold (handlers can hold references that
// would otherwise keep the subtree alive).
void retireDisplayTree(DisplayObject& root);

}  // namespace pf
