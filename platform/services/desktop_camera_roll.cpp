/*
 * Puts the permission question on the stage's system overlay and holds it in question_, which is
 * empty while no question is up.
 */
#include "platform/services/desktop_camera_roll.h"

#include "platform/display/stage.h"
#include "platform/services/permission_question_view.h"

namespace pf {

DesktopCameraRoll::DesktopCameraRoll(Runtime& runtime, Stage& stage, CameraRollDef def)
    : CameraRoll(runtime, std::move(def)), stage_(stage) {}

DesktopCameraRoll::~DesktopCameraRoll() {
  // Must happen here: the base destructor can no longer reach this override, and the question
  // would stay on the stage.
  hideQuestion();
}

void DesktopCameraRoll::showQuestion() {
  hideQuestion();
  question_ = makePermissionQuestionView(
      {double(stage_.stageWidth()), double(stage_.stageHeight()), laterAnswerer()});
  stage_.overlay(Stage::OverlayLevel::System).addChild(question_);
}

void DesktopCameraRoll::hideQuestion() {
  if (!question_) return;
  question_->removeFromParent();
  question_.reset();
}

}  // namespace pf
