#include "services/ads_handler.h"

namespace app {

AdsHandler::AdsHandler(pf::Stage& stage, pf::AdsNetwork* network, AdIds ids)
    : stage_(stage), network_(network), ids_(std::move(ids)) {
  (void)stage_;
  (void)network_;
}

void AdsHandler::setBannerPosition(bool atTop) {
  isBannerAtTop_ = atTop;
}

void AdsHandler::refreshAdMobAd() {}

void AdsHandler::showBannerAd() {}

void AdsHandler::adReq() {}

}  // namespace app
