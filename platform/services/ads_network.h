#pragma once
// The advert service as the app sees it: the network (support tests, initialisation with the
// application id), a banner view and an interstitial. Each placement loads with a request and
// reports loaded, error, opened, left-application and closed events on the display thread, never
// inside the call that caused them. This is a children's app: every request the network sends
// carries the child-directed tag and the maximum content rating (AdsSafety), whatever its kind.
#include <memory>
#include <optional>
#include <string>

#include "build_settings.h"
#include "platform/display/signal.h"
#include "platform/services/service_status.h"

namespace pf {

// What the app asks for. The network adds AdsSafety to every request.
struct AdRequest {
  // Unset: a plain request. Set: the non-personalised option with this value; false asks for
  // personalised adverts, which the child-directed tag overrides.
  std::optional<bool> isNonPersonalized;

  static AdRequest plain() { return {}; }
  static AdRequest nonPersonalized(bool isOn) { return {isOn}; }
};

// The tags the network puts on every request (build settings COOKING_ADS_CHILD_DIRECTED and
// COOKING_ADS_MAX_RATING).
struct AdsSafety {
  bool isChildDirected = build_settings::kAdsChildDirected;
  std::string maxContentRating{build_settings::kAdsMaxContentRating};  // "G", "PG", "T" or "MA"
};

// One advert slot with its unit id and events.
class AdPlacement {
 public:
  virtual ~AdPlacement() = default;
  AdPlacement(const AdPlacement&) = delete;
  AdPlacement& operator=(const AdPlacement&) = delete;

  // AdMob's ad-unit form ("ca-app-pub-", 16 digits, "/", 10 digits); a load with a malformed or
  // missing id ends in an error event.
  virtual void setUnitId(std::string unitId) = 0;
  virtual const std::string& unitId() const = 0;
  // Ends in exactly one loaded or error event, unless a later load replaces it first. An error
  // leaves an advert loaded earlier in place.
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;

  Signal<> onLoaded;
  Signal<const std::string&> onError;  // a one-line reason
  Signal<> onOpened;                   // the advert took the screen (interstitial) or was tapped (banner)
  Signal<> onLeftApplication;          // the child followed the advert out of the app
  Signal<> onClosed;                   // the child is back in the app

 protected:
  AdPlacement() = default;
};

enum class BannerVertical { Top, Bottom };
enum class BannerHorizontal { Left, Centre, Right };

// A strip at the top or bottom edge of the stage, drawn over the app once loaded.
class BannerView : public AdPlacement {
 public:
  // Full stage width at the height the service picks for it, instead of the standard 320 x 50.
  virtual void setAdaptiveSize() = 0;
  // The height the banner takes over the stage, in stage pixels: known from its size as soon as
  // that is set, before any advert has loaded, so that the app can lay out clear of it.
  virtual double heightPx() const = 0;
  virtual void setPlacement(BannerVertical vertical, BannerHorizontal horizontal) = 0;
  // Visible by default: a loaded banner shows until hidden.
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool isVisible() const = 0;
};

// A full-screen advert shown on request, once per load, until the child closes it.
class Interstitial : public AdPlacement {
 public:
  // Shows the loaded advert (opened event); returns false and shows nothing when none is loaded.
  virtual bool show() = 0;
  virtual bool isShowing() const = 0;
};

class AdsNetwork {
 public:
  virtual ~AdsNetwork() = default;
  virtual bool isSupported() const = 0;
  virtual bool isAdMobSupported() const = 0;
  // AdMob's application-id form ("ca-app-pub-", 16 digits, "~", 10 digits). Loads before a
  // successful initialisation end in an error event.
  virtual ServiceStatus initializeAdMob(const std::string& applicationId) = 0;
  // Always an object, owned by the caller: where adverts are unsupported its loads end in errors.
  // It must not outlive the network's runtime.
  virtual std::unique_ptr<BannerView> createBannerView() = 0;
  virtual std::unique_ptr<Interstitial> createInterstitial() = 0;
};

}  // namespace pf
