#pragma once
// Zoom and pan of the dish picture `zoomall`: the fitted scale `scalex`, the double-tap, single-tap
// and pinch recognisers on it, pinch zoom about the fingers' centre between `scalex` and 3, the
// dish kept covering the screen, dragging while zoomed, and the double tap that fits it again.
#include <functional>
#include <memory>

#include "composer/composer_context.h"
#include "platform/motion/drag_controller.h"

namespace pf {
class PinchRecognizer;
class TapRecognizer;
struct PinchReport;
struct PointerEvent;
}  // namespace pf

namespace app {

// The largest scale a pinch reaches, absolute (not a multiple of the fitted scale).
inline constexpr double kMaxZoomScale = 3;

class ZoomPan {
 public:
  // `context` must outlive this object.
  explicit ZoomPan(const ComposerContext& context);
  ~ZoomPan();
  ZoomPan(const ZoomPan&) = delete;
  ZoomPan& operator=(const ZoomPan&) = delete;

  // Records scalex (the scale of zoomall now) and makes the three recognisers; `onSingleTap`
  // runs on every single tap the single-tap recogniser lets through.
  void zoomSettings(std::function<void()> onSingleTap);

  // A pinch report: factor f since the previous report, about the fingers' centre.
  void onGesture(const pf::PinchReport& report);
  void onDoubleTap();
  // Touch-down on zoomall once a pinch or a double tap has happened; touch-up on the package display.
  void beginPan(pf::PointerEvent& press);
  void doPan(pf::PointerEvent& press);
  void endPan();

  double fittedScale() const { return scalex; }
  // The single-tap recogniser (the top bar switches it off and on); null before zoomSettings.
  pf::TapRecognizer* singleTapRecognizer() const { return singleTap.get(); }
  bool isDragging() const { return drag_.isDragging(); }

 private:
  void registerBeginPan();
  // Moves zoomall back so that it covers the screen: x then y towards 0, then towards the far edge.
  void keepScreenCovered() const;
  // The width and height of the dish's own picture in the package display's coordinates, at its
  // scale now: what zoomall held when it was fitted, so that an ingredient falling in from above
  // (or stacked above the dish) never counts as dish. Every bound on zoom and pan uses it.
  pf::Rect dishExtent() const;

  const ComposerContext& ctx_;
  double scalex = 1;
  pf::Rect ownBounds_;  // zoomall's content when it was fitted, in its own coordinates
  std::unique_ptr<pf::TapRecognizer> doubleTap_;
  std::unique_ptr<pf::TapRecognizer> singleTap;
  std::unique_ptr<pf::PinchRecognizer> zoom;
  std::function<void()> onSingleTap_;
  pf::DragController drag_;
  pf::Connections gestures_;   // the recognisers'
  pf::Connection panPress_;    // on zoomall, once zoomed or fitted again
  pf::Connection panRelease_;  // on the package display, while a press pans
};

}  // namespace app
