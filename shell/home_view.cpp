/*
 * Drives the app's two screens from one long-lived object. The constructor builds the services
 * that last for the run and registers a setup function for each scene; moving to a scene then runs
 * that setup, which creates the screen's visit. A thumbnail tap or the next-dish path stores the
 * dish's key in `target` and its position in `itemCookingListNum`, and the dish setup looks the
 * theme up from that key. Going home ends the dish visit before the home scene is entered. The
 * back key is answered by the first that applies: the open gate, the dish screen, the home screen.
 */
#include "shell/home_view.h"

#include "catalogue/dish_catalogue.h"
#include "export/running_saves.h"
#include "feedback/sound_cues.h"
#include "gate/gate_setting.h"
#include "gate/grown_ups_gate.h"
#include "gate/outbound_links.h"
#include "localisation/dish_text_loader.h"
#include "localisation/dish_text_source.h"
#include "localisation/home_logo.h"
#include "localisation/language.h"
#include "platform/device/device_capabilities.h"
#include "platform/device/full_screen.h"
#include "platform/device/key_codes.h"
#include "platform/device/native_application.h"
#include "platform/runtime/runtime.h"
#include "platform/services/camera_roll.h"
#include "platform/services/platform_services.h"
#include "platform/storage/key_value_store.h"
#include "promo/exit_dialog.h"
#include "promo/more_apps_panel.h"
#include "shell/dish_visit.h"
#include "shell/home_visit.h"

