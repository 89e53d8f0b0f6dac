#pragma once
// The in-app question asking the child to let the app save pictures to the gallery: a dimmed
// screen that takes every tap, a panel with the question and two buttons.
#include <functional>

#include "platform/display/container.h"

namespace pf {

struct PermissionQuestionDef {
  double stageWidthPx = 1080;
  double stageHeightPx = 1920;
  std::function<void(bool isAllowed)> onAnswer;  // called once, from a tap on a button
};

// Named "galleryPermissionQuestion"; its buttons are "allowButton" and "denyButton".
Ref<Container> makePermissionQuestionView(const PermissionQuestionDef& def);

}  // namespace pf
