#pragma once
// The camera roll of this machine's programs, window and headless alike: the permission question
// is drawn over everything (the stage's system overlay) in the device's language and answered by a
// tap on one of its buttons; pictures go into the gallery folder.
#include "platform/backends/local/folder_camera_roll.h"
#include "platform/display/container.h"

namespace pf {

class OverlayCameraRoll : public FolderCameraRoll {
 public:
  // The runtime's stage shows the question; both must outlive this object.
  OverlayCameraRoll(Runtime& runtime, FolderCameraRollDef def) : FolderCameraRoll(runtime, std::move(def)) {}
  ~OverlayCameraRoll() override;

 protected:
  void showQuestion() override;
  void hideQuestion() override;

 private:
  Ref<Container> question_;
};

}  // namespace pf
