#pragma once
// Pixel buffers and the leaf that shows one.
#include "platform/display/display_object.h"

namespace pf {

// 32-bit pixels 0xAARRGGBB with straight (not premultiplied) alpha, row-major, top row first.
class BitmapData {
 public:
  BitmapData(int width, int height, uint32_t fillArgb = 0);
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void setPixel(int x, int y, uint32_t argb) { pixels_[static_cast<size_t>(y) * width_ + x] = argb; }
  void fill(uint32_t argb);
  void fillRect(Rect r, uint32_t argb);
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  std::vector<uint32_t>& pixels() { return pixels_; }

  // Draws `source` and its descendants in the source's own coordinates (its own transform and any
  // ancestor's zoom not applied), composited over what the bitmap holds and cut at its edges.
  // `extra` is applied after the source's own coordinates. Drawn by the environment of the stage
  // `source` is on; one on no stage is drawn with DisplayEnvironment::drawIntoBitmap.
  void draw(const DisplayObject& source, const Matrix& extra = {});

 private:
  int width_, height_;
  std::vector<uint32_t> pixels_;
};

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : data_(std::move(data)) {}
  const char* typeName() const override { return "bitmap"; }
  const std::shared_ptr<BitmapData>& data() const { return data_; }
  void setData(std::shared_ptr<BitmapData> d);
  // Call after changing the pixels so that the screen shows them.
  void pixelsChanged();
  uint64_t pixelsRevision() const { return pixelsRevision_; }
  bool isSmoothing() const { return isSmoothing_; }
  void setSmoothing(bool v) { isSmoothing_ = v; }

  Rect contentBounds() const override;
  bool hitsContent(Point p) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  uint64_t pixelsRevision_ = 0;
  bool isSmoothing_ = true;
};

}  // namespace pf
