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
      overlay_(std::move(def.overlay)),
      self_(std::make_shared<SaveJob*>(this)) {}

SaveJob::~SaveJob() {
  *self_ = nullptr;
  runtime_->onExitFrame.unsubscribe(this);
  unsubscribe();
}

void SaveJob::unsubscribe() {
  if (!encoder_) return;
  encoder_->onProgress.unsubscribe(this, &SaveJob::encodeProgressHandler);
  encoder_->onComplete.unsubscribe(this, &SaveJob::encodeCompleteHandler);
  encoder_->onError.unsubscribe(this);
}

void SaveJob::start() {
  if (isStarted_) return;
  isStarted_ = true;
  // The encoder begins at the end of the capture's frame, so that its first slice has the next
  // frame to itself.
  runtime_->onExitFrame.subscribe(this, [this] {
    runtime_->onExitFrame.unsubscribe(this);
    beginEncoding();
  });
}

void SaveJob::beginEncoding() {
  encoder_->onProgress.subscribe(this, &SaveJob::encodeProgressHandler);
  encoder_->onComplete.subscribe(this, &SaveJob::encodeCompleteHandler);
  encoder_->onError.subscribe(this, [this](const std::string& why) {
    std::fprintf(stderr, "saving: %s\n", why.c_str());
    unsubscribe();
    fail();
  });
  // The encoder holds the picture until it has been encoded.
  pf::ServiceStatus started = encoder_->start(std::move(picture_), kSaveFrameBudgetMs);
  if (!started) {
    std::fprintf(stderr, "saving: %s\n", started.message.c_str());
    unsubscribe();
    fail();
  }
}

void SaveJob::encodeProgressHandler(const pf::PngEncodeProgress& progress) {
  if (auto overlay = overlay_.lock()) overlay->showProgress(progress.percent());
}

void SaveJob::encodeCompleteHandler(const pf::PngEncodeProgress&) {
  unsubscribe();
  isEncoded_ = true;
  const bool canAdd = cameraRoll_ && cameraRoll_->isAddSupported() &&
                      cameraRoll_->permissionStatus() == pf::PermissionStatus::Granted;
  hideOverlay();
  onEncoded.emit();
  if (!canAdd) return finish();
  std::weak_ptr<SaveJob*> weak = self_;
  pf::NativeAlert* alert = alert_;
  SoundCues sounds(audio_);
  cameraRoll_->addPng(encoder_->pngBytes(), [weak, alert, sounds](const pf::GalleryAddOutcome& outcome) {
    // The child hears about the picture only once it is on disk, or that it is not.
    if (alert) alert->show("", outcome.isSaved ? kImageSavedMessage : kImageNotSavedMessage, "OK");
    if (outcome.isSaved) sounds.play(SoundAction::PictureSaved);
    if (auto self = weak.lock(); self && *self) (*self)->finish();
  });
}

void SaveJob::hideOverlay() {
  if (auto overlay = overlay_.lock()) overlay->hide();
}

void SaveJob::fail() {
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
