/*
 * Decides from the run of failures and the time of the last one whether a load may go out or must
 * be held; the caller passes in the clock and reports each outcome.
 */
#include "services/ads_load_backoff.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
// Past this many doublings every delay has long reached its cap; keeps ldexp finite.
constexpr int kMaxDoublings = 30;
}  // namespace

// With the default limits the first failure gives 1000 ms, the second 2000 and the sixth 32000;
// the seventh would give 64000 and is cut to 60000.
double LoadBackoff::delayMs() const {
  if (failuresInARow_ == 0) return 0;
  const int doublings = std::min(failuresInARow_ - 1, kMaxDoublings);
  return std::min(std::ldexp(def_.firstDelayMs, doublings), def_.maxDelayMs);
}

// A try under way blocks further loads even after the delay has passed, until its success or
// failure is recorded.
bool LoadBackoff::isWaiting(double nowMs) const {
  return failuresInARow_ > 0 && (isTryUnderWay_ || nowMs < lastFailureMs_ + delayMs());
}

void LoadBackoff::load(pf::AdPlacement& placement, const pf::AdRequest& request, double nowMs) {
  if (isWaiting(nowMs)) {
    heldRequest_ = request;
    return;
  }
  send(placement, request);
}

void LoadBackoff::sendHeldLoad(pf::AdPlacement& placement, double nowMs) {
  if (!heldRequest_ || isWaiting(nowMs)) return;
  send(placement, *heldRequest_);
}

void LoadBackoff::send(pf::AdPlacement& placement, const pf::AdRequest& request) {
  heldRequest_.reset();
  isTryUnderWay_ = failuresInARow_ > 0;
  placement.load(request);
}

void LoadBackoff::recordFailure(double nowMs) {
  ++failuresInARow_;
  lastFailureMs_ = nowMs;
  isTryUnderWay_ = false;
}

void LoadBackoff::recordSuccess() {
  failuresInARow_ = 0;
  isTryUnderWay_ = false;
}

}  // namespace app
