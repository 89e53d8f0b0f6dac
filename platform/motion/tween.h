#pragma once
// Tweens: one numeric property moved to a target over a duration, on the runtime's clock.
//
//   auto slide = Tween::to(runtime, bar, &DisplayObject::y, &DisplayObject::setY, 0.8 * H, {600});
//   slideDone_ = slide->onComplete.subscribe(this, &Composer::onSlideDone);
//
// A running tween keeps itself alive, so the returned handle may be dropped; keep it to stop the
// tween early. Tweens advance once per frame, after the clips, so subscribing to onComplete right
// after starting never misses it. Any number may run at once; two on one property both write it, so
// stop the old one before starting its replacement.
#include <cassert>
#include <functional>
#include <memory>

#include "platform/display/signal.h"

namespace pf {

class Runtime;

enum class Easing { Linear, SineInOut };

// Maps progress 0..1 to eased progress 0..1.
double ease(Easing easing, double progress);

struct TweenOptions {
  double durationMs = 0;  // 0 writes the target on the next frame
  Easing easing = Easing::SineInOut;
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Setter = std::function<void(double)>;

  // Drives `setter` from `fromValue` to `toValue`; the setter must stay callable while the tween runs.
  static std::shared_ptr<Tween> fromTo(Runtime& runtime, double fromValue, double toValue, Setter setter,
                                       TweenOptions options);

  // Drives a property of `object`, held weakly, from its current value (read with `getter`) to
  // `toValue`. When the object is destroyed first, the tween ends without completing.
  template <class T, class Getter, class PropertySetter>
  static std::shared_ptr<Tween> to(Runtime& runtime, const std::shared_ptr<T>& object, Getter getter,
                                   PropertySetter setter, double toValue, TweenOptions options) {
    assert(object);
    std::weak_ptr<T> weak = object;
    auto write = [weak, setter](double v) {
      if (auto o = weak.lock()) ((*o).*setter)(v);
    };
    auto tween = fromTo(runtime, ((*object).*getter)(), toValue, std::move(write), options);
    tween->isTargetGone_ = [weak] { return weak.expired(); };
    return tween;
  }

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Ends the tween where it is; onComplete is not emitted.
  void stop();
  bool isRunning() const { return isRunning_; }

  // Emitted once, after the target value has been written.
  Signal<> onComplete;

 private:
  Tween(Runtime& runtime, double fromValue, double toValue, Setter setter, TweenOptions options);
  void step();

  Runtime& runtime_;
  double fromValue_, toValue_;
  Setter setter_;
  std::function<bool()> isTargetGone_;
  TweenOptions options_;
  double startMs_ = 0;
  bool isRunning_ = false;
  Connection frames_;  // while running; its handler owns the tween
};

}  // namespace pf
