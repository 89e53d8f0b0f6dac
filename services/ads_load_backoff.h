#pragma once
// Spacing of the loads of one advert placement while they keep failing, so that an offline device
// does not answer every error with new requests at once: after the n-th failed load in a row the
// next one waits min(firstDelayMs * 2^(n-1), maxDelayMs) after that failure, and while it is under
// way nothing else is sent. A successful load ends the run of failures; until the first failure
// loads go out as asked.
#include <optional>

#include "platform/services/ads_network.h"

namespace app {

struct LoadBackoffDef {
  double firstDelayMs = 1000;
  double maxDelayMs = 60000;
};

class LoadBackoff {
 public:
  explicit LoadBackoff(LoadBackoffDef def = {}) : def_(def) {}

  // Loads `placement` now, or, while the spacing after the last failure runs or the next try is
  // under way, holds the request (replacing one held before: the latest request wins, as a new
  // load replaces one in flight).
  void load(pf::AdPlacement& placement, const pf::AdRequest& request, double nowMs);
  // Sends the held request once the spacing has run out. Call it regularly (every clock tick);
  // the spacing is then kept to within one call's interval.
  void sendHeldLoad(pf::AdPlacement& placement, double nowMs);

  void recordFailure(double nowMs);
  void recordSuccess();

  int failuresInARow() const { return failuresInARow_; }
  // The wait after the last failure in milliseconds; 0 without a failure.
  double delayMs() const;
  bool isHoldingLoad() const { return heldRequest_.has_value(); }

 private:
  bool isWaiting(double nowMs) const;
  void send(pf::AdPlacement& placement, const pf::AdRequest& request);

  LoadBackoffDef def_;
  int failuresInARow_ = 0;
  double lastFailureMs_ = 0;
  bool isTryUnderWay_ = false;  // a load sent during a run of failures has not answered yet
  std::optional<pf::AdRequest> heldRequest_;
};

}  // namespace app
