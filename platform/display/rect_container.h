#pragma once
// A plain invisible rectangle container: a container with a declared size. The declared area
// counts in its bounds, so an empty one holds space in a row, but it draws nothing and takes no
// hits of its own (only its children do). Position and size are whole pixels: the fractions given
// at creation are cut off.
#include "platform/display/container.h"

namespace pf {

struct RectContainerDef {
  double x = 0, y = 0;           // in the parent's coordinates
  double width = 0, height = 0;  // the declared size, not negative
};

class RectContainer : public Container {
 public:
  explicit RectContainer(const RectContainerDef& def);

  Rect contentBounds() const override { return {0, 0, width_, height_}; }

 private:
  double width_, height_;
};

}  // namespace pf
