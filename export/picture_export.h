#pragma once
// Finishing a dish on one dish visit: the preview, capture and saving to the gallery. The dish
// screen's finish, capture and back buttons call it; the saves it starts are handed to the shell's
// RunningSaves and outlive the visit. Created with the visit, before the dish has loaded.
#include <functional>
#include <memory>
#include <string>

#include "layout/screen_metrics.h"
#include "platform/codec/png_encoder.h"
#include "platform/display/bitmap.h"
#include "platform/display/bitmap_capture.h"

namespace pf {
struct PlatformServices;
}  // namespace pf

namespace app {

class AllFoodClass;
class RunningSaves;
class SavingOverlay;

// The saved picture: 600 x 800 at 1.25, filled with orange #FF9900 at alpha 0x80 before each capture.
inline constexpr int kPictureWidthPx = 750;
inline constexpr int kPictureHeightPx = 1000;
inline constexpr uint32_t kPictureFillArgb = 0x80FF9900;

struct PictureExportDef {
  pf::PlatformServices* services = nullptr;  // camera roll and alert; must outlive the export
  RunningSaves* saves = nullptr;             // the shell's; must outlive the export
  AllFoodClass* composer = nullptr;          // the visit's; must outlive the export
  ScreenMetrics metrics;                     // the shell's W and H
  // The dish screen's placed part by name, or nullptr.
  std::function<pf::Ref<>(const std::string&)> placed;
};

class PictureExport {
 public:
  explicit PictureExport(PictureExportDef def);
  ~PictureExport();
  PictureExport(const PictureExport&) = delete;
  PictureExport& operator=(const PictureExport&) = delete;

  // Once the dish has been handed to the composer: makes the capture bitmap and the encoder, and
  // lays out and hides the saving overlay. Until then the buttons below do nothing.
  void saveImgSettings();
  // The finish button: the preview, with capture, back and next instead of home, finish and the
  // composer's bars and buttons.
  void ImageCompleted();
  // The back button: editing again.
  void backImage();
  // The capture button: asks for the gallery permission if it is not granted; otherwise draws
  // `zoomall` into a freshly filled picture and starts saving it behind the saving overlay.
  void saveImage();

  bool isReady() const { return isReady_; }
  bool isPreviewing() const { return isPreviewing_; }
  // The capture bitmap: the fill until the first capture, then the last picture drawn (saved, or
  // drawn ahead of the tap); null before saveImgSettings. Transient.
  const pf::BitmapData* picture() const { return myBitmapData.get(); }
  // The picture holds the dish as it is now: a capture tap saves it without drawing again.
  bool isPictureCurrent() const;

 private:
  void setShown(std::initializer_list<const char*> names, bool isShown);
  pf::Ref<> zoomall() const;
  // Draws the dish into the freshly filled picture.
  void capture(const pf::DisplayObject& layer);
  // Each preview frame: once the dish has held still and its rasters are made, the picture is
  // drawn ahead of the tap.
  void captureWhenSettled();

  PictureExportDef def_;
  std::shared_ptr<pf::BitmapData> myBitmapData;  // shared with the saves that encode it
  std::unique_ptr<pf::AsyncPngEncoder> encoder;  // the next capture's; each save takes its own
  std::shared_ptr<SavingOverlay> savingView;     // saves hold it weakly
  std::unique_ptr<pf::BitmapCapture> capture_;   // keeps the dish's rasters between captures
  bool isReady_ = false;
  bool isPreviewing_ = false;
  bool hasPicture_ = false;        // myBitmapData holds a capture of the dish at pictureRevision_
  uint64_t pictureRevision_ = 0;   // the dish layer's content revision when it was drawn
  uint64_t preparedRevision_ = 0;  // the revision whose rasters were last asked for
  uint64_t watchedRevision_ = 0;   // the revision seen last frame, and for how many frames since
  int stillFrames_ = 0;
  pf::Connection settling_;  // each frame of the preview
};

}  // namespace app
