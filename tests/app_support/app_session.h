#pragma once
// The app in-process on a virtual clock, with the headless services, driven as a child drives it:
// taps on named parts through the real hit test, frames, and reading the tree and the logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/package_loader.h"
#include "platform/backends/headless/headless_services.h"
#include "platform/device/device_profile.h"
#include "platform/display/stage.h"
#include "platform/headless/gesture_player.h"
#include "platform/headless/node_path.h"
#include "platform/host/host_front_end.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/render/screenshot.h"
#include "platform/runtime/app.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"
#include "promo/exit_dialog.h"
#include "promo/more_apps_panel.h"
#include "shell/cooking_app.h"
#include "shell/home_view.h"
#include "support/temp_folder.h"

namespace testing_app {

namespace fs = std::filesystem;

// A fresh folder for a session's output (or a data folder shared by sessions), kept until the
// test program ends.
inline fs::path freshFolder(const std::string& name) {
  return test_support::freshTempFolder("shell-" + name);
}

inline std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream s(path);
  for (std::string part; std::getline(s, part, '.');) parts.push_back(part);
  return parts;
}

// How a session begins: as the child usually does, with the more-apps panel of the first home
// visit dismissed by its play button and the strip's sweep finished, or as the app launches.
enum class Start { PanelDismissed, AsLaunched };

// The installed files the build wrote, as a folder.
inline pf::Assets builtAssets() {
  return pf::assetFolder(COOKING_ASSETS_DIR);
}

class AppSession {
 public:
  // `options.dataDir` keeps stores between sessions; `outDir` receives the logs.
  AppSession(pf::HostOptions options, fs::path outDir, pf::Assets assets = builtAssets(),
             Start start = Start::PanelDismissed, const pf::AppFactory& makeApp = app::makeCookingApp)
      : host_(pf::HostFrontEndDef{.options = withOutDir(std::move(options), outDir),
                                  .assets = std::move(assets),
                                  .clock = pf::HostClockKind::Virtual,
                                  .runtime = pf::RuntimeOptions{60, 2},
                                  .makeServices = pf::makeHeadlessServices}),
        outDir_(std::move(outDir)) {
    host_.startApp(makeApp);
    player_.emplace(host_.runtime(), [this](int n) {
      frames(n);
      return true;
    });
    if (start == Start::PanelDismissed) dismissPanel();
  }
  // The same with the installed files of a folder (one a test made, with a file changed).
  AppSession(pf::HostOptions options, fs::path outDir, const fs::path& assetsDir,
             Start start = Start::PanelDismissed, const pf::AppFactory& makeApp = app::makeCookingApp)
      : AppSession(std::move(options), std::move(outDir), pf::assetFolder(assetsDir), start, makeApp) {}
  ~AppSession() { close(); }

  // Destroys the app and the services, which writes out the logs.
  void close() { host_.close(); }

  app::HomeView_android& shell() { return static_cast<app::CookingApp&>(*host_.app()).shell(); }
  pf::Stage& stage() { return host_.stage(); }
  pf::Runtime& runtime() { return host_.runtime(); }
  pf::HeadlessServices& services() { return host_.servicesAs<pf::HeadlessServices>(); }
  pf::HostFrontEnd& host() { return host_; }
  const fs::path& outDir() const { return outDir_; }

  // Frames of 1/60 s; background work finishes before each, so loads complete deterministically.
  void frames(int n) { host_.runFrames(n); }
  // Frames without waiting: background work lands whenever it is done.
  void framesNoWait(int n) {
    for (int i = 0; i < n; ++i) {
      host_.virtualClock().advance(runtime().frameIntervalMs());
      runtime().runFrame();
    }
  }

  pf::DisplayObject* find(const std::string& path) { return pf::findByPath(stage(), splitPath(path)); }
  bool isShown(const std::string& path) {
    auto* obj = find(path);
    return obj && obj->isVisibleOnStage();
  }
  pf::Point centreOf(const std::string& path) {
    auto* obj = find(path);
    EXPECT_TRUE(obj) << path << " not found";
    if (!obj) return {-1, -1};
    pf::Rect area = pf::visibleAreaOnStage(*obj);
    EXPECT_FALSE(area.isEmpty()) << path << " is not on the screen";
    return area.center();
  }

