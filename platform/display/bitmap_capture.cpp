/*
 * Chooses how repeated draws into bitmaps are served: an environment supplies its own capture, and
 * without one a plain capture stands in that keeps nothing between draws.
 */
#include "platform/display/bitmap_capture.h"

#include "platform/display/display_environment.h"

namespace pf {

namespace {

// Without a renderer there is nothing to keep: every draw is BitmapData::draw.
class PlainCapture final : public BitmapCapture {
 public:
  PlainCapture(int widthPx, int heightPx) : BitmapCapture(widthPx, heightPx) {}
  void prepare(const DisplayObject&, const Matrix&) override {}
  bool isPrepared() const override { return true; }
  void draw(BitmapData& target, const DisplayObject& source, const Matrix& extra) override {
    // The environment is looked up from the source on each draw, so a source on a stage that has
    // one is still drawn.
    target.draw(source, extra);
  }
};

}  // namespace

std::unique_ptr<BitmapCapture> BitmapCapture::make(DisplayEnvironment* environment, int widthPx,
                                                   int heightPx) {
  if (environment) return environment->makeCapture(widthPx, heightPx);
  return std::make_unique<PlainCapture>(widthPx, heightPx);
}

}  // namespace pf
