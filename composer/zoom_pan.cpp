/*
 * Scales and moves zoomall in answer to pinches, double taps and drags. zoomSettings has to run
 * first, while zoomall is at its fitted scale, because the later steps compare with scalex and
 * measure by ownBounds_. The first pinch or double tap adds the press listener, and from then on a
 * press can start a drag within the limits that also hold for a pinch.
 */
#include "composer/zoom_pan.h"

#include <algorithm>

#include "platform/motion/pinch_recognizer.h"
#include "platform/motion/tap_recognizer.h"

namespace app {

ZoomPan::ZoomPan(const ComposerContext& context) : ctx_(context), drag_(context.runtime) {}

// Defaulted here, where the recogniser types are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
ZoomPan::~ZoomPan() = default;

void ZoomPan::zoomSettings(std::function<void()> onSingleTap) {
  if (!ctx_.zoomall) return;
  scalex = ctx_.zoomall->scaleX();
  ownBounds_ = ctx_.zoomall->bounds(ctx_.zoomall.get());
  onSingleTap_ = std::move(onSingleTap);
  doubleTap_ = std::make_unique<pf::TapRecognizer>(ctx_.runtime, ctx_.zoomall,
                                                   pf::TapRecognizerOptions{.tapsRequired = 2});
  gestures_ += doubleTap_->onRecognized.subscribe(this, [this](const pf::TapGesture&) { onDoubleTap(); });
  singleTap = std::make_unique<pf::TapRecognizer>(ctx_.runtime, ctx_.zoomall,
                                                  pf::TapRecognizerOptions{.tapsRequired = 1});
  gestures_ += singleTap->onRecognized.subscribe(this, [this](const pf::TapGesture&) {
    if (onSingleTap_) onSingleTap_();
  });
  zoom = std::make_unique<pf::PinchRecognizer>(ctx_.runtime, ctx_.zoomall);
  gestures_ += zoom->onBegan.subscribe(this, [this](const pf::PinchReport& r) { onGesture(r); });
  gestures_ += zoom->onChanged.subscribe(this, [this](const pf::PinchReport& r) { onGesture(r); });
}

void ZoomPan::registerBeginPan() {
  // Every pinch report and double tap registers it; the first one does.
  if (panPress_.isConnected()) return;
  panPress_ = ctx_.zoomall->onPointerDown.subscribe(this, [this](pf::PointerEvent& ev) { beginPan(ev); });
}

void ZoomPan::onGesture(const pf::PinchReport& report) {
  pf::DisplayObject& dish = *ctx_.zoomall;
  registerBeginPan();
  // The pinch sets the position itself, so a drag still running would compete with it.
  drag_.stop();
  pf::Point p = ctx_._clip->globalToLocal(report.stagePoint);
  const double c = dish.scaleX();
  // The new scale is max(scalex, min(c f, 3)); written directly so that pinching back lands on
  // scalex exactly.
  const double scale = std::max(scalex, std::min(c * report.scaleFactor, kMaxZoomScale));
  // The ratio really applied, after clamping, keeps the point under the fingers in place. With
  // scalex 1, c = 2 and a factor of 2, scale is 3 and s is 1.5; for p.x = 200, x goes from -100 to
  // 200 - 300 * 1.5 = -250.
  const double s = scale / c;
  dish.setScale(scale);
  dish.setPosition(p.x - (p.x - dish.x()) * s, p.y - (p.y - dish.y()) * s);
  keepScreenCovered();
}

pf::Rect ZoomPan::dishExtent() const {
  const pf::DisplayObject& dish = *ctx_.zoomall;
  return pf::Matrix::fromTransform(0, 0, dish.scaleX(), dish.scaleY(), dish.rotation()).apply(ownBounds_);
}

void ZoomPan::keepScreenCovered() const {
  pf::DisplayObject& dish = *ctx_.zoomall;
  const pf::Rect extent = dishExtent();
  const double width = extent.width, height = extent.height;
  if (dish.x() > 0) dish.setX(0);
  if (dish.y() > 0) dish.setY(0);
  // With W = 600 and a width of 900, x ends between -300 and 0.
  if (dish.x() < ctx_.W() - width) dish.setX(ctx_.W() - width);
  if (dish.y() < ctx_.H() - height) dish.setY(ctx_.H() - height);
}

void ZoomPan::onDoubleTap() {
  pf::DisplayObject& dish = *ctx_.zoomall;
  registerBeginPan();
  // The opening fit again: its scale, found when zoomall held the dish's own picture alone.
  dish.setScale(scalex);
  // Measured after setScale, so the width is the fitted one: a dish 200 wider than the screen gets
  // x = -100.
  dish.setX((ctx_.W() - dishExtent().width) / 2);
  dish.setY(0);
}

void ZoomPan::beginPan(pf::PointerEvent& press) {
  // A second finger's press finds the release already watched.
  if (!panRelease_.isConnected())
    panRelease_ = ctx_._clip->onPointerUp.subscribe(this, [this](pf::PointerEvent&) { endPan(); });
  doPan(press);
}

void ZoomPan::doPan(pf::PointerEvent& press) {
  pf::DisplayObject& dish = *ctx_.zoomall;
  // Exact comparison works because onGesture and onDoubleTap both set scalex itself; a fitted dish
  // is not dragged.
  if (dish.scaleX() == scalex) return;
  const pf::Rect extent = dishExtent();
  const double width = extent.width, height = extent.height;
  drag_.start(ctx_.zoomall, press,
              pf::Rect{ctx_.W() - width, ctx_.H() - height, width - ctx_.W(), height - ctx_.H()});
}

void ZoomPan::endPan() {
  drag_.stop();
  panRelease_.disconnect();
}

}  // namespace app
