#pragma once
// The advert controller, one per run: the banner's place and the paced interstitial on the way home.
// For now it only keeps its settings; the banner and the interstitial come with the advert pacing.
#include <string>

#include "platform/display/stage.h"

namespace pf {
class AdsNetwork;
}

namespace app {

struct AdIds {
  std::string applicationId;
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string exitInterstitialUnitId;
};

class AdsHandler {
 public:
  AdsHandler(pf::Stage& stage, pf::AdsNetwork* network, AdIds ids);
  // The banner goes to the top edge (true) or the bottom edge (false).
  void setBannerPosition(bool atTop);
  // The going-home call.
  void refreshAdMobAd();
  // Makes the banner visible (the more-apps panel's play buttons); a no-op until the banner lands.
  void showBannerAd();
  // Requests fresh personalised adverts (the more-apps panel's play buttons); a no-op for now.
  void adReq();
  const AdIds& ids() const { return ids_; }
  bool isBannerAtTop() const { return isBannerAtTop_; }

 private:
  pf::Stage& stage_;
  pf::AdsNetwork* network_;
  AdIds ids_;
  bool isBannerAtTop_ = false;
};

}  // namespace app
