/*
 * Runs a placement's advert load on a timer and writes its calls and events to the log. load()
 * settles the outcome at once and keeps a failure in pendingError_; the timer's tick runs
 * finishLoad(), which reports the error or the loaded advert through the owning placement's
 * signals. Each event's line is written before its signal is emitted, so lines logged by a handler
 * follow the event that caused them.
 */
#include "platform/backends/local/ads_local_state.h"

#include <cstdio>

#include "platform/backends/local/ads_unit_id.h"

namespace pf {

namespace {

const char* requestKind(const AdRequest& request) {
  if (!request.isNonPersonalized) return "plain";
  return *request.isNonPersonalized ? "nonPersonalized" : "personalized";
}

}  // namespace

void LocalAdsState::record(const JsonlObject& line) const {
  if (def.log) def.log->append(line);
}

void LocalAdsState::recordFollowedLink(const std::string& placement) const {
  if (!def.linkLog) return;
  JsonlObject line = jsonlEntry(runtime.nowMs());
  line["url"] = kTestAdvertLinkUrl;
  line["wouldOpen"] = true;
  line["advertPlacement"] = placement;
  def.linkLog->append(line);
}

LoadCycle::LoadCycle(std::shared_ptr<LocalAdsState> state, std::string placementName, AdPlacement& events)
    : state_(std::move(state)),
      placement_(std::move(placementName)),
      events_(events),
      loadTimer_(state_->runtime, state_->def.loadDelayMs, 1) {
  // The timer could be built from state_ because state_ is declared before loadTimer_; the `state`
  // parameter has been moved from by then.
  loadDone_ = loadTimer_.onTick.subscribe(this, &LoadCycle::finishLoad);
}

void LoadCycle::setUnitId(std::string unitId) {
  unitId_ = std::move(unitId);
  // Said once here; every load with this id then ends in an error event.
  if (ServiceStatus id = checkAdMobId(unitId_, AdMobIdKind::AdUnit); !id) {
    std::fprintf(stderr, "ads: %s: %s\n", placement_.c_str(), id.message.c_str());
  }
  JsonlObject entry = line("call", "setUnitId");
  entry["unitId"] = unitId_;
  record(entry);
}

JsonlObject LoadCycle::line(const char* key, const char* value) const {
  JsonlObject entry = jsonlEntry(state_->runtime.nowMs());
  entry["placement"] = placement_;
  entry[key] = value;
  return entry;
}

void LoadCycle::load(const AdRequest& request) {
  const AdsSafety& safety = state_->def.safety;
  JsonlObject entry = line("call", "load");
  entry["unitId"] = unitId_;
  entry["request"] = requestKind(request);
  // An unset isNonPersonalized does not equal true, so a plain request counts as interest-based
  // below unless it is child-directed.
  entry["isChildDirected"] = safety.isChildDirected;
  entry["maxAdContentRating"] = safety.maxContentRating;
  // Child-directed requests never get interest-based adverts, whatever the app asked for.
  entry["isInterestBased"] = !safety.isChildDirected && request.isNonPersonalized != true;
  record(entry);

  // The first cause that applies wins, so a missing initialisation is reported ahead of a bad unit
  // id. No error left here means the load will succeed.
  pendingError_.reset();
  if (!state_->isSupported()) {
    pendingError_ = "adverts are not supported on this device";
  } else if (!state_->isInitialized) {
    pendingError_ = "the advert platform is not initialised with a valid application id";
  } else if (ServiceStatus id = checkAdMobId(unitId_, AdMobIdKind::AdUnit); !id) {
    pendingError_ = id.message;
  } else if (state_->def.availability == AdsAvailability::FailingLoads) {
    pendingError_ = "no advert available (loads are steered to fail)";
  }
  // With the default 300 ms delay, a load() at 0 ms and another at 100 ms give one outcome, at
  // about 400 ms.
  loadTimer_.reset();
  loadTimer_.start();
}

void LoadCycle::emitEvent(const char* eventName, Signal<>& signal) {
  record(line("event", eventName));
  signal.emit();
}

void LoadCycle::followAdvert(Signal<>& onLeftApplication) {
  state_->recordFollowedLink(placement_);
  emitEvent("leftApplication", onLeftApplication);
}

void LoadCycle::finishLoad() {
  if (pendingError_) {
    // Taken out and cleared before the emit, so an onError handler that calls load() can set a new
    // pending error.
    const std::string message = std::move(*pendingError_);
    pendingError_.reset();
    JsonlObject entry = line("event", "error");
    entry["message"] = message;
    record(entry);
    events_.onError.emit(message);
    return;
  }
  // Set before the event, so an onLoaded handler already finds isLoaded() true and may show the
  // advert.
  isLoaded_ = true;
  if (onAdvertLoaded) onAdvertLoaded();
  emitEvent("loaded", events_.onLoaded);
}

}  // namespace pf
