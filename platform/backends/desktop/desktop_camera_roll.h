#pragma once
// The camera roll of the desktop program: the permission question is drawn by the app over
// everything (the stage's system overlay) and answered by a tap; pictures go to the gallery folder
// under the data dir.
#include "platform/backends/local/folder_camera_roll.h"
#include "platform/display/container.h"

namespace pf {

class Stage;

class DesktopCameraRoll : public FolderCameraRoll {
 public:
  // `stage` shows the question and must outlive this object.
  DesktopCameraRoll(Runtime& runtime, Stage& stage, FolderCameraRollDef def);
  ~DesktopCameraRoll() override;

 protected:
  void showQuestion() override;
  void hideQuestion() override;

 private:
  Stage& stage_;
  Ref<Container> question_;
};

}  // namespace pf
