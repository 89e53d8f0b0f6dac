/*
 * Makes captures through the installed maker, or falls back to one that keeps nothing and forwards
 * each draw to the target bitmap.
 */
#include "platform/display/bitmap_capture.h"

namespace pf {

namespace {

BitmapCapture::Maker& maker() {
  static BitmapCapture::Maker m;
  return m;
}

// Without a renderer there is nothing to keep: every draw is BitmapData::draw.
class PlainCapture final : public BitmapCapture {
 public:
  PlainCapture(int widthPx, int heightPx) : BitmapCapture(widthPx, heightPx) {}
  void prepare(const DisplayObject&, const Matrix&) override {}
  // prepare() starts no work here, so there is never anything to wait for.
  bool isPrepared() const override { return true; }
  void draw(BitmapData& target, const DisplayObject& source, const Matrix& extra) override {
    target.draw(source, extra);
  }
};

}  // namespace

std::unique_ptr<BitmapCapture> BitmapCapture::make(int widthPx, int heightPx) {
  // The maker is looked up on each call, so setMaker() affects later captures, not existing ones.
  if (maker()) return maker()(widthPx, heightPx);
  return std::make_unique<PlainCapture>(widthPx, heightPx);
}

void BitmapCapture::setMaker(Maker m) {
  maker() = std::move(m);
}

}  // namespace pf
