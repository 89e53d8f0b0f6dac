#pragma once
// The root of the display tree and the router that turns pointer input into events.
#include <map>

#include "platform/display/container.h"

namespace pf {

class Stage;

// Delivers pointer input: a press goes to the hit target (then its ancestors); moves and the
// release go to the object that was pressed; a tap is a press and release on the same object with
// the finger moving at most `tapSlopPx`, delivered to the press target and then its ancestors.
class InputRouter {
 public:
  explicit InputRouter(Stage& stage) : stage_(stage) {}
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
    Ref<> target;
    Point start;
    bool isTapPossible = true;
  };
  void deliver(Signal<PointerEvent&> DisplayObject::*signal, const Ref<>& target, PointerEvent& ev);
  Stage& stage_;
  std::map<int, Press> pointers_;
};

class Stage : public Container {
 public:
  Stage(int width, int height);
  const char* typeName() const override { return "stage"; }

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void setSize(int width, int height);
  uint32_t backgroundColor = 0xFFFFFF;

  // Layers kept above the app's content, drawn after it and hit first: adverts under system
  // dialogs (alerts, permission questions). Created on first use.
  enum class OverlayLevel { Ads = 0, System = 1 };
  Container& overlay(OverlayLevel level);
  // Existing overlay layers, bottom first (for drawing and hit testing).
  std::vector<Ref<Container>> overlayLayers() const;

  // The topmost object that takes input under the stage point, or the stage itself.
  DisplayObject* hitTest(Point stagePoint);
  InputRouter& input() { return input_; }

  Signal<> onResize;

 protected:
  void childrenChanged() override;

 private:
  int width_, height_;
  InputRouter input_{*this};
  Ref<Container> overlays_[2];
};

// The deepest drawn object under the local point of `obj` (visible, input on, shape-exact), or
// nullptr. Children are tried top first.
DisplayObject* hitLeaf(DisplayObject& obj, Point local);

}  // namespace pf
