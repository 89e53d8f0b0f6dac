#include "export/picture_export.h"

#include "composer/all_food_class.h"
#include "export/running_saves.h"
#include "export/save_job.h"
#include "export/saving_overlay.h"
#include "platform/display/container.h"
#include "platform/services/camera_roll.h"
#include "platform/services/platform_services.h"

namespace app {

PictureExport::PictureExport(PictureExportDef def)
    : def_(std::move(def)),
      savingView(std::make_shared<SavingOverlay>(SavingOverlayDef{def_.metrics, def_.placed})) {}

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
  encoder = def_.saves->makeEncoder();
  capture_ = pf::BitmapCapture::make(kPictureWidthPx, kPictureHeightPx);
  savingView->layOut();
}

void PictureExport::ImageCompleted() {
  if (!isReady()) return;  // nothing to preview before the dish is there
  isPreviewing_ = true;
  setShown({"saveBtn", "homeButton"}, false);
  def_.composer->enterPreview();
  setShown({"captureButton", "nextButton", "backButton"}, true);
  // The dish is as it will be captured: its rasters are made on a worker while the child looks.
  if (auto layer = zoomall()) capture_->prepare(*layer);
}

void PictureExport::backImage() {
  if (!isReady()) return;
  isPreviewing_ = false;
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
  // A fresh fill every time, so that nothing removed since an earlier capture shows.
  myBitmapData->fill(kPictureFillArgb);
  capture_->draw(*myBitmapData, *layer);
  auto job = std::make_shared<SaveJob>(
      SaveJobDef{roll, def_.services->alert, std::move(encoder), myBitmapData, savingView});
  encoder = def_.saves->makeEncoder();
  def_.saves->add(std::move(job));
}

}  // namespace app
