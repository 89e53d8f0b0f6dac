#pragma once
// The app as a host runs it: reads the app's document, makes the shell the root of the display and
// enters the home screen.
#include <memory>

#include "platform/runtime/app.h"

namespace app {

class HomeView_android;

class CookingApp : public pf::App {
 public:
  explicit CookingApp(pf::AppContext& context);
  ~CookingApp() override;
  HomeView_android& shell() { return *shell_; }
  std::string currentScene() const override;

 private:
  std::shared_ptr<HomeView_android> shell_;
};

// The factory the hosts call.
std::unique_ptr<pf::App> makeCookingApp(pf::AppContext& context);

}  // namespace app
