// The advert controller on its own, on the local advert service and a virtual clock.
#include <gtest/gtest.h>

#include "platform/backends/local/ads_local_network.h"
#include "platform/device/device_capabilities.h"
#include "platform/storage/jsonl_log.h"
#include "services/ads_handler.h"
#include "support/ads_jsonl_lines.h"
#include "support/file_helpers.h"

// A step of the initialisation that fails leaves the app without the adverts after it, and the
// counter runs all the same.
TEST(AdsHandler, AFailedInitialisationMakesNoAdvertsAndTheCountRuns) {
  test_support::TempFolder folder;
  test_support::VirtualRuntime vr;
  pf::JsonlLog log(folder.path() / "ads.jsonl");
  pf::LocalAdsNetworkDef serving;
  serving.log = &log;
  pf::LocalAdsNetwork network(vr.runtime, serving);
  pf::ProfileDeviceCapabilities phone(pf::defaultDeviceProfile());
  app::AdIds ids{
      .applicationId = "ca-app-pub-3940256099942544/3347511713",  // a unit id where the application id goes
      .bannerUnitId = "ca-app-pub-3940256099942544/6300978111",
      .interstitialUnitId = "ca-app-pub-3940256099942544/1033173712",
      .exitInterstitialUnitId = "ca-app-pub-3940256099942544/1033173712"};
  app::AdsHandler adverts(vr.runtime, {.network = &network, .device = &phone, .ids = ids});
  vr.advanceMs(95000);
  adverts.setBannerPosition(true);
  adverts.refreshAdMobAd();
  adverts.showBannerAd();
  adverts.adReq();
  vr.advanceMs(5000);
  EXPECT_TRUE(adverts.isInitialised());
  EXPECT_LT(adverts.secondsCounted(), 6) << "the pacing ran";
  log.flush();
  auto lines = test_support::readJsonLines(log.path());
  ASSERT_EQ(lines.size(), 1u) << "only the initialisation was tried";
  EXPECT_EQ(lines[0]["call"], "initialize");
  EXPECT_EQ(lines[0]["isOk"], false);
  EXPECT_FALSE(vr.stage.findDescendant("adBanner"));
}
