#pragma once
// Internal to the local advert stand-in: the state the network shares with its placements, and the
// load cycle both kinds of placement use.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backends/local/ads_local_network.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/jsonl_log.h"

namespace pf {

struct LocalAdsState {
  Runtime& runtime;
  LocalAdsNetworkDef def;
  bool isInitialized = false;

  bool isSupported() const { return def.availability != AdsAvailability::Unsupported; }
  void record(const JsonlObject& line) const;
  // The child followed the test advert of `placement`: its link goes to the link log, opened by no one.
  void recordFollowedLink(const std::string& placement) const;
};

// A placement's unit id, its load in flight on the runtime's clock and whether an advert is loaded.
class LoadCycle {
 public:
  // `events` is the placement that owns this cycle; its signals report the outcomes.
  LoadCycle(std::shared_ptr<LocalAdsState> state, std::string placementName, AdPlacement& events);

  void setUnitId(std::string unitId);
  const std::string& unitId() const { return unitId_; }
  // Records the request with the safety tags the network adds, and decides its outcome now; the
  // outcome arrives after the load delay. A load in flight is replaced.
  void load(const AdRequest& request);
  bool isLoaded() const { return isLoaded_; }
  // An interstitial's advert is shown once.
  void takeLoadedAdvert() { isLoaded_ = false; }

  // {"timeMs", "placement", key: value}, the start of this placement's lines.
  JsonlObject line(const char* key, const char* value) const;
  void record(const JsonlObject& entry) const { state_->record(entry); }
  // Records the event, then emits it.
  void emitEvent(const char* eventName, Signal<>& signal);
  // Records the advert's link as followed, then emits left-application.
  void followAdvert(Signal<>& onLeftApplication);

  LocalAdsState& state() const { return *state_; }
  // Called after a load has put an advert in place.
  std::function<void()> onAdvertLoaded;

 private:
  void finishLoad();

  std::shared_ptr<LocalAdsState> state_;
  std::string placement_;
  AdPlacement& events_;
  std::string unitId_;
  bool isLoaded_ = false;
  std::optional<std::string> pendingError_;
  Timer loadTimer_;
  Connection loadDone_;
};

}  // namespace pf
