#pragma once
// The app shell: the document object at the root of the display. It holds all app-level state
// (screen metrics, language, advert controller, dish catalogue position) and the members of the
// current screen visit, and runs start-up, the home screen and the dish screen host.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/runtime/document.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"
#include "services/ads_handler.h"
#include "shell/screen_metrics.h"

namespace pf {
class KeyValueStore;
class KineticScroller;
class PackageLoader;
class SymbolRegistry;
struct KeyEvent;
}  // namespace pf

namespace app {

class AllFoodClass;
class DishTextBook;
class MoreAppsPanel;
class PictureExport;

// Everything the shell needs from outside: the platform, the symbol registry and the document.
struct ShellContext {
  pf::Runtime& runtime;
  pf::PlatformServices& services;
  pf::SymbolRegistry& symbols;
  std::vector<pf::SceneDefinition> scenes;  // "Scene 1" (home) and "Scene 2" (dish)
  AdIds adIds;
  std::string analyticsKey;
};

inline constexpr const char* kHomeScene = "Scene 1";
inline constexpr const char* kDishScene = "Scene 2";

class HomeView_android : public pf::Clip {
 public:
  // Start-up; the caller adds the shell to the stage and then calls enterFirstScreen().
  explicit HomeView_android(ShellContext context);
  ~HomeView_android() override;
  void enterFirstScreen();
  // Reads the dish texts in the background; needs the shell to be shared-owned.
  void startLoadingDishTexts() { loadDishTexts(); }

  // Screen metrics and scaling (W and H of the shell).
  void detectDevice();
  void scalingwidth(pf::DisplayObject& clip, double percent) { scaleToWidth(clip, percent, metrics()); }
  void scalingheight(pf::DisplayObject& clip, double percent) { scaleToHeight(clip, percent, metrics()); }
  ScreenMetrics metrics() const { return {_width, _height}; }

  // Home screen.
  void homeSetup();
  void addListeners();
  // A tap on a thumbnail, or nullptr for the next dish in catalogue order.
  void buttonClick(pf::PointerEvent* tap);
  void onThumbnailTap(pf::PointerEvent& tap) { buttonClick(&tap); }
  void chooseLanguage();

  // Dish screen host.
  void dishSetup();
  void _initSettings();
  void progress();
  void finishedloadingImg();
  void goToHome();
  void onHomeButtonTap(pf::PointerEvent&) { goToHome(); }
  // The next-dish path: home, then at once the following dish.
  void nextDish();

  // Back key and activation.
  void handleKeys(pf::KeyEvent& event);
  void handleDeactivate();
  void handleActivate();

  // Usage analytics.
  void flurryInit();
  void logEvent(const std::string& name);
  void logEventFlurry(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& params);
  void logEventGameOpened(const std::string& key);

  // State that tests and the other screens read.
  const std::string& currentScene() const { return document_.currentScene(); }
  const std::string& target() const { return target_; }
  const std::string& language() const { return _lang; }
  int catalogueIndex() const { return itemCookingListNum; }
  AllFoodClass* composer() const { return foodClass.get(); }
  pf::PackageLoader* loader() const { return loader_.get(); }
  pf::KineticScroller* homeScroll() const { return _homeScroll.get(); }
  // The one advert controller of the run; the more-apps panel calls showBannerAd() and adReq().
  AdsHandler& adsHandler() const { return *AdsClass; }
  pf::Ref<> placed(const std::string& name) const { return document_.placedPart(name); }

  // The dish catalogue order, position 0 to 9.
  static const std::vector<std::string>& catalogueOrder();
  // The dish package path for a theme key, or "" for an unknown key.
  static std::string packagePath(const std::string& themeKey);

 private:
  void loadDishTexts();
  void startSpinner();
  void startTwelvePartAnimation();
  pf::Ref<pf::Clip> findTwelvePartClip() const;

  pf::Runtime& runtime_;
  pf::PlatformServices& services_;
  pf::SymbolRegistry& symbols_;
  pf::Document document_;
  AdIds adIds_;
  std::string analyticsKey_;

  // Kept for the whole run.
  double _width = 0;
  double _height = 0;
  std::string _lang;
  pf::KeyValueStore* permissionStore_ = nullptr;
  std::unique_ptr<AdsHandler> AdsClass;
  std::unique_ptr<MoreAppsPanel> moreApps_;
  bool firstTime = true;
  std::vector<std::string> itemCookingList;
  int itemCookingListNum = 0;
  std::string target_;
  bool isAnalyticsReady_ = false;
  // Read off the display thread at start-up; English until it arrives.
  std::shared_ptr<const DishTextBook> dishTexts_;

  // Home screen visit.
  pf::Ref<pf::Container> homeContainer;
  std::unique_ptr<pf::KineticScroller> _homeScroll;

  // Dish screen visit.
  std::unique_ptr<pf::PackageLoader> loader_;
  pf::Ref<pf::DisplayObject> clip;
  std::unique_ptr<AllFoodClass> foodClass;
  std::unique_ptr<PictureExport> export_;
};

}  // namespace app
