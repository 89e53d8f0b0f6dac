/*
 * Tests a press against the clip first, then against the visible content's half-open extent on
 * each axis that does not scroll; without a clip or visible content nothing is hit.
 */
#include "platform/motion/scroll_window.h"

namespace pf {

bool ScrollWindow::hitsContent(Point local) const {
  const auto& clip = clipRect();
  if (!clip || !clip->contains(local)) return false;
  Rect content = visibleBounds(this);
  if (content.isEmpty()) return false;
  bool isInBandX = isHorizontal_ || (local.x >= content.x && local.x < content.right());
  bool isInBandY = isVertical_ || (local.y >= content.y && local.y < content.bottom());
  return isInBandX && isInBandY;
}

}  // namespace pf
