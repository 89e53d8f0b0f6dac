/*
 * Builds the app's shell and answers its fixed lookups. The constructor registers the scenes and
 * their setups, measures the device, starts analytics and creates the ad handler, but enters no
 * scene; enterFirstScreen does that as a separate call. The width and height it leaves in _width
 * and _height are in portrait order. The catalogue order and the package paths are keyed by the
 * same ten thumbnail names.
 */
#include <map>

#include "composer/all_food_class.h"
#include "export/picture_export.h"
#include "platform/assets/package_loader.h"
#include "platform/device/device_capabilities.h"
#include "platform/device/native_application.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/services/key_value_store.h"
#include "promo/more_apps_panel.h"
#include "shell/home_view.h"

namespace app {

HomeView_android::HomeView_android(ShellContext context)
    : runtime_(context.runtime),
      services_(context.services),
      symbols_(context.symbols),
      document_(*this),
      adIds_(std::move(context.adIds)),
      analyticsKey_(std::move(context.analyticsKey)),
      moreApps_(std::make_unique<MoreAppsPanel>()) {
  setName("HomeView_android");
  // 1. The two screens and their setups.
  for (auto& scene : context.scenes) document_.addScene(std::move(scene));
  // The setups are only stored here. They capture this, so they must not run once the shell is
  // destroyed.
  document_.setSceneSetup(kHomeScene, [this] { homeSetup(); });
  document_.setSceneSetup(kDishScene, [this] { dishSetup(); });
  // 2. The store that remembers the gallery question.
  permissionStore_ = &services_.stores->open("permission");
  // 3. One stage pixel is one device pixel; all layout is computed from W and H.
  runtime_.stage().setAlignTopLeft(true);
  runtime_.stage().setNoScale(true);
  // 4.
  detectDevice();
  // 5.
  flurryInit();
  logEvent("ZEPH - Cooking App Started");
  // 6. The shell always lays out in portrait.
  if (_height < _width) std::swap(_width, _height);
  // 7. Only ARM devices (the real phones and tablets) get the back key and activation handling.
  if (services_.device->processorFamily() == "ARM") {
    services_.application->onKeyDown.subscribe(this, &HomeView_android::handleKeys);
    services_.application->onDeactivate.subscribe(this, &HomeView_android::handleDeactivate);
  }
  // 8.
  AdsClass = std::make_unique<AdsHandler>(runtime_, AdsHandlerDef{services_.ads, services_.device, adIds_});
}

HomeView_android::~HomeView_android() {
  // The constructor touches application only on ARM, so elsewhere it may be null. The handlers are
  // bound to this object and must be off the events before it goes.
  if (services_.application) {
    services_.application->onKeyDown.unsubscribe(this, &HomeView_android::handleKeys);
    services_.application->onDeactivate.unsubscribe(this, &HomeView_android::handleDeactivate);
    services_.application->onActivate.unsubscribe(this, &HomeView_android::handleActivate);
  }
}

void HomeView_android::enterFirstScreen() {
  document_.moveToScene(kHomeScene);
}

// Stores the sizes as measured: a 1920 x 1080 stage gives _width 1920 and _height 1080, and it is
// the constructor's later swap that makes them 1080 and 1920.
void HomeView_android::detectDevice() {
  _lang = services_.device->languageCode();
  ScreenMetrics m = usableScreen(runtime_.stage(), *services_.device, services_.fullScreen);
  _width = m.width;
  _height = m.height;
}

const std::vector<std::string>& HomeView_android::catalogueOrder() {
  // The spelling must match the keys in packagePath, capitals included: icecreamThumb and
  // iceCream2Thumb are different dishes.
  static const std::vector<std::string> order = {
      "burgerThumb", "icecreamThumb", "sandwichThumb",   "cakeThumb",  "pizzaThumb",
      "cake1Thumb",  "panCakeThumb",  "sundaeCakeThumb", "donutThumb", "iceCream2Thumb"};
  return order;
}

std::string HomeView_android::packagePath(const std::string& themeKey) {
  // The two cakes cross: the iced cake lives in cake2, the decorated layer cake in cake1.
  static const std::map<std::string, std::string> paths = {{"burgerThumb", "DATA/burgerView"},
                                                           {"icecreamThumb", "DATA/iceCreamView"},
                                                           {"sandwichThumb", "DATA/sandwichVieww"},
                                                           {"cakeThumb", "DATA/cakeView"},
                                                           {"pizzaThumb", "DATA/pizzaView2"},
                                                           {"cake1Thumb", "DATA/cake2"},
                                                           {"panCakeThumb", "DATA/pancake Final"},
                                                           {"sundaeCakeThumb", "DATA/cake1"},
                                                           {"donutThumb", "DATA/donut"},
                                                           {"iceCream2Thumb", "DATA/icecream"}};
  // The match is exact: cake1Thumb gives DATA/cake2, while an unknown key gives an empty string,
  // which a caller must test for before loading.
  auto it = paths.find(themeKey);
  return it == paths.end() ? std::string() : it->second;
}

}  // namespace app
