#include "export/picture_export.h"

#include "composer/all_food_class.h"
#include "export/running_saves.h"
#include "export/save_job.h"
#include "export/saving_overlay.h"
#include "feedback/sound_cues.h"
#include "platform/display/container.h"
#include "platform/runtime/runtime.h"
#include "platform/services/camera_roll.h"
#include "platform/services/platform_services.h"

namespace app {

PictureExport::PictureExport(PictureExportDef def)
    : def_(std::move(def)),
      savingView(std::make_shared<SavingOverlay>(SavingOverlayDef{def_.metrics, def_.placed})) {}

namespace {
// How long the dish must hold still in the preview before its picture is drawn ahead of the tap.
constexpr int kStillFramesBeforeCapture = 6;
}  // namespace

PictureExport::~PictureExport() = default;

void PictureExport::setShown(std::initializer_list<const char*> names, bool isShown) {
  for (const char* name : names)
    if (auto part = def_.placed(name)) part->setVisible(isShown);
}

pf::Ref<> PictureExport::zoomall() const {
  const auto& package = def_.composer ? def_.composer->packageDisplay() : nullptr;
  return package ? package->childByName("zoomall") : nullptr;
}

void PictureExport::saveImgSettings() {
  myBitmapData = std::make_shared<pf::BitmapData>(kPictureWidthPx, kPictureHeightPx, kPictureFillArgb);
  isReady_ = true;
  encoder = def_.saves->makeEncoder();
  // The dish is on the stage by now: the picture is drawn with the stage's fonts.
  auto layer = zoomall();
  capture_ =
      pf::BitmapCapture::make(layer ? layer->environment() : nullptr, kPictureWidthPx, kPictureHeightPx);
  savingView->layOut();
}

void PictureExport::ImageCompleted() {
  if (!isReady()) return;  // nothing to preview before the dish is there
  isPreviewing_ = true;
  setShown({"saveBtn", "homeButton"}, false);
  def_.composer->enterPreview();
  setShown({"captureButton", "nextButton", "backButton"}, true);
  // The dish is as it will be captured: its rasters are made on a worker while the child looks,
  // and the picture is drawn once they are in, so that the capture tap only has to save it.
  if (auto layer = zoomall()) {
    capture_->prepare(*layer);
    preparedRevision_ = layer->contentRevision();
  }
  stillFrames_ = 0;
  if (!settling_.isConnected())
    settling_ = def_.saves->runtime().onEnterFrame.subscribe(this, [this] { captureWhenSettled(); });
}

bool PictureExport::isPictureCurrent() const {
  auto layer = zoomall();
  return hasPicture_ && layer && layer->contentRevision() == pictureRevision_;
}

void PictureExport::captureWhenSettled() {
  auto layer = zoomall();
  if (!layer || isPictureCurrent() || savingView->isShown()) return;
  const uint64_t revision = layer->contentRevision();
  if (revision != watchedRevision_) {
    watchedRevision_ = revision;
    stillFrames_ = 0;
    return;
  }
  if (++stillFrames_ < kStillFramesBeforeCapture) return;
  // What has changed since the rasters were asked for is asked for now; the picture waits for it.
  if (preparedRevision_ != revision) {
    capture_->prepare(*layer);
    preparedRevision_ = revision;
    return;
  }
  if (capture_->isPrepared()) capture(*layer);
}

void PictureExport::capture(const pf::DisplayObject& layer) {
  // A fresh fill every time, so that nothing removed since an earlier capture shows. A picture a
  // save still holds is never drawn over: the capture then gets a new one.
  if (myBitmapData.use_count() == 1)
    myBitmapData->fill(kPictureFillArgb);
  else
    myBitmapData = std::make_shared<pf::BitmapData>(kPictureWidthPx, kPictureHeightPx, kPictureFillArgb);
  capture_->draw(*myBitmapData, layer);
  hasPicture_ = true;
  pictureRevision_ = layer.contentRevision();
}

void PictureExport::backImage() {
  if (!isReady()) return;
  isPreviewing_ = false;
  settling_.disconnect();
  setShown({"captureButton", "nextButton", "backButton"}, false);
  setShown({"saveBtn", "homeButton"}, true);
  def_.composer->leavePreview();
}

void PictureExport::saveImage() {
  if (!isReady()) return;
  pf::CameraRoll* roll = def_.services->cameraRoll;
  if (!roll) return;
  // Nobody waits for the answer: after granting, the child taps capture again.
  if (roll->permissionStatus() != pf::PermissionStatus::Granted) return roll->requestPermission();
  auto layer = zoomall();
  if (!layer) return;
  savingView->show();
  SoundCues(def_.services->audio).play(SoundAction::Captured);
  if (!isPictureCurrent()) capture(*layer);
  // The save shares the picture: an unchanged dish captured again is saved from it again.
  auto job = std::make_shared<SaveJob>(SaveJobDef{.runtime = &def_.saves->runtime(),
                                                  .cameraRoll = roll,
                                                  .alert = def_.services->alert,
                                                  .audio = def_.services->audio,
                                                  .encoder = std::move(encoder),
                                                  .picture = myBitmapData,
                                                  .overlay = savingView});
  encoder = def_.saves->makeEncoder();
  def_.saves->add(std::move(job));
}

}  // namespace app
