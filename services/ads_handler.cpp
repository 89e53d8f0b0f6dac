/*
 * Drives one banner and one interstitial from start-up to the end of the run. The constructor
 * creates both views, sends their first loads and starts a one-second timer; after that, network
 * events and calls from the app drive everything. Loads pass through loadBanner or
 * loadInterstitial, which hand them to that placement's backoff, and the event handlers feed
 * results back into it. The `second` counter, raised by the timer and reset by closed adverts,
 * paces interstitials. Either view may be null, so code outside the two create methods checks
 * before using it.
 */
#include "services/ads_handler.h"

#include <cstdio>
#include <exception>

#include "platform/device/device_capabilities.h"

namespace app {

namespace {

constexpr double kTickMs = 1000;
constexpr double kInterstitialPacingSeconds = 90;

// The prefix that marks a desktop test run, which gets no personalised requests.
constexpr const char* kDesktopTestOs = "Wi";

}  // namespace

AdsHandler::AdsHandler(pf::Runtime& runtime, AdsHandlerDef def)
    : runtime_(runtime), network_(def.network), ids_(std::move(def.ids)), secondTimer_(runtime, kTickMs) {
  // A name shorter than two characters is kept whole, and a missing device leaves `os` empty;
  // neither equals "Wi", so both count as a real device.
  if (def.device) os = def.device->osName().substr(0, 2);
  initAdMob();
  if (os != kDesktopTestOs) {
    isInitMobCalled = true;
    loadBanner(pf::AdRequest::nonPersonalized(false));
    loadInterstitial(pf::AdRequest::nonPersonalized(false));
  }
}

void AdsHandler::initAdMob() {
  // Runs once: one banner, one interstitial and one timer for the whole run.
  if (hasRunInitialisation_) return;
  // Set before the steps below, so an advert event that arrives during them and leads through
  // showPA back here returns at once instead of creating second views.
  hasRunInitialisation_ = true;
  // A failing step leaves the app without the rest of the adverts, never without the app.
  try {
    if (network_ && network_->isSupported() && network_->isAdMobSupported()) {
      // A failed initialisation (the network says why) is a failed step: nothing after it is made.
      if (network_->initializeAdMob(ids_.applicationId)) {
        // The banner comes first: if creating it throws, the interstitial is skipped as well.
        createBanner();
        createInterstitial();
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ads: initialisation stopped: %s\n", error.what());
  }
  // Reached even when the network is absent or failed, so the seconds are counted either way.
  events_ += secondTimer_.onTick.subscribe(this, &AdsHandler::clock);
  secondTimer_.start();
}

void AdsHandler::createBanner() {
  _adView = network_->createBannerView();
  _adView->setUnitId(ids_.bannerUnitId);
  _adView->setAdaptiveSize();
  _adView->setPlacement(pf::BannerVertical::Top, pf::BannerHorizontal::Centre);
  // Made while held back: it waits, hidden, to show once let go.
  if (isBannerHeld_) {
    // Visibility must be read before hide(), which would otherwise make it false.
    isBannerShownOnRelease_ = _adView->isVisible();
    _adView->hide();
  }
  // The result handlers are connected before the first load, so the backoff hears of an outcome
  // however soon it comes.
  events_ += _adView->onLoaded.subscribe(this, &AdsHandler::adverts_receivedAdHandler);
  events_ += _adView->onError.subscribe(this, &AdsHandler::adverts_errorHandler);
  loadBanner(pf::AdRequest::plain());
  events_ += _adView->onOpened.subscribe(this, &AdsHandler::openedBannerHandler);
  events_ += _adView->onLeftApplication.subscribe(this, &AdsHandler::leftBannerApplicationHandler);
  events_ += _adView->onClosed.subscribe(this, &AdsHandler::closedBannerHandler);
}

void AdsHandler::createInterstitial() {
  interstitial = network_->createInterstitial();
  interstitial->setUnitId(ids_.interstitialUnitId);
  events_ += interstitial->onLoaded.subscribe(this, &AdsHandler::loadedInterstitialHandler);
  events_ += interstitial->onError.subscribe(this, &AdsHandler::errorInterstitialHandler);
  loadInterstitial(pf::AdRequest::plain());
  events_ += interstitial->onOpened.subscribe(this, &AdsHandler::openedInterstitialHandler);
  events_ += interstitial->onLeftApplication.subscribe(this, &AdsHandler::leftInterstitialApplicationHandler);
  events_ += interstitial->onClosed.subscribe(this, &AdsHandler::closedInterstitialHandler);
}

void AdsHandler::adReq() {
  showPA();
}

void AdsHandler::showPA() {
  if (os == kDesktopTestOs) return;
  if (!isInitMobCalled) {
    initAdMob();
    isInitMobCalled = true;
  }
  loadBanner(pf::AdRequest::nonPersonalized(false));
  loadInterstitial(pf::AdRequest::nonPersonalized(false));
}

void AdsHandler::setBannerPosition(bool bannerTop) {
  // Stored even without a banner, while `isBannerPlacedAtTop_` below changes only when a view is
  // really moved, because the screen layout relies on it.
  bool_bannerTop = bannerTop;
  if (!isInitMobCalled || !_adView) return;
  isBannerPlacedAtTop_ = bannerTop;
  _adView->setPlacement(bannerTop ? pf::BannerVertical::Top : pf::BannerVertical::Bottom,
                        pf::BannerHorizontal::Centre);
}

void AdsHandler::showInterstitial() {
  // With 89 counted this returns; at 90 it goes on and the count starts again from 0.
  if (second < kInterstitialPacingSeconds) return;
  // Restarted whether or not an advert is loaded: the next chance comes 90 s later.
  second = 0;
  setBannerPosition(bool_bannerTop);
  showInter();
}

void AdsHandler::showInter() {
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void AdsHandler::refreshAdMobAd() {
  if (!isInitMobCalled) return;
  showInterstitial();
  setBannerPosition(false);
}

void AdsHandler::showBannerAd() {
  if (isBannerHeld_) {
    isBannerShownOnRelease_ = true;
    return;
  }
  if (_adView) _adView->show();
}

void AdsHandler::setBannerHeldBack(bool isHeld) {
  // A repeated hold must stop here: it would read the already hidden banner as not visible and so
  // lose the wish to show it on release.
  if (isHeld == isBannerHeld_) return;
  isBannerHeld_ = isHeld;
  if (!_adView) return;
  if (isHeld) {
    isBannerShownOnRelease_ = _adView->isVisible();
    _adView->hide();
  } else if (isBannerShownOnRelease_) {
    _adView->show();
  }
}

void AdsHandler::clock() {
  second += 1;
  const double nowMs = runtime_.nowMs();
  // A load the backoff held is offered again at each tick, so it can leave up to about a second
  // after its time.
  if (_adView) bannerBackoff_.sendHeldLoad(*_adView, nowMs);
  if (interstitial) interstitialBackoff_.sendHeldLoad(*interstitial, nowMs);
}

void AdsHandler::loadBanner(const pf::AdRequest& request) {
  if (_adView) bannerBackoff_.load(*_adView, request, runtime_.nowMs());
}

void AdsHandler::loadInterstitial(const pf::AdRequest& request) {
  if (interstitial) interstitialBackoff_.load(*interstitial, request, runtime_.nowMs());
}

void AdsHandler::adverts_receivedAdHandler() {
  bannerBackoff_.recordSuccess();
}

void AdsHandler::adverts_errorHandler(const std::string&) {
  // The failure is recorded before the new loads are requested, so the backoff already counts it
  // when it decides whether to send or hold them. adReq then asks for both placements, not just
  // the banner.
  bannerBackoff_.recordFailure(runtime_.nowMs());
  loadBanner(pf::AdRequest::plain());
  adReq();
}

void AdsHandler::openedBannerHandler() {
  // The child tapped it: it stays hidden until the more-apps panel is next dismissed.
  if (_adView) _adView->hide();
  // Without this, releasing a hold would bring back the banner the child had opened.
  isBannerShownOnRelease_ = false;
  loadBanner(pf::AdRequest::plain());
}

void AdsHandler::leftBannerApplicationHandler() {
  loadBanner(pf::AdRequest::plain());
}

void AdsHandler::closedBannerHandler() {
  // Closing an opened banner restarts the interstitial pacing too: closed at 80 counted seconds,
  // it puts the next chance 90 away instead of 10.
  second = 0;
  loadBanner(pf::AdRequest::plain());
  adReq();
}

void AdsHandler::loadedInterstitialHandler() {
  interstitialBackoff_.recordSuccess();
}

void AdsHandler::openedInterstitialHandler() {}

void AdsHandler::leftInterstitialApplicationHandler() {
  loadInterstitial(pf::AdRequest::plain());
}

void AdsHandler::closedInterstitialHandler() {
  // Pacing runs from the closing, so seconds counted while the advert was open are dropped.
  second = 0;
  loadBanner(pf::AdRequest::plain());
  loadInterstitial(pf::AdRequest::plain());
  adReq();
}

void AdsHandler::errorInterstitialHandler(const std::string&) {
  interstitialBackoff_.recordFailure(runtime_.nowMs());
  loadInterstitial(pf::AdRequest::plain());
  adReq();
}

}  // namespace app
