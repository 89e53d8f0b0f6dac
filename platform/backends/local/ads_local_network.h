#pragma once
// The local stand-in for the advert service, desktop and headless alike: test adverts drawn in the
// stage's advert overlay, loads that take `loadDelayMs` on the runtime's clock, failures steered
// with --ads, and every call and event recorded in ads.jsonl with the clock time. Following an
// advert never leaves the app or touches the network: the link it leads to goes to urls.jsonl.
//
// Do not destroy a placement inside one of its own event handlers; drop it on a later frame.
#include <memory>

#include "platform/services/ads_network.h"

namespace pf {

class JsonlLog;
class Runtime;
struct LocalAdsState;

// What the stand-in does (the host maps --ads ok|fail|off onto it): loads succeed, every load ends
// in an error, or the service is unsupported.
enum class AdsAvailability { Serving, FailingLoads, Unsupported };

// Where every test advert leads; recorded, never opened.
inline constexpr const char* kTestAdvertLinkUrl = "https://example.com/test-advert";

struct LocalAdsNetworkDef {
  AdsAvailability availability = AdsAvailability::Serving;
  AdsSafety safety{};
  double loadDelayMs = 300;
  JsonlLog* log = nullptr;      // ads.jsonl; nullptr records nothing. Must outlive the placements.
  JsonlLog* linkLog = nullptr;  // urls.jsonl: the links of followed adverts; likewise
};

class LocalAdsNetwork : public AdsNetwork {
 public:
  // `runtime` must outlive this network and every placement it creates.
  explicit LocalAdsNetwork(Runtime& runtime, LocalAdsNetworkDef def = {});
  ~LocalAdsNetwork() override;

  bool isSupported() const override;
  bool isAdMobSupported() const override;
  ServiceStatus initializeAdMob(const std::string& applicationId) override;
  std::unique_ptr<BannerView> createBannerView() override;
  std::unique_ptr<Interstitial> createInterstitial() override;

  // Steers the loads requested from now on: every one ends in an error (the device went offline),
  // or they are served again. Loads already requested keep their outcome. Not for an unsupported
  // network.
  void setLoadsFail(bool isFailing);

 private:
  std::shared_ptr<LocalAdsState> state_;  // shared with the placements, which may outlive this
};

}  // namespace pf
