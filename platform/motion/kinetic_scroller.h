#pragma once
// A touch scroller: content seen through a clipping window, dragged by the finger, gliding on with
// the release speed, springing back when taken past either end.
//
// Attaching puts a clipping window (a ScrollWindow: a Container with a clip rectangle) into the
// container where the content was, and moves the content into it. A press anywhere in the
// content's band (the window across each scrolling axis, the content's extent across the others)
// can drag it, gaps between items included. While the content moves (dragged, gliding, springing
// back, or caught by a finger), the window takes hits for its descendants, so taps never reach the
// content's children, until a glide or spring has slowed to a crawl that looks still
// (tapThroughSpeedPxPerMs); a press that becomes a drag also cancels that finger's tap.
#include <optional>

#include "platform/display/container.h"
#include "platform/motion/scroll_axis.h"
#include "platform/motion/velocity_tracker.h"

namespace pf {

class Runtime;
struct PointerEvent;

struct KineticScrollerOptions {
  bool isHorizontal = true;
  bool isVertical = true;
  // Finger travel along a scrolling axis before a press becomes a drag; below the router's tap slop.
  double dragThresholdPx = 8;
  // Share of the finger's movement the content follows once it is past an end.
  double overscrollFollow = 0.5;
  // Gliding or springing back slower than this (a pixel a frame at 60 frames a second), the content
  // looks still: taps reach its children again, and a press stops it where it is without being
  // spent on catching it. A glide's last second or so is that slow.
  double tapThroughSpeedPxPerMs = 0.06;
  ScrollPhysics physics;
};

class KineticScroller {
 public:
  // Input comes through the runtime's stage; timing and frames from the runtime, which must
  // outlive the scroller.
  explicit KineticScroller(Runtime& runtime, KineticScrollerOptions options = {});
  ~KineticScroller();  // detaches
  KineticScroller(const KineticScroller&) = delete;
  KineticScroller& operator=(const KineticScroller&) = delete;

  void setScrollsHorizontally(bool isOn);
  void setScrollsVertically(bool isOn);

  // Shows `content` through a window of the viewport's size whose corner sits at the content's own
  // position, offset by the viewport's origin (so for content at (0, 0) the window is `viewport`
  // in the container's coordinates). The content may scroll from where it is now (its left and
  // top end) until its right or bottom edge meets the window's. Content not yet in `container` is
  // added on top. Attaching again detaches first. Both are held weakly: if the content or the
  // window is destroyed the scroller goes quiet.
  void attach(const Ref<DisplayObject>& content, const Ref<Container>& container, Rect viewport);
  // Stops listening to input and frames, puts the content back into the container at the window's
  // place in the stacking order and where it is seen now, removes the window and forgets both.
  void detach();
  bool isAttached() const { return !window_.expired(); }

  // Dragged, gliding, springing back or steered to an end.
  bool isMoving() const { return phase_ == Phase::Dragging || phase_ == Phase::Moving; }

  // Immediate, without animation; any motion stops.
  void jumpToLeftEnd();
  void jumpToRightEnd();
  // Moves to the left end at a steady speed, in glideToLeftDurationMs of the distance.
  void glideToLeftEnd();
  // max(1 s, distance / 5 px per ms): never faster than 5 px/ms, never shorter than a second.
  static double glideToLeftDurationMs(double distancePx);

  // The clipping window while attached, or nullptr; transient. The scroller owns its settings.
  Container* window() const { return window_.lock().get(); }

 private:
  enum class Phase { Idle, Pressed, Dragging, Moving };
  enum class End { Left, Right };
  struct Range {
    double minX, maxX, minY, maxY;
  };

  void onPress(PointerEvent& ev);
  void onFingerMove(PointerEvent& ev);
  void onFingerUp(PointerEvent& ev);
  void onFrame();

  Range measureRange() const;
  Point contentPosition() const;
  void setContentPosition(Point p);
  // Past an end the content follows only part of the finger.
  double followWithResistance(double rawPx, double minPx, double maxPx) const;
  // The finger position that shows the content at `shownPx` (inverse of the above).
  double unfollow(double shownPx, double minPx, double maxPx) const;
  void jumpTo(End end);
  void releaseFreeMotion(Point speedPxPerMs);
  void advanceAxes(double nowMs);
  void startMotion();
  void stopMotion();
  // Forgets the finger that was driving, which can then no longer tap.
  void releaseFinger();
  void setTakesChildHits(bool isOn);
  void updateWindowAxes();

  Runtime& runtime_;
  KineticScrollerOptions options_;
  std::weak_ptr<DisplayObject> content_;
  std::weak_ptr<Container> window_;
  Point restPosition_;  // the content's position in the window at attach: its left and top end

  Phase phase_ = Phase::Idle;
  std::optional<int> fingerId_;
  bool isCatch_ = false;       // the press stopped a moving content
  bool isCrawlCatch_ = false;  // ... one that was crawling, so the press may still be a tap
  bool isCrawling_ = false;    // moving slower than options_.tapThroughSpeedPxPerMs: taps go through
  Point pressLocal_;           // finger at press, window coordinates
  Point dragAnchorLocal_;      // finger when the drag began
  Point dragStartPosition_;    // content when the drag began, as if past an end it followed fully
  Range dragRange_{};
  VelocityTracker velocity_;
  ScrollAxis axisX_, axisY_;
  Connections windowEvents_;  // while attached
  Connection frames_;         // while moving
};

}  // namespace pf
