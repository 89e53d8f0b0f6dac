#pragma once
// The motion of one scroll axis once no finger holds it: a glide that friction slows, a spring back
// from past either end, or a steady move to a target. Positions are in pixels, times in
// milliseconds on the runtime's clock, speeds in pixels per millisecond. Each phase is a closed
// form of the time since it began, so the path does not depend on the frame rate.
namespace pf {

struct ScrollPhysics {
  // The glide's speed falls by a factor e in this time; a glide travels speed x this far in all.
  double glideTimeConstantMs = 325;
  // Time scale of the critically damped spring that pulls the content back inside its range.
  double springTimeConstantMs = 90;
  // Motion closer than this to its resting place ends there.
  double settleDistancePx = 0.5;
};

class ScrollAxis {
 public:
  explicit ScrollAxis(ScrollPhysics physics = {}) : physics_(physics) {}

  // Lets go at `positionPx` moving at `speedPxPerMs`, to come to rest within [minPx, maxPx].
  void release(double positionPx, double speedPxPerMs, double nowMs, double minPx, double maxPx);
  // Moves at a steady speed from `fromPx` to `toPx`, arriving `durationMs` after `nowMs`.
  void moveSteadily(double fromPx, double toPx, double nowMs, double durationMs);
  // Ends any motion where it is.
  void stop() { phase_ = Phase::Settled; }

  // The position at `nowMs` (not earlier than the previous call). Settles when the motion is over.
  double positionAt(double nowMs);
  bool isSettled() const { return phase_ == Phase::Settled; }
  // Whether the motion, as of the last positionAt, is slower than `speedPxPerMs` and stays so to
  // its end: a glide slowed below it, or a spring back in its tail, within that speed x its time
  // constant of the bound (not at the turn of a spring thrown outward, which starts back fast).
  bool isNearlyStill(double speedPxPerMs) const;

 private:
  enum class Phase { Settled, Glide, Spring, Steady };
  void startGlide(double positionPx, double speedPxPerMs, double atMs);
  // `outwardSign`: +1 when the content is past the max bound, -1 when past the min bound.
  void startSpring(double boundPx, double outwardSign, double overshootPx, double outwardSpeedPxPerMs,
                   double atMs);

  ScrollPhysics physics_;
  Phase phase_ = Phase::Settled;
  double minPx_ = 0, maxPx_ = 0;
  double originMs_ = 0, originPx_ = 0, speedPxPerMs_ = 0;
  // Spring: the bound it returns to, which side is outside (+1 above max, -1 below min) and the
  // initial distance past it.
  double boundPx_ = 0, outwardSign_ = 1, overshootPx_ = 0;
  // Steady: target and duration.
  double targetPx_ = 0, durationMs_ = 0;
  double lastPx_ = 0;
  double lastSpeedPxPerMs_ = 0;  // at the last positionAt; a spring's is outward
};

}  // namespace pf
