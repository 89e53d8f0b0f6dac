// The test adverts as the child sees them over the app, written as screenshots under
// <build>/screenshots/ for people to look at; the checks here are that each is drawn where it sits.
#include "app_support/app_session.h"
#include "platform/render/screenshot.h"

using testing_app::AppSession;
using testing_app::freshFolder;
namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";
constexpr uint32_t kBannerRgb = 0xFFF8E1;        // the test banner's face
constexpr uint32_t kInterstitialRgb = 0x263238;  // the test interstitial's backdrop

pf::BitmapData drawScreen(AppSession& app, const std::string& file) {
  pf::BitmapData pixels(app.stage().stageWidth(), app.stage().stageHeight(),
                        0xFF000000u | app.stage().backgroundColor);
  pixels.draw(app.stage());
  auto status = pf::savePng(kShots / file, pixels);
  EXPECT_TRUE(status) << status.message;
  return pixels;
}

uint32_t rgbAt(const pf::BitmapData& pixels, double x, double y) {
  return pixels.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
}

// The banner's face is drawn across the whole width in the band it occupies.
void expectBannerDrawnIn(const pf::BitmapData& pixels, pf::Rect band) {
  for (double x : {band.width * 0.02, band.width * 0.98})
    EXPECT_EQ(rgbAt(pixels, x, band.y + band.height * 0.2), kBannerRgb) << x;
}

}  // namespace

TEST(AdsOverlayScreens, BannerTopAndBottomAndTheInterstitialWithItsCloseButton) {
  pf::HostOptions o;
  o.isHeadless = true;
  // Allowed before: the device's question would cover the first dish until answered.
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  AppSession app(o, freshFolder("ads-screens"));
  fs::create_directories(kShots);
  app.frames(60);
  const double w = app.stage().stageWidth(), h = app.stage().stageHeight();
  pf::Rect band = app.find("adsOverlay.adBanner")->visibleBounds(nullptr);
  EXPECT_EQ(band.y, 0);

  expectBannerDrawnIn(drawScreen(app, "ads-home-first-visit.png"), band);
  app.openDish("burgerThumb");
  expectBannerDrawnIn(drawScreen(app, "ads-dish-banner-top.png"), band);
  app.tap("homeButton");
  band = app.find("adsOverlay.adBanner")->visibleBounds(nullptr);
  EXPECT_DOUBLE_EQ(band.bottom(), h);
  expectBannerDrawnIn(drawScreen(app, "ads-home-banner-bottom.png"), band);

  app.openDish("cakeThumb");
  app.frames(60 * 90);
  app.tap("homeButton");
  ASSERT_TRUE(app.isShown("adsOverlay.adInterstitial"));
  pf::BitmapData shot = drawScreen(app, "ads-interstitial.png");
  EXPECT_EQ(rgbAt(shot, w * 0.02, h * 0.5), kInterstitialRgb) << "it covers the whole screen";
  pf::Rect close = app.find("adCloseButton")->visibleBounds(nullptr);
  EXPECT_GE(close.x, w * 0.8) << "top right";
  EXPECT_LE(close.bottom(), h * 0.1);
  EXPECT_EQ(rgbAt(shot, close.x + 4, close.y + 4), 0xFFFFFFu) << "the close button is drawn";
  app.tap("adCloseButton");
  EXPECT_FALSE(app.isShown("adsOverlay.adInterstitial"));
}
