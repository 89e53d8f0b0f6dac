#pragma once
// The camera roll of scripted runs: the permission question is "shown" by waiting for the script's
// answer (or none), and pictures go into the run's gallery folder.
#include "platform/backends/local/folder_camera_roll.h"

namespace pf {

class HeadlessCameraRoll : public FolderCameraRoll {
 public:
  HeadlessCameraRoll(Runtime& runtime, FolderCameraRollDef def) : FolderCameraRoll(runtime, std::move(def)) {}

  // The script's `answer allow|deny`. Returns false when no question is pending.
  bool answerPendingRequest(bool isAllowed);
  // How many times the question was put up in this run.
  int questionsShown() const { return questionsShown_; }

 protected:
  void showQuestion() override { ++questionsShown_; }
  void hideQuestion() override {}

 private:
  int questionsShown_ = 0;
};

}  // namespace pf
