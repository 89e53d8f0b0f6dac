/*
 * Holds the pixel loops behind BitmapData and the change and hit logic of the Bitmap leaf that
 * shows one. Drawing goes to the environment of the source's stage, so a source without one leaves
 * the pixels alone and only prints a message.
 */
#include "platform/display/bitmap.h"

#include <algorithm>
#include <cstdio>

#include "platform/display/display_environment.h"

namespace pf {

BitmapData::BitmapData(int width, int height, uint32_t fillArgb)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fillArgb) {}

void BitmapData::fill(uint32_t argb) {
  std::fill(pixels_.begin(), pixels_.end(), argb);
}

void BitmapData::fillRect(Rect r, uint32_t argb) {
  // Clipping comes first because setPixel checks no range. Edges then truncate, so x from 1.5 to
  // 3.5 fills columns 1 and 2.
  Rect c = r.intersected({0, 0, double(width_), double(height_)});
  int x0 = int(c.x), y0 = int(c.y), x1 = int(c.right()), y1 = int(c.bottom());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) setPixel(x, y, argb);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& extra) {
  if (DisplayEnvironment* environment = source.environment()) {
    environment->drawIntoBitmap(*this, source, extra);
  } else {
    std::fprintf(stderr, "bitmap: the object is on no stage that draws, draw ignored\n");
  }
}

void Bitmap::setData(std::shared_ptr<BitmapData> d) {
  data_ = std::move(d);
  pixelsChanged();
}

void Bitmap::pixelsChanged() {
  ++pixelsRevision_;
  contentChanged();
}

Rect Bitmap::contentBounds() const {
  return data_ ? Rect{0, 0, double(data_->width()), double(data_->height())} : Rect{};
}

bool Bitmap::hitsContent(Point p) const {
  if (!data_ || !contentBounds().contains(p)) return false;
  // The top byte is alpha: 15 of 255 misses, 16 hits.
  return (data_->pixel(int(p.x), int(p.y)) >> 24) >= 16;
}

}  // namespace pf
