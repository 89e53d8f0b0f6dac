/*
 * Draws the test adverts from filled rectangles and labels, and works out the banner's size.
 * Positions and sizes are computed once from the dimensions passed in, so a view has to be built
 * again when the stage size changes. Children are added back to front, which keeps labels over
 * their backgrounds.
 */
#include "platform/backends/local/ads_views.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/backends/local/overlay_widgets.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace pf {

namespace {

constexpr uint32_t kBannerArgb = 0xFFFFF8E1;
constexpr uint32_t kBorderArgb = 0xFFB0A080;
constexpr uint32_t kBadgeArgb = 0xFFFFC107;
constexpr uint32_t kInterstitialArgb = 0xFF263238;
constexpr uint32_t kCardArgb = 0xFFFFF8E1;
constexpr uint32_t kCloseArgb = 0xFFFFFFFF;
constexpr uint32_t kDarkRgb = 0x202124;

// A yellow "Test Ad" tag of the given height at (x, y).
void addTestBadge(const DisplayEnvironment* environment, Container& to, double x, double y, double heightPx) {
  const double widthPx = heightPx * 2.6;
  to.addChild(filledRect({x, y, widthPx, heightPx}, kBadgeArgb));
  to.addChild(
      overlayLabelIn(environment, "Test Ad", {x, y, widthPx, heightPx}, heightPx * 0.5, kDarkRgb, true));
}

}  // namespace

BannerSizePx bannerSize(double stageWidthPx, double stageHeightPx, bool isAdaptive) {
  // One dp is the shorter stage side divided by 360, but at least one pixel. A 1080 x 1920 stage
  // has 3 px per dp, so its standard banner is 960 x 150 px.
  const double pxPerDp = std::max(1.0, std::min(stageWidthPx, stageHeightPx) / 360.0);
  if (!isAdaptive) return {std::min(stageWidthPx, 320 * pxPerDp), 50 * pxPerDp};
  const double widthDp = stageWidthPx / pxPerDp;
  // 15% of the width, held between 50 and 90 dp. At 3 px per dp, a 1080 px wide stage is 360 dp
  // and gets 54 dp, or 162 px; a 1920 px wide one is 640 dp, where 96 is cut to 90 dp, or 270 px.
  return {stageWidthPx, std::clamp(std::round(widthDp * 0.15), 50.0, 90.0) * pxPerDp};
}

Ref<Container> makeTestBannerView(const DisplayEnvironment* environment, double widthPx, double heightPx) {
  auto view = std::make_shared<Container>();
  view->setName("adBanner");
  // The border is the edge of the lower rectangle that the inset one leaves uncovered; the minimum
  // keeps it at one pixel on a low banner.
  const double border = std::max(1.0, heightPx * 0.02);
  view->addChild(filledRect({0, 0, widthPx, heightPx}, kBorderArgb));
  view->addChild(filledRect({border, border, widthPx - 2 * border, heightPx - 2 * border}, kBannerArgb));
  const double badgeH = heightPx * 0.4;
  addTestBadge(environment, *view, heightPx * 0.15, (heightPx - badgeH) / 2, badgeH);
  // A margin on each side of the badge plus the badge's width, so 2.6 must match the factor in
  // addTestBadge(). A 150 px high banner has a 60 px badge, and its text starts at 45 + 156 = 201.
  const double textX = heightPx * 0.3 + badgeH * 2.6;
  view->addChild(overlayLabelIn(environment, "This is a test advert",
                                {textX, 0, widthPx - textX - heightPx * 0.15, heightPx}, heightPx * 0.22,
                                kDarkRgb, false));
  return view;
}

Ref<Container> makeTestInterstitialView(const DisplayEnvironment* environment, double stageWidthPx,
                                        double stageHeightPx) {
  const double w = stageWidthPx, h = stageHeightPx, unit = std::min(w, h) / 1080.0;
  auto view = std::make_shared<Container>();
  view->setName("adInterstitial");
  view->addChild(filledRect({0, 0, w, h}, kInterstitialArgb));  // opaque: the advert takes the whole screen

  // The card is 840 x 1000 units unless the stage is too tight for its margins. On a 1920 x 1080
  // stage a unit is 1 px and the card is 840 x 680.
  const double cardW = std::min(w - 120 * unit, 840 * unit), cardH = std::min(h - 400 * unit, 1000 * unit);
  const double cardX = (w - cardW) / 2, cardY = (h - cardH) / 2;
  view->addChild(filledRect({cardX, cardY, cardW, cardH}, kCardArgb));
  addTestBadge(environment, *view, cardX + 40 * unit, cardY + 40 * unit, 80 * unit);
  view->addChild(overlayLabelIn(environment, "Test interstitial",
                                {cardX, cardY + cardH * 0.3, cardW, 120 * unit}, 84 * unit, kDarkRgb, true));
  view->addChild(overlayLabelIn(environment, "A stand-in for a full-screen advert",
                                {cardX, cardY + cardH * 0.45, cardW, 100 * unit}, 46 * unit, kDarkRgb,
                                false));

  const double closeSize = 120 * unit;
  auto close = std::make_shared<Container>();
  // The interstitial looks the button up by this name to connect its close handler, so a change
  // here must be made there too.
  close->setName("adCloseButton");
  close->setPosition(w - closeSize - 40 * unit, 40 * unit);
  close->addChild(filledRect({0, 0, closeSize, closeSize}, kCloseArgb));
  close->addChild(overlayLabelIn(environment, "X", {0, 0, closeSize, closeSize}, 64 * unit, kDarkRgb, true));
  view->addChild(close);
  return view;
}

}  // namespace pf
