/*
 * Grows a tapped object and shrinks it back with one tween per bounce, writing its scale and
 * position on the way. bounce() notes where the object rests, and restore() puts those values
 * back, whether the tween completes, a new tap interrupts it or stopAll() is called. Objects are
 * held weakly, so one that goes away in mid-bounce is skipped.
 */
#include "feedback/press_bounce.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/container.h"
#include "platform/motion/tween.h"

namespace app {

PressBounces::PressBounces(pf::Runtime& runtime, bool isEnabled) : runtime_(runtime), isEnabled_(isEnabled) {}

PressBounces::~PressBounces() {
  stopAll();
}

void PressBounces::attach(const pf::Ref<>& object) {
  if (!isEnabled_ || !object) return;
  // A strong reference here would sit in the object's own tap handler and keep the object alive
  // for ever.
  std::weak_ptr<pf::DisplayObject> weak = object;
  taps_ += object->onTap.subscribe(this, [this, weak](pf::PointerEvent&) {
    if (auto o = weak.lock()) bounce(o);
  });
}

void PressBounces::restore(Bounce& b) {
  if (b.isOver) return;
  // Marked over before the tween stops, so a further call returns at once and cannot write old
  // values over a later layout.
  b.isOver = true;
  if (b.tween) b.tween->stop();
  if (auto o = b.object.lock()) {
    o->setScaleX(b.scaleX);
    o->setScaleY(b.scaleY);
    o->setPosition(b.x, b.y);
  }
}

void PressBounces::stopAll() {
  for (auto& b : bounces_) restore(*b);
  bounces_.clear();
}

int PressBounces::runningCount() const {
  return static_cast<int>(
      std::count_if(bounces_.begin(), bounces_.end(), [](auto& b) { return !b->isOver; }));
}

void PressBounces::bounce(const pf::Ref<>& object) {
  if (!isEnabled_ || !object) return;
  // A tap during a bounce starts it again from where the first began.
  for (auto& b : bounces_)
    if (b->object.lock() == object) restore(*b);
  // Over ones go now; a tween is never dropped from inside its own completion.
  std::erase_if(bounces_, [](auto& b) { return b->isOver && (!b->tween || !b->tween->isRunning()); });

  // Read after the restore above, so a second tap notes the resting values and not those of a
  // half-grown object.
  auto b = std::make_unique<Bounce>(Bounce{.object = object,
                                           .x = object->x(),
                                           .y = object->y(),
                                           .scaleX = object->scaleX(),
                                           .scaleY = object->scaleY()});
  // Measured in the parent's space, the space of x and y. Without a parent the empty rectangle
  // makes the object's own position the middle.
  const pf::Rect area =
      object->parent() ? object->bounds(object->parent()) : pf::Rect{object->x(), object->y(), 0, 0};
  const pf::Point middle = area.center();
  // Stays valid when the vector grows, since that moves the owning pointers and not the Bounce.
  Bounce* raw = b.get();
  b->tween = pf::Tween::fromTo(runtime_, 0, 1,
                               [raw, middle](double progress) {
                                 auto o = raw->object.lock();
                                 if (!o || raw->isOver) return;
                                 // Half a sine wave: k is 1 at progress 0, 1.08 at 0.5 and back to
                                 // about 1 at the end.
                                 const double k = 1 + kBounceGrowth * std::sin(std::numbers::pi * progress);
                                 o->setScaleX(raw->scaleX * k);
                                 o->setScaleY(raw->scaleY * k);
                                 // Keeps the middle still: with the middle at 100 and x at 60, k =
                                 // 1.08 gives 100 - 40 * 1.08 = 56.8.
                                 o->setPosition(middle.x + (raw->x - middle.x) * k,
                                                middle.y + (raw->y - middle.y) * k);
                               },
                               {kBounceMs, pf::Easing::Linear});
  // The sine of pi is not exactly 0 in floating point, so the noted values are written back at the
  // end.
  b->ended = b->tween->onComplete.subscribe(this, [raw] { restore(*raw); });
  bounces_.push_back(std::move(b));
}

}  // namespace app
