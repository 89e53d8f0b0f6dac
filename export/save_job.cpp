#include "export/save_job.h"

#include <cstdio>

#include "export/saving_overlay.h"
#include "feedback/sound_cues.h"
#include "platform/runtime/runtime.h"
#include "platform/services/camera_roll.h"
#include "platform/services/native_alert.h"

namespace app {

SaveJob::SaveJob(SaveJobDef def)
    : runtime_(def.runtime),
      cameraRoll_(def.cameraRoll),
      alert_(def.alert),
      audio_(def.audio),
      encoder_(std::move(def.encoder)),
      picture_(std::move(def.picture)),
      overlay_(std::move(def.overlay)) {}

SaveJob::~SaveJob() = default;

void SaveJob::start() {
  if (isStarted_) return;
  isStarted_ = true;
  // The encoder begins at the end of the capture's frame, so that its first slice has the next
  // frame to itself.
  frameEnd_ = runtime_->onExitFrame.subscribe(this, [this] {
    frameEnd_.disconnect();
    beginEncoding();
  });
}

void SaveJob::beginEncoding() {
  encoderEvents_ += encoder_->onProgress.subscribe(this, &SaveJob::encodeProgressHandler);
  encoderEvents_ += encoder_->onComplete.subscribe(this, &SaveJob::encodeCompleteHandler);
  encoderEvents_ += encoder_->onError.subscribe(this, [this](const std::string& why) {
    std::fprintf(stderr, "saving: %s\n", why.c_str());
    encoderEvents_.disconnectAll();
    fail();
  });
  // The encoder holds the picture until it has been encoded.
  pf::ServiceStatus started = encoder_->start(std::move(picture_), kSaveFrameBudgetMs);
  if (!started) {
    std::fprintf(stderr, "saving: %s\n", started.message.c_str());
    encoderEvents_.disconnectAll();
    fail();
  }
}

void SaveJob::encodeProgressHandler(const pf::PngEncodeProgress& progress) {
  if (auto overlay = overlay_.lock()) overlay->showProgress(progress.percent());
}

void SaveJob::encodeCompleteHandler(const pf::PngEncodeProgress&) {
  encoderEvents_.disconnectAll();
  isEncoded_ = true;
  const bool canAdd = cameraRoll_ && cameraRoll_->isAddSupported() &&
                      cameraRoll_->permissionStatus() == pf::PermissionStatus::Granted;
  hideOverlay();
  onEncoded.emit();
  if (!canAdd) return finish();
  // The child hears about the picture only once it is on disk, or that it is not, even when the job
  // has gone meanwhile.
  auto saved = [this, alive = life_.weak(), alert = alert_,
                sounds = SoundCues(audio_)](const pf::GalleryAddOutcome& outcome) {
    if (alert) alert->show("", outcome.isSaved ? kImageSavedMessage : kImageNotSavedMessage, "OK");
    if (outcome.isSaved) sounds.play(SoundAction::PictureSaved);
    if (alive) finish();
  };
  cameraRoll_->addPng(encoder_->pngBytes(), std::move(saved));
}

void SaveJob::hideOverlay() {
  if (auto overlay = overlay_.lock()) overlay->hide();
}

void SaveJob::fail() {
  // The same order as after a completed encoding, so that a failed save does not hold up those
  // behind it.
  isEncoded_ = true;
  hideOverlay();
  if (alert_) alert_->show("", kImageNotSavedMessage, "OK");
  onEncoded.emit();
  finish();
}

void SaveJob::finish() {
  if (isFinished_) return;
  isFinished_ = true;
  onFinished.emit();
}

}  // namespace app
