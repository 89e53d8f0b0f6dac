#pragma once
// The gallery-permission question as a device puts it up: a dimmed screen that takes every tap, a
// panel with the question and two buttons, in the device's language and in fonts that have its
// glyphs.
#include <functional>
#include <string>

#include "platform/display/container.h"

namespace pf {

class DisplayEnvironment;

struct PermissionQuestionDef {
  double stageWidthPx = 1080;
  double stageHeightPx = 1920;
  std::string deviceLanguage = "en";  // as the device reports it; picks the words
  // Measures the texts and checks their glyphs: the environment of the stage the question is for.
  const DisplayEnvironment* environment = nullptr;
  std::function<void(bool isAllowed)> onAnswer;  // called once, from a tap on a button
};

// Named "galleryPermissionQuestion"; its panel is "panel", with the texts "question",
// "allowLabel" and "denyLabel" and the buttons "allowButton" and "denyButton".
Ref<Container> makePermissionQuestionView(const PermissionQuestionDef& def);

}  // namespace pf
