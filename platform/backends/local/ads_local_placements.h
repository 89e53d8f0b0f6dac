#pragma once
// Internal to the local advert stand-in: the banner and the interstitial it creates.
#include <memory>

#include "platform/backends/local/ads_local_state.h"

namespace pf {

std::unique_ptr<BannerView> makeLocalBannerView(std::shared_ptr<LocalAdsState> state);
std::unique_ptr<Interstitial> makeLocalInterstitial(std::shared_ptr<LocalAdsState> state);

}  // namespace pf
