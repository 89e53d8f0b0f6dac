#pragma once
// The drawing of an alert: a dimmed screen that takes every tap, a rounded panel with the title,
// the message and the button.
#include <functional>

#include "platform/display/container.h"
#include "platform/services/native_alert.h"

namespace pf {

struct AlertViewDef {
  double stageWidthPx = 1080;
  double stageHeightPx = 1920;
  AlertContent content;
  std::function<void()> onButton;  // called once, from the first tap on the button
  // Measures the texts: the environment of the stage the alert is for.
  const DisplayEnvironment* environment = nullptr;
};

// Named "nativeAlert"; its parts are "alertTitle" (only with a title), "alertMessage" and
// "alertButton".
Ref<Container> makeAlertView(const AlertViewDef& def);

}  // namespace pf
