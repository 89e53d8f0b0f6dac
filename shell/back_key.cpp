#include "platform/device/full_screen.h"
#include "platform/device/key_codes.h"
#include "platform/device/native_application.h"
#include "shell/home_view.h"

namespace app {

void HomeView_android::handleKeys(pf::KeyEvent& event) {
  if (event.keyCode != pf::keys::kBack) return;
  event.preventDefault();
  if (currentScene() == kDishScene) {
    goToHome();
    return;
  }
  // On the home screen the back key leads to the exit question over the more-apps panel, which
  // come with the panel and the dialog.
}

void HomeView_android::handleDeactivate() {
  services_.application->onActivate.subscribe(this, &HomeView_android::handleActivate);
}

void HomeView_android::handleActivate() {
  if (services_.fullScreen && services_.fullScreen->isSupported()) services_.fullScreen->setImmersive(true);
}

}  // namespace app
