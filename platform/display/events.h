#pragma once
// Input events delivered through the display tree.
#include "platform/display/geometry.h"

namespace pf {

class DisplayObject;

// A finger (or the mouse) pressing, moving or lifting. Delivered first to the target, then to each
// ancestor up to the stage, unless a handler stops the propagation.
struct PointerEvent {
  int pointerId = 0;
  Point stagePoint;
  double timeMs = 0;                       // the runtime clock at the event
  DisplayObject* target = nullptr;         // the object that was hit (or pressed, for move and up)
  DisplayObject* currentTarget = nullptr;  // the object whose handler runs now
  bool isPropagationStopped = false;

  void stopPropagation() { isPropagationStopped = true; }
};

}  // namespace pf
