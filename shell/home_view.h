#pragma once
// The app shell: the document object at the root of the display, created once at start-up and
// living until the app exits. It holds what lives for the run (screen metrics, language, advert
// controller, analytics, catalogue position, the dish texts) and the current screen's visit: a
// HomeVisit or a DishVisit, made on entering its screen and destroyed on leaving it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/screen_metrics.h"
#include "platform/display/clip.h"
#include "platform/runtime/document.h"
#include "services/ads_handler.h"
#include "services/usage_analytics.h"

namespace pf {
class KeyValueStore;
class KineticScroller;
class PackageLoader;
class Runtime;
class SymbolRegistry;
struct KeyEvent;
struct PlatformServices;
}  // namespace pf

namespace app {

class AllFoodClass;
class DishTextSource;
class DishVisit;
class ExitDialog;
class GrownUpsGate;
class HomeVisit;
class MoreAppsPanel;
class OutboundLinks;
class RunningSaves;

// Everything the shell needs from outside: the platform, the symbol registry and the document.
struct ShellContext {
  pf::Runtime& runtime;
  pf::PlatformServices& services;
  pf::SymbolRegistry& symbols;
  std::vector<pf::SceneDefinition> scenes;  // "Scene 1" (home) and "Scene 2" (dish)
  AdIds adIds;
  std::string analyticsKey;
  std::string packageId;        // this app's store package id
  bool hasPressBounces = true;  // off only to compare a layout with and without them
  // The grown-ups' gate before links out of the app: the build's setting, the run's choice
  // (--grown-ups-gate; decides when given) and the seed of its questions.
  bool isGrownUpsGateOnInBuild = false;
  std::optional<bool> grownUpsGateForRun;
  uint64_t gateSeed = 1;
};

inline constexpr const char* kHomeScene = "Scene 1";
inline constexpr const char* kDishScene = "Scene 2";

class HomeView_android : public pf::Clip {
 public:
  // Start-up; the caller adds the shell to the stage and then calls enterFirstScreen().
  explicit HomeView_android(ShellContext context);
  ~HomeView_android() override;
  void enterFirstScreen();

  // Screen metrics and scaling (W and H of the shell).
  void detectDevice();
  void scalingwidth(pf::DisplayObject& object, double percent) { scaleToWidth(object, percent, metrics()); }
  void scalingheight(pf::DisplayObject& object, double percent) { scaleToHeight(object, percent, metrics()); }
  ScreenMetrics metrics() const { return {_width, _height}; }
  // Where the advert banner lies over the screen now, for laying a screen out clear of it.
  BannerBands bannerBands() const;

  // Home screen.
  void homeSetup();
  // A tap on a thumbnail, or nullptr for the next dish in catalogue order.
  void buttonClick(pf::PointerEvent* tap);
  void chooseLanguage();

  // Dish screen host.
  void dishSetup();
  void goToHome();
  // The next-dish path: home, then at once the following dish.
  void nextImage();

  // Back key and activation.
  void handleKeys(pf::KeyEvent& event);
  void handleDeactivate();
  void handleActivate();

  // State that tests and the other screens read; transient.
  const std::string& currentScene() const { return document_.currentScene(); }
  const std::string& themeKey() const { return target; }
  const std::string& language() const { return _lang; }
  int catalogueIndex() const { return itemCookingListNum; }
  const std::vector<std::string>& catalogueOrder() const { return itemCookingList; }
  MoreAppsPanel& moreApps() const { return *moreApps_; }
  ExitDialog& exitDialog() const { return *exitDialog_; }
  // The grown-ups' gate, or nullptr when it is off for the run.
  GrownUpsGate* grownUpsGate() const { return gate_.get(); }
  DishVisit* dishVisit() const { return dishVisit_.get(); }
  AllFoodClass* composer() const;
  pf::PackageLoader* loader() const;
  pf::KineticScroller* homeScroll() const;
  // The picture saves still running, whatever screen is shown.
  RunningSaves& runningSaves() const { return *saves_; }
  // The one advert controller of the run; the more-apps panel calls showBannerAd() and adReq().
  AdsHandler& adsHandler() const { return *AdsClass; }
  pf::Ref<> placed(const std::string& name) const { return document_.placedPart(name); }

 private:
  pf::Runtime& runtime_;
  pf::PlatformServices& services_;
  pf::SymbolRegistry& symbols_;
  pf::Document document_;

  // Kept for the whole run.
  double _width = 0;
  double _height = 0;
  std::string _lang;
  pf::KeyValueStore* permissionStore_ = nullptr;
  UsageAnalytics analytics_;
  std::unique_ptr<AdsHandler> AdsClass;
  // Every link out of the app goes through links_, behind the gate when it is on; the panel uses them.
  std::unique_ptr<GrownUpsGate> gate_;
  std::unique_ptr<OutboundLinks> links_;
  std::unique_ptr<MoreAppsPanel> moreApps_;
  std::unique_ptr<ExitDialog> exitDialog_;
  std::unique_ptr<DishTextSource> dishTexts_;
  std::unique_ptr<RunningSaves> saves_;  // outlives the visits that start them
  bool firstTime = true;
  std::vector<std::string> itemCookingList;
  int itemCookingListNum = 0;
  std::string target;
  bool hasPressBounces_ = true;

  // The current screen's visit. During the move from home to a dish both exist until the home
  // visit ends, right after the dish setup.
  std::unique_ptr<HomeVisit> homeVisit_;
  std::unique_ptr<DishVisit> dishVisit_;
  pf::Connections applicationEvents_;  // the back key and deactivation, on ARM devices
  pf::Connection activation_;          // from the first deactivation on
};

}  // namespace app
