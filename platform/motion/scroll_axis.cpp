/*
 * Computes where one scroll axis is at a given time, from the start values of its current phase
 * rather than by adding up frame steps. Starting a motion only stores those values; positionAt
 * evaluates them, switches phase when a bound is crossed, and records the position and speed that
 * isNearlyStill judges. So positionAt has to run after a start before that answer describes the
 * new motion.
 */
#include "platform/motion/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace pf {

void ScrollAxis::release(double positionPx, double speedPxPerMs, double nowMs, double minPx, double maxPx) {
  // An inverted range collapses onto its max, so 20..0 becomes 0..0; the clamp in positionAt needs
  // min no greater than max.
  minPx_ = std::min(minPx, maxPx);
  maxPx_ = maxPx;
  lastPx_ = positionPx;
  if (positionPx > maxPx_) {
    startSpring(maxPx_, +1, positionPx - maxPx_, speedPxPerMs, nowMs);
  } else if (positionPx < minPx_) {
    // Below the min bound outward means decreasing position, so the speed changes sign to count as
    // positive when outward.
    startSpring(minPx_, -1, minPx_ - positionPx, -speedPxPerMs, nowMs);
  } else {
    startGlide(positionPx, speedPxPerMs, nowMs);
  }
}

// The bounds given to release play no part here, so the caller must choose a target inside the
// range.
void ScrollAxis::moveSteadily(double fromPx, double toPx, double nowMs, double durationMs) {
  phase_ = Phase::Steady;
  originPx_ = fromPx;
  targetPx_ = toPx;
  originMs_ = nowMs;
  durationMs_ = durationMs;
  lastPx_ = fromPx;
}

void ScrollAxis::startGlide(double positionPx, double speedPxPerMs, double atMs) {
  phase_ = Phase::Glide;
  originPx_ = positionPx;
  speedPxPerMs_ = speedPxPerMs;
  originMs_ = atMs;
}

void ScrollAxis::startSpring(double boundPx, double outwardSign, double overshootPx,
                             double outwardSpeedPxPerMs, double atMs) {
  phase_ = Phase::Spring;
  boundPx_ = boundPx;
  outwardSign_ = outwardSign;
  overshootPx_ = overshootPx;
  speedPxPerMs_ = outwardSpeedPxPerMs;
  originMs_ = atMs;
}

double ScrollAxis::positionAt(double nowMs) {
  // A phase can hand over to another (a glide past an end becomes a spring, a spring thrown back
  // inside becomes a glide) at an exact moment before `nowMs`; evaluate again from that moment.
  for (int handovers = 0; handovers < 8; ++handovers) {
    switch (phase_) {
      case Phase::Settled:
        return lastPx_;

      case Phase::Steady: {
        double t = nowMs - originMs_;
        if (durationMs_ <= 0 || t >= durationMs_) {
          phase_ = Phase::Settled;
          return lastPx_ = targetPx_;
        }
        lastSpeedPxPerMs_ = (targetPx_ - originPx_) / durationMs_;
        return lastPx_ = originPx_ + (targetPx_ - originPx_) * (t / durationMs_);
      }

      case Phase::Glide: {
        // p(t) = p0 + v0 tau (1 - e^(-t/tau)), resting at p0 + v0 tau.
        const double tau = physics_.glideTimeConstantMs;
        double t = nowMs - originMs_;
        double v0 = speedPxPerMs_;
        double px = originPx_ + v0 * tau * (1 - std::exp(-t / tau));
        bool isPastEnd = (v0 > 0 && px > maxPx_) || (v0 < 0 && px < minPx_);
        if (isPastEnd) {
          double sign = v0 > 0 ? 1 : -1;
          double boundPx = v0 > 0 ? maxPx_ : minPx_;
          // Solves p(t) = bound. With v0 = 2, tau = 325 and the bound 325 px ahead, half the 650
          // px glide is left, so it crosses after 325 ln 2, about 225 ms, at speed 1. The
          // logarithm's argument stays positive because the glide has already passed the bound,
          // and v0 is not zero here.
          double crossMs = -tau * std::log(1 - (boundPx - originPx_) / (v0 * tau));
          double crossSpeed = v0 * std::exp(-crossMs / tau);
          startSpring(boundPx, sign, 0, sign * crossSpeed, originMs_ + crossMs);
          continue;
        }
        double restPx = std::clamp(originPx_ + v0 * tau, minPx_, maxPx_);
        if (std::abs(restPx - px) < physics_.settleDistancePx) {
          phase_ = Phase::Settled;
          return lastPx_ = restPx;
        }
        lastSpeedPxPerMs_ = v0 * std::exp(-t / tau);
        return lastPx_ = px;
      }

      case Phase::Spring: {
        // Critically damped, distance d measured outward from the bound:
        // d(t) = (d0 + (u0 + w d0) t) e^(-w t).
        const double w = 1 / physics_.springTimeConstantMs;
        double t = nowMs - originMs_;
        double d0 = overshootPx_, u0 = speedPxPerMs_;
        double slope = u0 + w * d0;
        double decay = std::exp(-w * t);
        double d = (d0 + slope * t) * decay;
        if (d < 0) {
          // Thrown back inside hard enough to cross the bound: glide on from it.
          double crossMs = -d0 / slope;
          // For d0 = 90, u0 = -3 and a 90 ms time constant, slope is -2, the crossing comes at 45
          // ms and the speed there is -2 e^-0.5, about -1.21. Multiplying by outwardSign_ turns it
          // back into a speed along the axis.
          double crossSpeed = std::exp(-w * crossMs) * (u0 - w * slope * crossMs);
          startGlide(boundPx_, outwardSign_ * crossSpeed, originMs_ + crossMs);
          continue;
        }
        double u = decay * (u0 - w * slope * t);
        // Distance alone is not enough: a spring entered from a glide starts at distance 0 but
        // still moving outward, and would otherwise stop dead at the bound.
        bool isAtRest = d < physics_.settleDistancePx &&
                        std::abs(u) * physics_.springTimeConstantMs < physics_.settleDistancePx;
        if (isAtRest) {
          phase_ = Phase::Settled;
          return lastPx_ = boundPx_;
        }
        lastSpeedPxPerMs_ = u;
        return lastPx_ = boundPx_ + outwardSign_ * d;
      }
    }
  }
  // Reached only if eight handovers in one call found no final phase; the axis then stops at the
  // last position it returned.
  phase_ = Phase::Settled;
  return lastPx_;
}

bool ScrollAxis::isNearlyStill(double speedPxPerMs) const {
  switch (phase_) {
    case Phase::Settled:
      return true;
    case Phase::Glide:
    case Phase::Steady:
      return std::abs(lastSpeedPxPerMs_) < speedPxPerMs;
    case Phase::Spring:
      // At a limit of 0.06 px/ms and 90 ms the spring must also be within 5.4 px of its bound.
      return std::abs(lastSpeedPxPerMs_) < speedPxPerMs &&
             std::abs(lastPx_ - boundPx_) < speedPxPerMs * physics_.springTimeConstantMs;
  }
  return false;
}

}  // namespace pf
