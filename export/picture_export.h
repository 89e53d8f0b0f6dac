#pragma once
// Finishing a dish: preview, capture and saving to the gallery. The dish screen's buttons call
// these; for now they do nothing beyond what the dish screen itself needs.
namespace app {

class PictureExport {
 public:
  // Once the dish package has been handed to the composer.
  void saveImgSettings() {}
  void imageCompleted() {}
  void saveImage() {}
  void backImage() {}
};

}  // namespace app
