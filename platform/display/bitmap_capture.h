#pragma once
// Drawing display objects into bitmaps of one size again and again, as BitmapData::draw does, but
// keeping what was made for the drawing (the rasters of its shapes) from one draw to the next, so
// that drawing the same objects again costs little more than compositing them. Display thread only;
// destroying it frees what it kept.
#include <memory>

#include "platform/display/bitmap.h"

namespace pf {

class BitmapCapture {
 public:
  virtual ~BitmapCapture() = default;

  // Starts making, off the display thread, what a draw of `source` will need, and returns at once.
  virtual void prepare(const DisplayObject& source, const Matrix& extra = {}) = 0;
  // Nothing prepare() asked for is still being made: a draw now waits for nothing.
  virtual bool isPrepared() const = 0;
  // What BitmapData::draw does: `source` and its descendants in its own coordinates, carried by
  // `extra`, composited over what `target` holds and cut at its edges. Waits for what prepare()
  // has not finished yet. `target` should have the capture's size; another size is drawn the
  // slow way, like BitmapData::draw.
  virtual void draw(BitmapData& target, const DisplayObject& source, const Matrix& extra = {}) = 0;

  int widthPx() const { return widthPx_; }
  int heightPx() const { return heightPx_; }

  // A capture for bitmaps of `widthPx` x `heightPx` from `environment`; with none, one whose draws
  // are BitmapData::draw's.
  static std::unique_ptr<BitmapCapture> make(DisplayEnvironment* environment, int widthPx, int heightPx);

 protected:
  BitmapCapture(int widthPx, int heightPx) : widthPx_(widthPx), heightPx_(heightPx) {}

 private:
  int widthPx_, heightPx_;
};

}  // namespace pf
