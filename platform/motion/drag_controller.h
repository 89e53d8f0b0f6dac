#pragma once
// Dragging: a display object follows one finger, keeping the offset it had when the drag began (so
// it never jumps), within a rectangle of allowed positions in its parent's coordinates.
#include <memory>
#include <optional>

#include "platform/display/display_object.h"

namespace pf {

class Runtime;

class DragController {
 public:
  // Follows fingers through the runtime's stage, which must outlive the controller.
  explicit DragController(Runtime& runtime);
  DragController(const DragController&) = delete;
  DragController& operator=(const DragController&) = delete;

  // Starts `object` (held weakly) following finger `pointerId`, now at `stagePoint`. Each move
  // places it at its start position plus the finger's travel, clamped into `allowedPositions` (the
  // range of x and y in the parent's coordinates). A drag already running is stopped first.
  void start(const Ref<DisplayObject>& object, int pointerId, Point stagePoint, Rect allowedPositions);
  // The same, from the press that starts it.
  void start(const Ref<DisplayObject>& object, const PointerEvent& press, Rect allowedPositions);
  // Ends the drag; the object stays where it is. Also happens when the finger lifts.
  void stop();
  bool isDragging() const { return pointerId_.has_value(); }

 private:
  void onMove(PointerEvent& ev);
  void onUp(PointerEvent& ev);
  Point toParent(const DisplayObject& object, Point stagePoint) const;

  Runtime& runtime_;
  std::weak_ptr<DisplayObject> object_;
  std::optional<int> pointerId_;
  Point grabParent_;  // the finger at the start, parent coordinates
  Point startPosition_;
  Rect allowed_;
  Connections fingerEvents_;  // on the stage, while dragging
};

}  // namespace pf