namespace app {

// Builds everything but shows no scene: homeSetup() dereferences AdsClass and moreApps_ without a
// check, so the first move to a scene has to wait until this constructor is done. The strings,
// scenes and advert ids are moved out of `context`, so each of them can be read only once here.
HomeView_android::HomeView_android(ShellContext context)
    : runtime_(context.runtime),
      services_(context.services),
      symbols_(context.symbols),
      document_(*this),
      analytics_(context.services.analytics, std::move(context.analyticsKey)),
      dishTexts_(std::make_unique<DishTextSource>(runtime_, services_.assets)),
      saves_(std::make_unique<RunningSaves>(RunningSavesDef{&runtime_, {}})),
      hasPressBounces_(context.hasPressBounces) {
  setName("HomeView_android");
  // Read ahead, so that the first tap's sound starts at once.
  if (services_.audio) services_.audio->load(soundLibrary());
  for (auto& scene : context.scenes) document_.addScene(std::move(scene));
  document_.setSceneSetup(kHomeScene, [this] { homeSetup(); });
  document_.setSceneSetup(kDishScene, [this] { dishSetup(); });
  permissionStore_ = &services_.stores->open("permission");
  // Has to come before the swap below and before metrics() is handed to the gate, the panel and
  // the dialog. A stage reported as 1280 x 720 is swapped to a `_width` of 720 and a `_height` of
  // 1280, and they are given those numbers.
  detectDevice();
  analytics_.flurryInit();
  analytics_.logEvent("ZEPH - Cooking App Started");
  // The shell always lays out in portrait.
  if (_height < _width) std::swap(_width, _height);
  // Only ARM devices (the real phones and tablets) get the back key and activation handling.
  if (services_.device->processorFamily() == "ARM") {
    applicationEvents_ += services_.application->onKeyDown.subscribe(this, &HomeView_android::handleKeys);
    applicationEvents_ +=
        services_.application->onDeactivate.subscribe(this, &HomeView_android::handleDeactivate);
  }
  // The order from here on follows the pointers: the gate's callback uses AdsClass, links_ takes
  // the gate, and the more-apps panel takes both AdsClass and links_.
  AdsClass = std::make_unique<AdsHandler>(
      runtime_,
      AdsHandlerDef{.network = services_.ads, .device = services_.device, .ids = std::move(context.adIds)});
  if (isGrownUpsGateOn(*services_.device, context.isGrownUpsGateOnInBuild, context.grownUpsGateForRun)) {
    // The gate is given the address of `_lang`, not its text, because at this point it holds only
    // the raw device code; chooseLanguage() settles it during the home setup.
    gate_ = std::make_unique<GrownUpsGate>(GrownUpsGateDef{
        .runtime = &runtime_,
        .symbols = &symbols_,
        .host = this,
        .metrics = metrics(),
        .language = &_lang,
        .seed = context.gateSeed,
        .audio = services_.audio,
        .hasPressBounces = hasPressBounces_,
        // The banner lies above the app: hidden while the gate takes the taps.
        .onShowingChanged = [this](bool isShowing) { AdsClass->setBannerHeldBack(isShowing); }});
  }
  // With the gate off for the run, gate_ is empty and this passes nullptr.
  links_ = std::make_unique<OutboundLinks>(services_.urls, gate_.get());
  auto placedPart = [this](const std::string& name) { return placed(name); };
  moreApps_ = std::make_unique<MoreAppsPanel>(MoreAppsPanelDef{.runtime = &runtime_,
                                                               .assets = services_.assets,
                                                               .metrics = metrics(),
                                                               .language = &_lang,
                                                               .ownPackageId = std::move(context.packageId),
                                                               .placed = placedPart,
                                                               .homeScroll = [this] { return homeScroll(); },
                                                               .ads = AdsClass.get(),
                                                               .analytics = &analytics_,
                                                               .links = links_.get(),
                                                               .audio = services_.audio});
  exitDialog_ = std::make_unique<ExitDialog>(ExitDialogDef{
      .metrics = metrics(), .language = &_lang, .placed = placedPart, .application = services_.application});
}

HomeView_android::~HomeView_android() {
  // Visits take their parts off the shell; end them while it is whole.
  dishVisit_.reset();
  homeVisit_.reset();
}

void HomeView_android::enterFirstScreen() {
  document_.moveToScene(kHomeScene);
}

// Overwrites `_lang` with the raw device code and the size with the unswapped one. A later call
// would therefore undo both the portrait swap in the constructor and the language that
// chooseLanguage() settled on.
void HomeView_android::detectDevice() {
  _lang = services_.device->languageCode();
  ScreenMetrics m = usableScreen(runtime_.stage(), *services_.device, services_.fullScreen);
  _width = m.width;
  _height = m.height;
}

// Gives the bands as they are at the moment of the call. Each setup passes them to its visit once,
// so the banner has to be in its place before the visit is made.
BannerBands HomeView_android::bannerBands() const {
  return bannerBandsAt(AdsClass->isBannerPlacedAtTop(), AdsClass->bannerHeight());
}

AllFoodClass* HomeView_android::composer() const {
  return dishVisit_ ? dishVisit_->composer() : nullptr;
}
pf::PackageLoader* HomeView_android::loader() const {
  return dishVisit_ ? dishVisit_->loader() : nullptr;
}
pf::KineticScroller* HomeView_android::homeScroll() const {
  return homeVisit_ ? homeVisit_->homeScroll() : nullptr;
}

// Runs on every entry to the home scene, also in passing on the way to the next dish, so what it
// does must bear repeating.
void HomeView_android::homeSetup() {
  stop();  // screens never advance by themselves
  homeVisit_ = std::make_unique<HomeVisit>(HomeVisitDef{
      .runtime = &runtime_,
      .shell = this,
      .metrics = metrics(),
      .banner = bannerBands(),
      .placed = [this](const std::string& name) { return placed(name); },
      .hasPressBounces = hasPressBounces_,
  });
  SoundCues(services_.audio).playMusic(MusicScreen::Home);
  // Comes after the visit has laid out the title and before the more-apps list is filled, as the
  // panel reads the language through a pointer to `_lang`.
  chooseLanguage();
  moreApps_->fillList();
  // The panel opens by itself only on the first home screen of the run; later it takes the back
  // key to bring it up.
  if (firstTime) {
    firstTime = false;
    moreApps_->createMoreApps();
  }
  homeVisit_->addListeners([this](pf::PointerEvent& tap) { buttonClick(&tap); });
  // Emptied first, or each return home would append the whole catalogue again. Positions in this
  // list equal positions in the catalogue, which buttonClick() relies on when it steps to the next
  // dish.
  itemCookingList.clear();
  for (const ThemeDefinition& theme : themeCatalogue()) itemCookingList.push_back(theme.key);
}

void HomeView_android::chooseLanguage() {
  auto logo = std::dynamic_pointer_cast<pf::Container>(placed("logoTxt"));
  auto log = [this](const std::string& name) { analytics_.logEvent(name); };
  // Without a logo container to work on, the language is still resolved; the event carries the
  // code as it was before that.
  if (!logo) {
    log(std::string(kDeviceLanguageEvent) + _lang);
    _lang = resolveLanguage(_lang);
    return;
  }
  // The `app::` is needed: inside the class the plain name finds this member function and hides
  // the free one.
  app::chooseLanguage(_lang, *logo, log);
}

void HomeView_android::buttonClick(pf::PointerEvent* tap) {
  if (tap) {
    // The handler runs on the thumbnail itself: the current target names the dish.
    target = tap->currentTarget ? tap->currentTarget->name() : std::string();
    // Keeps the position in step with the tapped dish, so that a later next-dish call continues
    // from it.
    for (size_t i = 0; i < itemCookingList.size(); ++i)
      if (itemCookingList[i] == target) itemCookingListNum = static_cast<int>(i);
    SoundCues(services_.audio).play(SoundAction::ThumbnailTapped);
  } else {
    // The last dish of the catalogue is followed by the first.
    const int lastPosition = static_cast<int>(themeCatalogue().size()) - 1;
    // With five dishes `lastPosition` is 4: position 3 moves on to 4, and 4 goes back to 0.
    itemCookingListNum = itemCookingListNum < lastPosition ? itemCookingListNum + 1 : 0;
    // The list is filled by homeSetup(), so a home screen must have been entered before; at()
    // throws on an empty list.
    target = itemCookingList.at(itemCookingListNum);
  }
  // Synchronous: the dish setup has run when this returns.
  document_.moveToScene(kDishScene);
  // The home strip goes; a second quick tap can no longer reach a thumbnail.
  homeVisit_.reset();
  // The gallery question, at most once per installation; nobody waits for the answer.
  auto* roll = services_.cameraRoll;
  if (roll && roll->permissionStatus() != pf::PermissionStatus::Granted &&
      !permissionStore_->has("request")) {
    roll->requestPermission();
    // Stored whatever the answer turns out to be, so a refusal is not followed by another question
    // at the next dish. The flush comes straight after, without waiting for the app to close.
    permissionStore_->set("request", true);
    permissionStore_->flush();
  }
}

void HomeView_android::dishSetup() {
  stop();
  // Done before bannerBands() is read for the visit below, so the dish is laid out for the
  // banner's new position.
  AdsClass->setBannerPosition(true);
  const ThemeDefinition* theme = findTheme(target);
  if (!theme) return;
  dishVisit_ = std::make_unique<DishVisit>(
      DishVisitDef{.runtime = &runtime_,
                   .services = &services_,
                   .symbols = &symbols_,
                   .texts = dishTexts_.get(),
                   .saves = saves_.get(),
                   .shell = this,
                   .metrics = metrics(),
                   .banner = bannerBands(),
                   .theme = theme,
                   .language = _lang,
                   .placed = [this](const std::string& name) { return placed(name); },
                   .goHome = [this] { goToHome(); },
                   .openNextDish = [this] { nextImage(); },
                   .hasPressBounces = hasPressBounces_});
  SoundCues(services_.audio).playMusic(MusicScreen::Dish);
  analytics_.logEventGameOpened(target);
  // Started only once dishVisit_ is set, so that code reaching back through loader() or composer()
  // during loading finds the visit.
  dishVisit_->startLoading();
}

// Also reached through the dish visit's own `goHome` callback. The visit is destroyed before this
// returns, so its code must not touch its members after making that call.
void HomeView_android::goToHome() {
  AdsClass->refreshAdMobAd();
  dishVisit_.reset();
  document_.moveToScene(kHomeScene);
}

// Passing through home ends the old dish visit and refills the catalogue list before buttonClick()
// picks the following entry. The same rule holds as for goToHome(): the calling visit is gone on
// return.
void HomeView_android::nextImage() {
  goToHome();
  buttonClick(nullptr);
}

void HomeView_android::handleKeys(pf::KeyEvent& event) {
  if (event.keyCode != pf::keys::kBack) return;
  // Comes before the branches, so the key's default action is held back in every case, even when
  // the exit question is already open and nothing new is shown.
  event.preventDefault();
  // A grown-up's question open: the key closes it, and does nothing more.
  if (gate_ && gate_->isShowing()) {
    gate_->close();
    return;
  }
  if (currentScene() == kDishScene) {
    goToHome();
    return;
  }
  // Home: the exit question over the more-apps panel; once it shows, only its buttons answer.
  moreApps_->armPlayButton();
  if (!exitDialog_->isShown()) {
    // The panel may be up already, from the first home screen or an earlier back key; it is then
    // left as it is.
    if (!moreApps_->isShown()) moreApps_->createMoreApps();
    exitDialog_->createDialog();
  }
}

void HomeView_android::handleDeactivate() {
  // Every deactivation arms it; one handler answers the activations that follow.
  if (!activation_.isConnected())
    activation_ = services_.application->onActivate.subscribe(this, &HomeView_android::handleActivate);
}

void HomeView_android::handleActivate() {
  // Asked for again on each return, since Android can bring the system bars back while the app is
  // away.
  if (services_.fullScreen && services_.fullScreen->isSupported()) services_.fullScreen->setImmersive(true);
}

}  // namespace app
