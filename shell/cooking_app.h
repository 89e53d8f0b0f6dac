#pragma once
// The app as a host runs it: reads the app's document, makes the shell the root of the display and
// enters the home screen.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/assets/app_document.h"
#include "platform/assets/symbol_registry.h"
#include "platform/runtime/app.h"

namespace app {

class HomeView_android;

struct CookingAppOptions {
  bool hasPressBounces = true;  // off only to compare a layout with and without them
  // The grown-ups' gate for this run (--grown-ups-gate); unset, the device and the build decide.
  std::optional<bool> grownUpsGate;
  // The seed of the gate's questions and key orders: fixed, so that tests and headless runs ask the
  // same every time; the window seeds it from the clock.
  uint64_t gateSeed = 1;
};

class CookingApp : public pf::App {
 public:
  // `document`: the app's document, read; `documentWaitMs`: how long the host waited for its read.
  CookingApp(pf::AppContext& context, pf::AppDocument document, double documentWaitMs,
             CookingAppOptions options = {});
  ~CookingApp() override;
  HomeView_android& shell() { return *shell_; }
  std::string currentScene() const override;
  // How long the display thread waited for the document's read to end.
  double startUpWaitMs() const override { return documentWaitMs_; }

 private:
  // This app's symbols (its document's, and the open dish's); outlives the shell that uses it.
  pf::SymbolRegistry symbols_;
  std::shared_ptr<HomeView_android> shell_;
  double documentWaitMs_ = 0;
};

// A factory that reads the app's document when the host calls it.
std::unique_ptr<pf::App> makeCookingApp(pf::AppContext& context);
// The same, making the app with `options`.
pf::AppFactory cookingAppFactory(CookingAppOptions options);
// A factory for one app whose document is read from now on, while the host starts (the program's
// own start: video, window, fonts); the host's call waits for what is left of the read.
pf::AppFactory makeCookingAppReadingAhead(const pf::Assets& assets, CookingAppOptions options = {});

}  // namespace app
