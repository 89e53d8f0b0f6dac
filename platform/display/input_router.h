#pragma once
// Turns pointer input (fingers, the mouse) into pointer events on the display tree.
#include <map>
#include <memory>

#include "platform/display/display_object.h"

namespace pf {

class Stage;

// A press goes to the hit target (then its ancestors); moves and the release go to the object that
// was pressed; a tap is a press and release on the same object with the finger moving at most
// `tapSlopPx`, delivered to the press target and then its ancestors. The router does not keep a
// pressed object alive: once it is destroyed, its finger's later events go nowhere. Handlers may
// change the tree while an event is delivered: the ancestors it was sent to when it started are
// kept alive until it has been delivered.
class InputRouter {
 public:
  // `stage` owns the router.
  explicit InputRouter(Stage& stage) : stage_(stage) {}
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  void pointerDown(int pointerId, Point stagePoint, double timeMs);
  void pointerMove(int pointerId, Point stagePoint, double timeMs);
  void pointerUp(int pointerId, Point stagePoint, double timeMs);
  // The finger's press can no longer become a tap (e.g. a scroller took it as a drag).
  void cancelTap(int pointerId);
  bool isDown(int pointerId) const { return pointers_.count(pointerId) != 0; }
  int pointersDown() const { return static_cast<int>(pointers_.size()); }
  double tapSlopPx = 16;

 private:
  struct Press {
    std::weak_ptr<DisplayObject> target{};
    bool isStageTarget = false;  // the stage need not be shared-owned
    Point start;
    bool isTapPossible = true;
  };
  // The pressed object, or nullptr once it has been destroyed.
  Ref<> pressTarget(const Press& press) const;
  void deliver(Signal<PointerEvent&> DisplayObject::*signal, const Ref<>& target, PointerEvent& ev);
  Stage& stage_;
  std::map<int, Press> pointers_;
};

}  // namespace pf
