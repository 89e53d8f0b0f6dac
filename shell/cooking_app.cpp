/*
 * Builds the app around its shell and offers three ways to make it, which differ in when the
 * document is read. Each path ends in the constructor, which registers the document's symbols,
 * moves its scenes into the shell, puts the shell on the stage and enters the first screen. The
 * build's settings and the run's options meet in the shell's context.
 */
#include "shell/cooking_app.h"

#include <build_settings.h>

#include <chrono>
#include <cstdio>

#include "platform/assets/app_document.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"
#include "shell/home_view.h"

namespace app {

namespace {
AdIds adIdsFromBuild() {
  namespace s = pf::build_settings;
  return {.applicationId = std::string(s::kAdMobApplicationId),
          .bannerUnitId = std::string(s::kAdMobBannerUnitId),
          .interstitialUnitId = std::string(s::kAdMobInterstitialUnitId),
          .exitInterstitialUnitId = std::string(s::kAdMobExitInterstitialUnitId)};
}
}  // namespace

CookingApp::CookingApp(pf::AppContext& context, pf::AppDocument document, double documentWaitMs,
                       CookingAppOptions options)
    : documentWaitMs_(documentWaitMs) {
  pf::registerAppDocument(document, symbols_);
  // A failed read is only reported: the shell is still built, with whatever scenes the document
  // holds.
  if (!document.isLoaded()) std::fprintf(stderr, "cooking: %s\n", document.error.c_str());
  shell_ = std::make_shared<HomeView_android>(
      ShellContext{.runtime = context.runtime,
                   .services = context.services,
                   .symbols = symbols_,
                   .scenes = std::move(document.scenes),
                   .adIds = adIdsFromBuild(),
                   .analyticsKey = std::string(pf::build_settings::kAnalyticsKey),
                   .packageId = std::string(pf::build_settings::kAppPackageId),
                   .hasPressBounces = options.hasPressBounces,
                   .isGrownUpsGateOnInBuild = pf::build_settings::kGrownUpsGate,
                   .grownUpsGateForRun = options.grownUpsGate,
                   .gateSeed = options.gateSeed});
  context.stage.addChildAt(shell_, 0);
  shell_->enterFirstScreen();
}

CookingApp::~CookingApp() {
  // The stage was given the shell too, so it is taken off here, before the members go and symbols_
  // with them.
  if (shell_) shell_->removeFromParent();
}

std::string CookingApp::currentScene() const {
  return shell_->currentScene();
}

std::unique_ptr<pf::App> makeCookingApp(pf::AppContext& context) {
  return std::make_unique<CookingApp>(context, pf::readAppDocument(context.services.assets), 0);
}

pf::AppFactory cookingAppFactory(CookingAppOptions options) {
  return [options](pf::AppContext& context) -> std::unique_ptr<pf::App> {
    return std::make_unique<CookingApp>(context, pf::readAppDocument(context.services.assets), 0, options);
  };
}

pf::AppFactory makeCookingAppReadingAhead(const pf::Assets& assets, CookingAppOptions options) {
  // A future can't be copied but a pf::AppFactory may be, so its copies share this one read.
  auto read = std::make_shared<std::future<pf::AppDocument>>(pf::readAppDocumentAhead(assets));
  return [read, options](pf::AppContext& context) -> std::unique_ptr<pf::App> {
    // One app per read: a second call reads the document afresh.
    if (!read->valid()) return cookingAppFactory(options)(context);
    const auto waitStart = std::chrono::steady_clock::now();
    // Blocks until the read ends and leaves the future invalid, which sends a later call to the
    // fresh read above.
    pf::AppDocument document = read->get();
    // A read of 80 ms begun 50 ms before this call gives about 30; one already finished gives
    // nearly 0.
    const double waitMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waitStart).count();
    return std::make_unique<CookingApp>(context, std::move(document), waitMs, options);
  };
}

}  // namespace app
