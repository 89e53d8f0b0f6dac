#pragma once
// The app in-process with the headless services on a virtual clock, as the headless host runs it,
// for benchmarks that drive it through its screens.
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/assets/package_loader.h"
#include "platform/headless/gesture_player.h"
#include "platform/headless/headless_services.h"
#include "platform/render/render_environment.h"
#include "shell/cooking_app.h"
#include "shell/home_view.h"

namespace bench {

namespace fs = std::filesystem;

struct AppRun {
  AppRun()
      : out(fs::temp_directory_path() / ("cooking-bench-" + std::to_string(::getpid()))),
        stage(std::make_shared<pf::Stage>(1080, 1920)),
        runtime(*stage, clock),
        render(pf::RenderEnvironmentDef{fs::path(COOKING_ASSETS_DIR) / "fonts"}) {
    options.isHeadless = true;
    options.galleryPermission = pf::GalleryPermissionMode::Granted;
    fs::create_directories(out);
    services = pf::makeHeadlessServices({options, COOKING_ASSETS_DIR, out, out / "data", *stage, runtime});
    context.emplace(pf::AppContext{*stage, runtime, services->bundle()});
    app = app::makeCookingApp(*context);
  }
  ~AppRun() {
    app.reset();
    runtime.waitForBackgroundWork();
    services.reset();
    fs::remove_all(out);
  }
  app::HomeView_android& shell() { return static_cast<app::CookingApp&>(*app).shell(); }
  // One frame of 1/60 s on the virtual clock; background work lands whenever it is done.
  void frame() {
    clock.advance(1000.0 / 60);
    runtime.runFrame();
  }
  // Frames until the package on its way has loaded (the dish is handed to the composer).
  void waitForDish() {
    while (shell().loader() && !shell().loader()->isLoaded()) {
      runtime.waitForBackgroundWork();
      frame();
    }
  }
  // The next dish in catalogue order (the next-dish path: home, then the open-dish step).
  void visitNextDish() {
    shell().nextImage();
    waitForDish();
  }
  // Opens the dish of `themeKey` from the home screen as a tap on its thumbnail does, and returns
  // at once: the package is still on its way.
  void tapThumbnail(const std::string& themeKey) {
    pf::PointerEvent tap;
    tap.currentTarget = tap.target = stage->findDescendant(themeKey).get();
    shell().buttonClick(&tap);
  }

  fs::path out;
  pf::HostOptions options;
  pf::VirtualClock clock;
  pf::Ref<pf::Stage> stage;
  pf::Runtime runtime;
  pf::RenderEnvironment render;
  std::unique_ptr<pf::HeadlessServices> services;
  std::optional<pf::AppContext> context;
  std::unique_ptr<pf::App> app;
};

}  // namespace bench
