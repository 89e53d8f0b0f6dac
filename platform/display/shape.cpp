#include "platform/display/shape.h"

namespace pf {

namespace {
SvgDrawing::MaskMaker& maskMaker() {
  static SvgDrawing::MaskMaker maker;
  return maker;
}
}  // namespace

uint8_t AlphaMask::at(double x, double y) const {
  if (width <= 0 || height <= 0) return 255;
  int cx = static_cast<int>(x / cellSize), cy = static_cast<int>(y / cellSize);
  if (cx < 0 || cy < 0 || cx >= width || cy >= height) return 0;
  return alpha[static_cast<size_t>(cy) * width + cx];
}

SvgDrawing::SvgDrawing(std::string id, std::string svg, Rect bounds)
    : id_(std::move(id)), svg_(std::move(svg)), bounds_(bounds) {}

void SvgDrawing::setMaskMaker(MaskMaker maker) {
  maskMaker() = std::move(maker);
}

const AlphaMask& SvgDrawing::hitMask() const {
  std::call_once(maskOnce_, [this] {
    if (maskMaker()) mask_ = maskMaker()(*this);
  });
  return mask_;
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
  const AlphaMask& mask = drawing_->hitMask();
  if (mask.width == 0) return true;  // no rasteriser installed: the box is all we know
  const Rect& b = drawing_->bounds();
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
