/*
 * Shows the permission question as a view on the stage's system overlay and takes it down again,
 * one question at a time. The answer goes back through the callback from laterAnswerer().
 */
#include "platform/backends/desktop/desktop_camera_roll.h"

#include "platform/backends/local/permission_question_view.h"
#include "platform/display/stage.h"

namespace pf {

DesktopCameraRoll::DesktopCameraRoll(Runtime& runtime, Stage& stage, FolderCameraRollDef def)
    : FolderCameraRoll(runtime, std::move(def)), stage_(stage) {}

DesktopCameraRoll::~DesktopCameraRoll() {
  // Must happen here: once the base destructor runs, this override is out of reach and the stage
  // could still hold the view.
  hideQuestion();
}

void DesktopCameraRoll::showQuestion() {
  hideQuestion();
  question_ = makePermissionQuestionView({.stageWidthPx = double(stage_.stageWidth()),
                                          .stageHeightPx = double(stage_.stageHeight()),
                                          .onAnswer = laterAnswerer()});
  stage_.overlay(Stage::OverlayLevel::System).addChild(question_);
}

void DesktopCameraRoll::hideQuestion() {
  if (!question_) return;
  question_->removeFromParent();
  question_.reset();
}

}  // namespace pf
