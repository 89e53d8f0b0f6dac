#pragma once
// The clipping window a kinetic scroller shows its content through. It takes presses anywhere in
// the content's band: the clip rectangle, narrowed on each axis that does not scroll to the
// visible content's extent. So a drag that starts in a gap between two items scrolls the row like
// one that starts on an item, while a tap in the gap reaches no item.
#include "platform/display/container.h"

namespace pf {

class ScrollWindow : public Container {
 public:
  // The axes the content scrolls along; a scrolling axis takes presses across the whole clip.
  void setScrollAxes(bool isHorizontal, bool isVertical) {
    isHorizontal_ = isHorizontal;
    isVertical_ = isVertical;
  }

  // `local` lies inside the clip rectangle (the hit test checks that first).
  bool hitsContent(Point local) const override;

 private:
  bool isHorizontal_ = true;
  bool isVertical_ = true;
};

}  // namespace pf
