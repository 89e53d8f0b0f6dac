#include "platform/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/runtime.h"

namespace pf {

double ease(Easing easing, double progress) {
  double t = std::clamp(progress, 0.0, 1.0);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::SineInOut:
      return (1 - std::cos(std::numbers::pi * t)) / 2;
  }
  return t;
}

std::shared_ptr<Tween> Tween::fromTo(Runtime& runtime, double fromValue, double toValue, Setter setter,
                                     TweenOptions options) {
  std::shared_ptr<Tween> tween(new Tween(runtime, fromValue, toValue, std::move(setter), options));
  tween->startMs_ = runtime.nowMs();
  tween->isRunning_ = true;
  // The subscription owns the tween while it runs, so callers may fire and forget.
  tween->frames_ = runtime.onExitFrame.subscribe(tween.get(), [keep = tween] { keep->step(); });
  return tween;
}

Tween::Tween(Runtime& runtime, double fromValue, double toValue, Setter setter, TweenOptions options)
    : runtime_(runtime),
      fromValue_(fromValue),
      toValue_(toValue),
      setter_(std::move(setter)),
      options_(options) {}

void Tween::stop() {
  if (!isRunning_) return;
  auto keep = shared_from_this();  // disconnecting may drop the last owner
  isRunning_ = false;
  frames_.disconnect();
}

void Tween::step() {
  if (isTargetGone_ && isTargetGone_()) {
    stop();
    return;
  }
  double elapsedMs = runtime_.nowMs() - startMs_;
  bool isDone = options_.durationMs <= 0 || elapsedMs >= options_.durationMs;
  double progress = isDone ? 1.0 : elapsedMs / options_.durationMs;
  // The last write is the exact target, not an eased value that rounds near it.
  double value = isDone ? toValue_ : fromValue_ + (toValue_ - fromValue_) * ease(options_.easing, progress);
  if (setter_) setter_(value);
  if (!isDone || !isRunning_) return;
  auto keep = shared_from_this();
  stop();
  onComplete.emit();
}

}  // namespace pf
