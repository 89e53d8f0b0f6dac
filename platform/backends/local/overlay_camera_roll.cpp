/*
 * The permission question is put on the stage's system overlay and taken down again when the base
 * class asks. Taps answer through laterAnswerer, so the view is removed after its tap handler has
 * returned.
 */
#include "platform/backends/local/overlay_camera_roll.h"

#include "platform/backends/local/permission_question_view.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace pf {

// Done here because question_ no longer exists once the base destructor runs.
OverlayCameraRoll::~OverlayCameraRoll() {
  hideQuestion();
}

void OverlayCameraRoll::showQuestion() {
  // Otherwise a question still up would be left on the stage when question_ is overwritten.
  hideQuestion();
  Stage& stage = runtime().stage();
  const DisplayEnvironment* environment = stage.environment();
  question_ = makePermissionQuestionView(PermissionQuestionDef{
      .stageWidthPx = double(stage.stageWidth()),
      .stageHeightPx = double(stage.stageHeight()),
      .deviceLanguage = environment ? environment->deviceLanguage() : std::string("en"),
      .environment = environment,
      .onAnswer = laterAnswerer(),
  });
  stage.overlay(Stage::OverlayLevel::System).addChild(question_);
}

void OverlayCameraRoll::hideQuestion() {
  if (!question_) return;
  question_->removeFromParent();
  question_.reset();
}

}  // namespace pf
