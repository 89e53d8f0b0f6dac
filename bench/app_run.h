#pragma once
// The app in-process with the headless services on a virtual clock, as the headless host runs it,
// for benchmarks that drive it through its screens.
#include <unistd.h>

#include <filesystem>

#include "platform/assets/package_loader.h"
#include "platform/backends/headless/headless_services.h"
#include "platform/headless/gesture_player.h"
#include "platform/host/host_front_end.h"
#include "platform/render/render_environment.h"
#include "shell/cooking_app.h"
#include "shell/home_view.h"

namespace bench {

namespace fs = std::filesystem;

struct AppRun {
  // `name` tells apart the output folders of benchmarks that may run at once.
  // `makeApp`: the app's factory (makeCookingAppReadingAhead to read its document ahead).
  // `device`: the device profile played.
  explicit AppRun(const std::string& name = "app", const pf::AppFactory& makeApp = app::makeCookingApp,
                  const std::string& device = "android-phone")
      : out(fs::temp_directory_path() / ("cooking-bench-" + name + "-" + std::to_string(::getpid()))),
        host(pf::HostFrontEndDef{.options = options(out, device),
                                 .assets = pf::assetFolder(COOKING_ASSETS_DIR),
                                 .clock = pf::HostClockKind::Virtual,
                                 .makeServices = pf::makeHeadlessServices}) {
    host.startApp(makeApp);
  }
  ~AppRun() {
    host.close();
    fs::remove_all(out);
  }
  static pf::HostOptions options(const fs::path& out, const std::string& device = "android-phone") {
    pf::HostOptions o;
    o.isHeadless = true;
    o.deviceProfile = device;
    o.galleryPermission = pf::GalleryPermissionMode::Granted;
    o.outDir = out.string();
    return o;
  }
  app::HomeView_android& shell() { return static_cast<app::CookingApp&>(*host.app()).shell(); }
  pf::Stage& stage() { return host.stage(); }
  pf::Runtime& runtime() { return host.runtime(); }
  pf::FontLibrary& fonts() { return host.render().fonts(); }
  // One frame on the virtual clock; background work lands whenever it is done.
  void frame() {
    host.virtualClock().advance(host.runtime().frameIntervalMs());
    host.runtime().runFrame();
  }
  // Frames until the package on its way has loaded (the dish is handed to the composer).
  void waitForDish() {
    while (shell().loader() && !shell().loader()->isLoaded()) {
      host.runtime().waitForBackgroundWork();
      frame();
    }
  }
  // Opens the dish of `themeKey` from the home screen as a tap on its thumbnail does, and returns
  // at once: the package is still on its way.
  void tapThumbnail(const std::string& themeKey) {
    pf::PointerEvent tap;
    tap.currentTarget = tap.target = stage().findDescendant(themeKey).get();
    shell().buttonClick(&tap);
  }

  fs::path out;
  pf::HostFrontEnd host;
};

}  // namespace bench
