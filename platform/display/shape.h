#pragma once
// Leaves that draw vector artwork: an SVG drawing, or simple rectangles drawn by code.
#include <atomic>
#include <mutex>

#include "platform/display/container.h"

namespace pf {

// Coverage of a drawing sampled on a grid, for hit testing by the drawn shape.
struct AlphaMask {
  int width = 0, height = 0;   // grid cells
  double cellSize = 1;         // drawing units per cell
  std::vector<uint8_t> alpha;  // row-major, 0..255
  uint8_t at(double x, double y) const;
};

// An immutable SVG document with its drawing area. Shared by every shape that shows it.
class SvgDrawing {
 public:
  // `bounds`: the drawing's area in its own units (the SVG's viewBox).
  SvgDrawing(std::string id, std::string svg, Rect bounds);
  const std::string& id() const { return id_; }
  const std::string& svg() const { return svg_; }
  const Rect& bounds() const { return bounds_; }
  // Made on first use by `environment` (the display layer cannot rasterise SVG), then kept for
  // every shape that shows the drawing. Empty (no grid: hit anywhere in the box) until then, and
  // while asked without an environment.
  const AlphaMask& hitMask(const DisplayEnvironment* environment) const;
  bool hasHitMask() const { return isMaskMade_.load(std::memory_order_acquire); }

 private:
  std::string id_, svg_;
  Rect bounds_;
  mutable std::once_flag maskOnce_;
  mutable std::atomic<bool> isMaskMade_{false};
  mutable AlphaMask mask_;
};

// A rectangle drawn by code; an unfilled one only takes space (bounds), it draws and hits nothing.
struct RectGraphic {
  Rect rect;
  uint32_t fillArgb = 0;  // 0xAARRGGBB; alpha 0 means unfilled
};

class Shape : public DisplayObject {
 public:
  Shape() = default;
  explicit Shape(std::shared_ptr<const SvgDrawing> drawing) : drawing_(std::move(drawing)) {}
  const char* typeName() const override { return "shape"; }

  const std::shared_ptr<const SvgDrawing>& drawing() const { return drawing_; }
  void setDrawing(std::shared_ptr<const SvgDrawing> d);
  const std::vector<RectGraphic>& rects() const { return rects_; }
  void addRect(RectGraphic r);

  Rect contentBounds() const override;
  bool hitsContent(Point p) const override;

 private:
  std::shared_ptr<const SvgDrawing> drawing_;
  std::vector<RectGraphic> rects_;
};

// A container holding an unfilled rectangle: it has a size before it has content.
Ref<Container> makeRectangleContainer(double width, double height);

}  // namespace pf
