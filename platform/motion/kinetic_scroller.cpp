/*
 * Scrolls content by wrapping it in a clipping window and moving its position inside. Attaching
 * builds the window and listens to its pointer events; a press waits in Pressed until the finger
 * travels far enough to become Dragging, and a release starts Moving, where each frame reads one
 * physics axis per direction until both settle. Positions run opposite to scrolling: the left and
 * top ends are the largest x and y, the right and bottom ends the smallest. The window's children
 * take no hits during a drag or fast motion, so whatever ends one must turn them back on.
 */
#include "platform/motion/kinetic_scroller.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/motion/scroll_window.h"
#include "platform/runtime/runtime.h"

namespace pf {

KineticScroller::KineticScroller(Runtime& runtime, KineticScrollerOptions options)
    : runtime_(runtime), options_(options), axisX_(options.physics), axisY_(options.physics) {}

// Puts the content back and drops the subscriptions, whose callbacks capture this object.
KineticScroller::~KineticScroller() {
  detach();
}

void KineticScroller::setScrollsHorizontally(bool isOn) {
  options_.isHorizontal = isOn;
  updateWindowAxes();
}

void KineticScroller::setScrollsVertically(bool isOn) {
  options_.isVertical = isOn;
  updateWindowAxes();
}

// Without an attached window only the options change; attach() hands them to the window it makes.
void KineticScroller::updateWindowAxes() {
  if (auto window = std::dynamic_pointer_cast<ScrollWindow>(window_.lock()))
    window->setScrollAxes(options_.isHorizontal, options_.isVertical);
}

// Travels at 5 px per ms but takes at least a second: 2000 px would need 400 ms and gets 1000,
// while 10000 px gets 2000.
double KineticScroller::glideToLeftDurationMs(double distancePx) {
  constexpr double kMinDurationMs = 1000;
  constexpr double kTopSpeedPxPerMs = 5;
  return std::max(kMinDurationMs, std::abs(distancePx) / kTopSpeedPxPerMs);
}

// The viewport is relative to the content's position. Content at x 10 with viewport x 5 puts the
// window at 15 and the content at -5 inside it, so it still appears at 10.
void KineticScroller::attach(const Ref<DisplayObject>& content, const Ref<Container>& container,
                             Rect viewport) {
  assert(content && container && content.get() != container.get());
  detach();
  if (content->parent() != container.get()) container->addChild(content);
  // Read before the content moves into the window, so that the window takes over its place in the
  // stacking order.
  int index = container->childIndex(content.get());

  auto window = std::make_shared<ScrollWindow>();
  window->setName("scrollWindow");
  window->setScrollAxes(options_.isHorizontal, options_.isVertical);
  window->setPosition(content->x() + viewport.x, content->y() + viewport.y);
  window->setClipRect(Rect{0, 0, viewport.width, viewport.height});
  container->addChildAt(window, index);
  window->addChild(content);
  restPosition_ = {-viewport.x, -viewport.y};
  content->setPosition(restPosition_.x, restPosition_.y);

  windowEvents_ += window->onPointerDown.subscribe(this, [this](PointerEvent& ev) { onPress(ev); });
  windowEvents_ += window->onPointerMove.subscribe(this, [this](PointerEvent& ev) { onFingerMove(ev); });
  windowEvents_ += window->onPointerUp.subscribe(this, [this](PointerEvent& ev) { onFingerUp(ev); });

  content_ = content;
  window_ = window;
}

// Also runs with nothing attached, from attach() and the destructor. Content that has since been
// given another parent is left where it is.
void KineticScroller::detach() {
  releaseFinger();
  stopMotion();
  auto window = window_.lock();
  auto content = content_.lock();
  windowEvents_.disconnectAll();
  if (window) {
    if (content && content->parent() == window.get()) {
      // Back where the window was, in stacking order and on screen.
      Point seen{window->x() + content->x(), window->y() + content->y()};
      if (Container* home = window->parent()) {
        home->addChildAt(content, home->childIndex(window.get()));
        content->setPosition(seen.x, seen.y);
      } else {
        window->removeChild(content.get());
      }
    }
    window->removeFromParent();
  }
  content_.reset();
  window_.reset();
}

void KineticScroller::jumpToLeftEnd() {
  jumpTo(End::Left);
}
void KineticScroller::jumpToRightEnd() {
  jumpTo(End::Right);
}

// With a range of -500 to 0, the left end is x = 0 and the right end x = -500. The vertical scroll
// is kept, only brought within its range.
void KineticScroller::jumpTo(End end) {
  if (!isAttached()) return;
  releaseFinger();
  stopMotion();
  Range range = measureRange();
  Point p = contentPosition();
  p.x = end == End::Left ? range.maxX : range.minX;
  p.y = std::clamp(p.y, range.minY, range.maxY);
  setContentPosition(p);
  setTakesChildHits(true);
}

void KineticScroller::glideToLeftEnd() {
  if (!isAttached()) return;
  releaseFinger();
  stopMotion();
  Range range = measureRange();
  Point p = contentPosition();
  double distancePx = std::abs(range.maxX - p.x);
  // Already there: no motion starts, so no frame would come to turn the children's hits back on.
  if (distancePx == 0) {
    setTakesChildHits(true);
    return;
  }
  axisX_.moveSteadily(p.x, range.maxX, runtime_.nowMs(), glideToLeftDurationMs(distancePx));
  startMotion();
}

void KineticScroller::onPress(PointerEvent& ev) {
  InputRouter& input = runtime_.stage().input();
  // One finger drives; a finger whose release never reached us no longer counts.
  if (fingerId_ && *fingerId_ != ev.pointerId && input.isDown(*fingerId_)) return;
  auto window = window_.lock();
  if (!window) return;
  fingerId_ = ev.pointerId;
  // Both flags are read before stopMotion(), which resets the phase and the crawl they depend on.
  isCrawlCatch_ = phase_ == Phase::Moving && isCrawling_;
  isCatch_ = phase_ == Phase::Moving || phase_ == Phase::Dragging;
  if (isCatch_) {
    stopMotion();
    if (!isCrawlCatch_) {
      // Catching moving content stops it; the press only holds it and can never be a tap.
      setTakesChildHits(false);
      input.cancelTap(ev.pointerId);
    }
  }
  phase_ = Phase::Pressed;
  pressLocal_ = window->globalToLocal(ev.stagePoint);
}

// Travel counts only along the directions that scroll, so a sideways slide over a vertical list
// stays a press and can still be a tap.
void KineticScroller::onFingerMove(PointerEvent& ev) {
  if (!fingerId_ || ev.pointerId != *fingerId_) return;
  auto window = window_.lock();
  if (!window || !content_.lock()) return;
  Point local = window->globalToLocal(ev.stagePoint);
  double nowMs = runtime_.nowMs();

  if (phase_ == Phase::Pressed) {
    double dx = options_.isHorizontal ? local.x - pressLocal_.x : 0;
    double dy = options_.isVertical ? local.y - pressLocal_.y : 0;
    if (std::hypot(dx, dy) <= options_.dragThresholdPx) return;
    // From here the content follows the finger; anchoring at this point keeps it from jumping by
    // the threshold.
    phase_ = Phase::Dragging;
    runtime_.stage().input().cancelTap(ev.pointerId);
    setTakesChildHits(false);
    dragRange_ = measureRange();
    Point p = contentPosition();
    // Content caught past an end is shown with resistance already applied. Undoing it gives the
    // raw position that the finger's travel is added to, so the first move doesn't apply it twice.
    dragStartPosition_ = {unfollow(p.x, dragRange_.minX, dragRange_.maxX),
                          unfollow(p.y, dragRange_.minY, dragRange_.maxY)};
    dragAnchorLocal_ = local;
    velocity_.reset();
    velocity_.addSample(nowMs, p);
    return;
  }
  if (phase_ != Phase::Dragging) return;

  Point p = contentPosition();
  if (options_.isHorizontal) {
    double raw = dragStartPosition_.x + (local.x - dragAnchorLocal_.x);
    p.x = followWithResistance(raw, dragRange_.minX, dragRange_.maxX);
  }
  if (options_.isVertical) {
    double raw = dragStartPosition_.y + (local.y - dragAnchorLocal_.y);
    p.y = followWithResistance(raw, dragRange_.minY, dragRange_.maxY);
  }
  setContentPosition(p);
  velocity_.addSample(nowMs, p);
}

void KineticScroller::onFingerUp(PointerEvent& ev) {
  if (!fingerId_ || ev.pointerId != *fingerId_) return;
  fingerId_.reset();
  // Copied because releaseFreeMotion() changes the phase, and the check after it needs the new
  // one.
  Phase phase = phase_;
  bool wasCatch = isCatch_;
  isCatch_ = false;
  if (phase == Phase::Dragging) {
    double nowMs = runtime_.nowMs();
    velocity_.addSample(nowMs, contentPosition());
    releaseFreeMotion(velocity_.velocityPxPerMs(nowMs));
  } else if (phase == Phase::Pressed && wasCatch) {
    // Let go of caught content: it rests where it is, or springs back if it was past an end.
    releaseFreeMotion({0, 0});
    if (isCrawlCatch_ && phase_ == Phase::Moving) {
      // The few pixels it springs back are a crawl too: the finger's tap still lands.
      isCrawling_ = true;
      setTakesChildHits(true);
    }
  } else if (phase == Phase::Pressed) {
    phase_ = Phase::Idle;
  }
  isCrawlCatch_ = false;
}

// Measures the range afresh, as the content may have changed size since the drag began. Zero speed
// is valid and serves for letting go of caught content.
void KineticScroller::releaseFreeMotion(Point speedPxPerMs) {
  if (!isAttached()) return;
  Range range = measureRange();
  Point p = contentPosition();
  double nowMs = runtime_.nowMs();
  if (options_.isHorizontal) {
    axisX_.release(p.x, speedPxPerMs.x, nowMs, range.minX, range.maxX);
  } else {
    axisX_.stop();
  }
  if (options_.isVertical) {
    axisY_.release(p.y, speedPxPerMs.y, nowMs, range.minY, range.maxY);
  } else {
    axisY_.stop();
  }
  // Advancing at once lets a release with nothing left to move go straight to Idle instead of
  // waiting for a frame.
  advanceAxes(nowMs);
  if (axisX_.isSettled() && axisY_.isSettled()) {
    phase_ = Phase::Idle;
    setTakesChildHits(true);
  } else {
    startMotion();
  }
}

// The axes must be given their motion first; the next frame ends the motion if both are settled.
void KineticScroller::startMotion() {
  phase_ = Phase::Moving;
  isCrawling_ = false;
  setTakesChildHits(false);
  // Also called from a frame of the motion it continues.
  if (!frames_.isConnected()) frames_ = runtime_.onExitFrame.subscribe(this, [this] { onFrame(); });
}

// Leaves the children's hits as they are, since a catch keeps them off while a jump or a finished
// motion turns them on.
void KineticScroller::stopMotion() {
  axisX_.stop();
  axisY_.stop();
  frames_.disconnect();
  phase_ = Phase::Idle;
  isCrawling_ = false;
}

// Cancels the tap of a finger still down; its later moves and release are then ignored, as no
// finger is set.
void KineticScroller::releaseFinger() {
  if (fingerId_) runtime_.stage().input().cancelTap(*fingerId_);
  fingerId_.reset();
  isCatch_ = false;
  isCrawlCatch_ = false;
}

void KineticScroller::onFrame() {
  if (!content_.lock() || !window_.lock()) {
    stopMotion();
    return;
  }
  advanceAxes(runtime_.nowMs());
  if (axisX_.isSettled() && axisY_.isSettled()) {
    stopMotion();
    setTakesChildHits(true);
    return;
  }
  const double crawl = options_.tapThroughSpeedPxPerMs;
  // Both axes must be slow. From then on children take hits although the content still moves, and
  // a press no longer cancels its tap.
  if (!isCrawling_ && axisX_.isNearlyStill(crawl) && axisY_.isNearlyStill(crawl)) {
    isCrawling_ = true;
    setTakesChildHits(true);
  }
}

void KineticScroller::advanceAxes(double nowMs) {
  Point p = contentPosition();
  if (!axisX_.isSettled()) p.x = axisX_.positionAt(nowMs);
  if (!axisY_.isSettled()) p.y = axisY_.positionAt(nowMs);
  setContentPosition(p);
}

// An 800 px wide content in a 300 px window, resting at 0, ranges from -500 to 0. One 200 px wide
// would give 100, which the minimum holds at 0, so it can't scroll.
KineticScroller::Range KineticScroller::measureRange() const {
  Range range{
      .minX = restPosition_.x, .maxX = restPosition_.x, .minY = restPosition_.y, .maxY = restPosition_.y};
  auto window = window_.lock();
  auto content = content_.lock();
  if (!window || !content || !window->clipRect()) return range;
  Rect bounds = content->bounds(window.get());
  // Scrolled to -200, the 800 px content has its right edge at 600, and 600 + 200 is again 800.
  if (bounds.isEmpty()) return range;
  // Where the content's right and bottom edges are relative to its origin, whatever it scrolled.
  double rightOffset = bounds.right() - content->x();
  double bottomOffset = bounds.bottom() - content->y();
  range.minX = std::min(restPosition_.x, window->clipRect()->width - rightOffset);
  range.minY = std::min(restPosition_.y, window->clipRect()->height - bottomOffset);
  return range;
}

Point KineticScroller::contentPosition() const {
  auto content = content_.lock();
  return content ? Point{content->x(), content->y()} : Point{};
}

void KineticScroller::setContentPosition(Point p) {
  if (auto content = content_.lock()) content->setPosition(p.x, p.y);
}

// With a follow of 0.5 and a maximum of 0, a finger at 40 shows the content at 20. Within the
// range the position is unchanged.
double KineticScroller::followWithResistance(double rawPx, double minPx, double maxPx) const {
  double follow = options_.overscrollFollow;
  if (rawPx > maxPx) return maxPx + (rawPx - maxPx) * follow;
  if (rawPx < minPx) return minPx - (minPx - rawPx) * follow;
  return rawPx;
}

// Inverse of followWithResistance(): 20 shown past a maximum of 0 at a follow of 0.5 gives back
// 40. A follow of 0 has no inverse and would divide by zero, so the position is clamped instead.
double KineticScroller::unfollow(double shownPx, double minPx, double maxPx) const {
  double follow = options_.overscrollFollow;
  if (follow <= 0) return std::clamp(shownPx, minPx, maxPx);
  if (shownPx > maxPx) return maxPx + (shownPx - maxPx) / follow;
  if (shownPx < minPx) return minPx - (minPx - shownPx) / follow;
  return shownPx;
}

void KineticScroller::setTakesChildHits(bool isOn) {
  if (auto window = window_.lock()) window->setMouseChildren(isOn);
}

}  // namespace pf
