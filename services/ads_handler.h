#pragma once
// The advert controller, one per run: the app's banner and interstitial on the adverts network.
// The banner sits at the top on the dish screen and at the bottom after going home; on the way home
// an interstitial shows when 90 s or more have passed since start-up or the last one; every advert
// event is answered with fresh loads. Nothing else in the app talks to the adverts network.
//
// Loads of a placement that keep failing are spaced out (LoadBackoff); every request carries the
// child-directed tag and the "G" rating, which the network adds. No interstitial shows at launch or
// when the app exits: only the going-home call can show one.
#include <memory>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/services/ads_network.h"
#include "services/ads_load_backoff.h"

namespace pf {
class DeviceCapabilities;
}

namespace app {

// The four AdMob ids from the build settings, in AdMob's 38-character forms.
struct AdIds {
  std::string applicationId;
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string exitInterstitialUnitId;  // held; no advert uses it
};

struct AdsHandlerDef {
  pf::AdsNetwork* network = nullptr;               // nullptr: no adverts extension on this device
  const pf::DeviceCapabilities* device = nullptr;  // the OS name; nullptr reads as an empty name
  AdIds ids;
};

class AdsHandler {
 public:
  // Initialises the network once and starts the 1 s counter; on a device whose OS name does not
  // start with "Wi" (a desktop test run) it then asks for personalised adverts. `runtime` (its
  // clock runs the timer) and the network must outlive the controller.
  AdsHandler(pf::Runtime& runtime, AdsHandlerDef def);
  AdsHandler(const AdsHandler&) = delete;
  AdsHandler& operator=(const AdsHandler&) = delete;

  // The banner to the top edge (true) or the bottom edge (false), horizontally centred. Does
  // nothing to the banner on a desktop test run, where the position is only stored.
  void setBannerPosition(bool bannerTop);
  // The going-home call (home button, back key, next): the paced interstitial, then the banner to
  // the bottom. Does nothing on a desktop test run.
  void refreshAdMobAd();
  // For the more-apps panel's play buttons, in this order: makes the banner visible again after
  // the child opened it, then asks for fresh personalised adverts. Neither throws.
  void showBannerAd();
  void adReq();
  // While something of the app's own takes every tap (the grown-ups' gate), the banner, which lies
  // above the app, is hidden; let go, it is as it would have been (hidden still if the child had
  // opened it before).
  void setBannerHeldBack(bool isHeld);
  bool isBannerHeldBack() const { return isBannerHeld_; }

  // State that tests and the shell read.
  bool isBannerAtTop() const { return bool_bannerTop; }
  // Where the banner lies over the stage, for laying the screens out clear of it: its height (0
  // without a banner view) and its edge. A desktop test run leaves it where it started, at the top.
  double bannerHeight() const { return _adView ? _adView->heightPx() : 0; }
  bool isBannerPlacedAtTop() const { return isBannerPlacedAtTop_; }
  // Whole seconds counted since start-up or the last reset of the pacing.
  double secondsCounted() const { return second; }
  bool isInitialised() const { return isInitMobCalled; }
  // The spacing state of each placement's loads.
  const LoadBackoff& bannerBackoff() const { return bannerBackoff_; }
  const LoadBackoff& interstitialBackoff() const { return interstitialBackoff_; }

 private:
  void initAdMob();
  void createBanner();
  void createInterstitial();
  void showPA();
  void showInterstitial();
  void showInter();
  void clock();
  void loadBanner(const pf::AdRequest& request);
  void loadInterstitial(const pf::AdRequest& request);

  void adverts_receivedAdHandler();
  void adverts_errorHandler(const std::string& message);
  void openedBannerHandler();
  void leftBannerApplicationHandler();
  void closedBannerHandler();
  void loadedInterstitialHandler();
  void openedInterstitialHandler();
  void leftInterstitialApplicationHandler();
  void closedInterstitialHandler();
  void errorInterstitialHandler(const std::string& message);

  pf::Runtime& runtime_;
  pf::AdsNetwork* network_;
  AdIds ids_;

  std::string os;  // the first two characters of the OS name; "Wi" marks a desktop test run
  bool isInitMobCalled = false;
  bool hasRunInitialisation_ = false;
  std::unique_ptr<pf::BannerView> _adView;
  std::unique_ptr<pf::Interstitial> interstitial;
  double second = 0;
  bool bool_bannerTop = false;
  bool isBannerHeld_ = false;
  bool isBannerShownOnRelease_ = false;  // what the banner's visibility would be now, unheld
  bool isBannerPlacedAtTop_ = true;      // where the network was last asked to put it
  pf::Timer secondTimer_;
  LoadBackoff bannerBackoff_;
  LoadBackoff interstitialBackoff_;
  pf::Connections events_;  // of the timer, the banner and the interstitial
};

}  // namespace app
