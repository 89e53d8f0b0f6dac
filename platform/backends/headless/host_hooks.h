#pragma once
// What the session script reaches in the platform services beyond touch input. The headless
// services fill these in; a hook left empty makes its command fail with a message that says so.
#include <functional>

#include "platform/services/service_status.h"

namespace pf {

struct HostHooks {
  // A key press (Android key code); the app may cancel its default action.
  std::function<ServiceStatus(int keyCode)> keyDown;
  // The app goes to the background, or comes back.
  std::function<ServiceStatus()> deactivate;
  std::function<ServiceStatus()> activate;
  // Answers the gallery-permission question the app is showing; fails when none is pending.
  std::function<ServiceStatus(bool isAllowed)> answerPermission;
};

}  // namespace pf
