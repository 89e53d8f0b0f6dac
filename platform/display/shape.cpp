/*
 * Gives leaf objects their artwork, its bounds and its hit area. Changing the drawing or
 * rectangles calls contentChanged; a hit query tries filled rectangles first, then the drawing's
 * box, then its mask, which is made once and shared through the drawing.
 */
#include "platform/display/shape.h"

#include "platform/display/display_environment.h"

namespace pf {

// With cellSize 2, (5, 3) falls in column 2, row 1, read at index width + 2. An empty grid answers
// 255.
uint8_t AlphaMask::at(double x, double y) const {
  if (width <= 0 || height <= 0) return 255;
  int cx = static_cast<int>(x / cellSize), cy = static_cast<int>(y / cellSize);
  if (cx < 0 || cy < 0 || cx >= width || cy >= height) return 0;
  return alpha[static_cast<size_t>(cy) * width + cx];
}

SvgDrawing::SvgDrawing(std::string id, std::string svg, Rect bounds)
    : id_(std::move(id)), svg_(std::move(svg)), bounds_(bounds) {}

const AlphaMask& SvgDrawing::hitMask(const DisplayEnvironment* environment) const {
  if (environment && !hasHitMask()) {
    std::call_once(maskOnce_, [&] {
      mask_ = environment->makeHitMask(*this);
      // The release store pairs with the acquire load in hasHitMask, so a thread that sees true
      // also sees the finished mask.
      isMaskMade_.store(true, std::memory_order_release);
    });
  }
  static const AlphaMask kNone;
  return hasHitMask() ? mask_ : kNone;
}

void Shape::setDrawing(std::shared_ptr<const SvgDrawing> d) {
  drawing_ = std::move(d);
  contentChanged();
}

void Shape::addRect(RectGraphic r) {
  rects_.push_back(r);
  contentChanged();
}

Rect Shape::contentBounds() const {
  Rect b = drawing_ ? drawing_->bounds() : Rect{};
  for (auto& r : rects_) b = b.united(r.rect);
  return b;
}

bool Shape::hitsContent(Point p) const {
  for (auto& r : rects_)
    if ((r.fillArgb >> 24) != 0 && r.rect.contains(p)) return true;
  if (!drawing_ || !drawing_->bounds().contains(p)) return false;
  // The environment is looked for only until the drawing has its mask.
  const AlphaMask& mask = drawing_->hitMask(drawing_->hasHitMask() ? nullptr : environment());
  if (mask.width == 0) return true;  // nothing to rasterise with: the box is all we know
  const Rect& b = drawing_->bounds();
  // The grid starts at the box's corner, hence the offset; coverage below 16 of 255 counts as a
  // miss.
  return mask.at(p.x - b.x, p.y - b.y) >= 16;
}

Ref<Container> makeRectangleContainer(double width, double height) {
  auto box = std::make_shared<Container>();
  auto frame = std::make_shared<Shape>();
  frame->addRect({{0, 0, width, height}, 0});
  box->addChild(frame);
  return box;
}

}  // namespace pf