  // Drags the home strip, slowly so that it barely glides, until the thumbnail shows whole.
  void bringIntoView(const std::string& thumbnail) {
    for (int attempt = 0; attempt < 10; ++attempt) {
      auto* obj = find(thumbnail);
      if (!obj || !obj->parent() || obj->parent()->name() != "mainScrollContent") return;
      pf::Rect shown = pf::visibleAreaOnStage(*obj), whole = obj->visibleBounds(nullptr);
      if (shown.width >= whole.width - 1) return;
      // The finger lands on the thumbnail that shows most (a gap between thumbnails is not dragged).
      pf::Point grip{-1, -1};
      double best = 0;
      if (auto* strip = dynamic_cast<pf::Container*>(obj->parent())) {
        for (auto& thumb : strip->children()) {
          pf::Rect a = pf::visibleAreaOnStage(*thumb);
          if (a.width * a.height > best) best = a.width * a.height, grip = a.center();
        }
      }
      if (best <= 0) return;
      // Towards the middle of the screen, at most half its width at a time: a strip whose
      // thumbnails are large (a tall screen) glides past one that a fixed step would overshoot.
      const double w = stage().stageWidth();
      const double step = std::clamp(w / 2 - whole.center().x, -0.5 * w, 0.5 * w);
      drag(grip, {grip.x + step, grip.y}, 1.5);
      settleHomeStrip();
    }
  }
  void settleHomeStrip() {
    for (int i = 0; i < 600 && shell().homeScroll() && shell().homeScroll()->isMoving(); ++i) frames(1);
  }

  // A tap as a finger makes it, over three frames.
  void tap(const std::string& path) {
    bringIntoView(path);
    player_->tap(centreOf(path));
  }
  void tapAt(pf::Point p) { player_->tap(p); }
  void drag(pf::Point from, pf::Point to, double seconds) { player_->drag(from, to, seconds); }
  // Press and release within one call: no frame runs in between.
  void tapNow(const std::string& path) {
    bringIntoView(path);
    pf::Point p = centreOf(path);
    stage().input().pointerDown(7, p, host_.clock().nowMs());
    stage().input().pointerUp(7, p, host_.clock().nowMs());
  }

  // Taps the more-apps panel's visible play button once its icons are in, then lets the strip
  // settle. A stage wider than the portrait layout leaves the button off the screen, and the panel up.
  void dismissPanel() {
    frames(1);
    for (const char* play : {"appName1.start", "appName2.start"}) {
      if (isShown(play) && !pf::visibleAreaOnStage(*find(play)).isEmpty()) {
        tap(play);
        break;
      }
    }
    settleHomeStrip();
  }

  // Opens a dish from the home strip and waits for its package.
  void openDish(const std::string& themeKey) {
    tap(themeKey);
    waitForDish();
  }
  void waitForDish() {
    for (int i = 0; i < 120 && shell().loader() && !shell().loader()->isLoaded(); ++i) frames(1);
    frames(1);
  }

  // What the screen shows.
  pf::BitmapData picture() {
    pf::BitmapData pixels(stage().stageWidth(), stage().stageHeight(), 0xFF000000u | stage().backgroundColor);
    pixels.draw(stage());
    return pixels;
  }
  pf::ServiceStatus savePicture(const pf::BitmapData& pixels, const fs::path& file) {
    fs::create_directories(file.parent_path());
    return pf::savePng(file, pixels);
  }
  // What the screen shows, as a PNG.
  pf::ServiceStatus screenshot(const fs::path& file) { return savePicture(picture(), file); }

  // The lines of a JSON-lines log under the output folder, every one recorded so far.
  std::vector<nlohmann::json> logLines(const std::string& file) {
    host_.flushLogs();
    std::vector<nlohmann::json> lines;
    std::ifstream in(outDir_ / file);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  std::vector<std::string> analyticsEventNames() {
    std::vector<std::string> names;
    for (auto& line : logLines("analytics.jsonl"))
      if (line.contains("event")) names.push_back(line["event"].get<std::string>());
    return names;
  }

 private:
  static pf::HostOptions withOutDir(pf::HostOptions options, const fs::path& outDir) {
    options.outDir = outDir.string();
    return options;
  }

  pf::HostFrontEnd host_;
  fs::path outDir_;
  std::optional<pf::GesturePlayer> player_;
};

}  // namespace testing_app
