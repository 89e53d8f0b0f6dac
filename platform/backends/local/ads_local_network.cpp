/*
 * Builds one state object and hands the same shared pointer to each banner and interstitial it
 * creates, so what is set here reaches placements that already exist. Initialisation sets a flag
 * in that state when the id has the right form, and records the call either way. A load reads the
 * flag when it is requested, so initialise before the first load.
 */
#include "platform/backends/local/ads_local_network.h"

#include <cstdio>

#include "platform/backends/local/ads_local_placements.h"
#include "platform/backends/local/ads_unit_id.h"

namespace pf {

LocalAdsNetwork::LocalAdsNetwork(Runtime& runtime, LocalAdsNetworkDef def)
    : state_(std::make_shared<LocalAdsState>(LocalAdsState{runtime, std::move(def)})) {}

LocalAdsNetwork::~LocalAdsNetwork() = default;

bool LocalAdsNetwork::isSupported() const {
  return state_->isSupported();
}

bool LocalAdsNetwork::isAdMobSupported() const {
  return state_->isSupported();
}

ServiceStatus LocalAdsNetwork::initializeAdMob(const std::string& applicationId) {
  ServiceStatus status = state_->isSupported()
                             ? checkAdMobId(applicationId, AdMobIdKind::Application)
                             : ServiceStatus::failure("adverts are not supported on this device");
  // A failure leaves the flag as it was, so a malformed id after a good one does not undo the
  // initialisation.
  if (status) {
    state_->isInitialized = true;
  } else {
    std::fprintf(stderr, "ads: not initialised: %s\n", status.message.c_str());
  }
  JsonlObject entry = jsonlEntry(state_->runtime.nowMs());
  entry["call"] = "initialize";
  entry["applicationId"] = applicationId;
  entry["isOk"] = status.isOk;
  if (!status) entry["message"] = status.message;
  state_->record(entry);
  return status;
}

void LocalAdsNetwork::setLoadsFail(bool isFailing) {
  // Writing either value below would make an unsupported network supported, since isSupported()
  // looks only at availability.
  if (!state_->isSupported()) return;
  state_->def.availability = isFailing ? AdsAvailability::FailingLoads : AdsAvailability::Serving;
}

std::unique_ptr<BannerView> LocalAdsNetwork::createBannerView() {
  return makeLocalBannerView(state_);
}

std::unique_ptr<Interstitial> LocalAdsNetwork::createInterstitial() {
  return makeLocalInterstitial(state_);
}

}  // namespace pf
