/*
 * Negative sizes become 0 before fractions are cut, so width 7.9 gives 7 and -3.5 gives 0.
 */
#include "platform/display/rect_container.h"

#include <algorithm>
#include <cmath>

namespace pf {

RectContainer::RectContainer(const RectContainerDef& def)
    : width_(std::trunc(std::max(0.0, def.width))), height_(std::trunc(std::max(0.0, def.height))) {
  setPosition(std::trunc(def.x), std::trunc(def.y));
}

}  // namespace pf
