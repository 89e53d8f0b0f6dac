#pragma once
// The drawings of the local advert stand-in, clearly marked "Test Ad": a banner strip and a
// full-screen interstitial with a close button. Pure drawing; the placements add the behaviour.
#include "platform/display/container.h"

namespace pf {

// Named "adBanner": widthPx x heightPx from its origin. The container itself takes the taps.
// `environment` measures the texts: the stage's the advert shows on.
Ref<Container> makeTestBannerView(const DisplayEnvironment* environment, double widthPx, double heightPx);

// Named "adInterstitial": covers the stage. Its close button, top right, is "adCloseButton".
Ref<Container> makeTestInterstitialView(const DisplayEnvironment* environment, double stageWidthPx,
                                        double stageHeightPx);

// The banner's size in stage pixels, from the screen's density (a 360 dp wide phone portrait):
// standard 320 x 50 dp, or adaptive: the full width at a height between 50 and 90 dp.
struct BannerSizePx {
  double widthPx = 0, heightPx = 0;
};
BannerSizePx bannerSize(double stageWidthPx, double stageHeightPx, bool isAdaptive);

}  // namespace pf
