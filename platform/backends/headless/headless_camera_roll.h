#pragma once
// The camera roll of scripted runs: the question is drawn as the window draws it, so screenshots
// show it, and is answered by the script's `answer` (or a tap on one of its buttons); pictures go
// into the run's gallery folder.
#include "platform/backends/local/overlay_camera_roll.h"

namespace pf {

class HeadlessCameraRoll : public OverlayCameraRoll {
 public:
  HeadlessCameraRoll(Runtime& runtime, FolderCameraRollDef def)
      : OverlayCameraRoll(runtime, std::move(def)) {}

  // The script's `answer allow|deny`. Returns false when no question is pending.
  bool answerPendingRequest(bool isAllowed);
  // How many times the question was put up in this run.
  int questionsShown() const { return questionsShown_; }

 protected:
  void showQuestion() override {
    ++questionsShown_;
    OverlayCameraRoll::showQuestion();
  }

 private:
  int questionsShown_ = 0;
};

}  // namespace pf
