#include "platform/sdl/letterbox_view.h"

#include <algorithm>
#include <cmath>

namespace pf {

LetterboxView::LetterboxView(SizePx stage, SizePx window, SizePx output) : stage_(stage), window_(window) {
  if (stage.widthPx <= 0 || stage.heightPx <= 0 || output.widthPx <= 0 || output.heightPx <= 0) return;
  scale_ = std::min(double(output.widthPx) / stage.widthPx, double(output.heightPx) / stage.heightPx);
  offsetXPx_ = (output.widthPx - stage.widthPx * scale_) / 2;
  offsetYPx_ = (output.heightPx - stage.heightPx * scale_) / 2;
  if (window.widthPx > 0 && window.heightPx > 0) {
    outputPerWindowX_ = double(output.widthPx) / window.widthPx;
    outputPerWindowY_ = double(output.heightPx) / window.heightPx;
  }
}

Matrix LetterboxView::stageToOutput() const {
  return Matrix{scale_, 0, 0, scale_, offsetXPx_, offsetYPx_};
}

Rect LetterboxView::stageAreaPx() const {
  return {offsetXPx_, offsetYPx_, stage_.widthPx * scale_, stage_.heightPx * scale_};
}

Point LetterboxView::windowToStage(Point windowPoint) const {
  double outX = windowPoint.x * outputPerWindowX_, outY = windowPoint.y * outputPerWindowY_;
  return {(outX - offsetXPx_) / scale_, (outY - offsetYPx_) / scale_};
}

Point LetterboxView::windowFractionToStage(double fractionX, double fractionY) const {
  return windowToStage({fractionX * window_.widthPx, fractionY * window_.heightPx});
}

bool LetterboxView::isOnStage(Point p) const {
  return p.x >= 0 && p.y >= 0 && p.x < stage_.widthPx && p.y < stage_.heightPx;
}

Point LetterboxView::clampToStage(Point p) const {
  // Kept just inside the last pixel so the clamped point still hits the stage's edge objects.
  double maxX = std::max(0.0, stage_.widthPx - 0.5), maxY = std::max(0.0, stage_.heightPx - 0.5);
  return {std::clamp(p.x, 0.0, maxX), std::clamp(p.y, 0.0, maxY)};
}

SizePx initialWindowSize(SizePx stage, SizePx usableDesktop) {
  constexpr double kDesktopShare = 0.9;
  if (stage.widthPx <= 0 || stage.heightPx <= 0) return {};
  double scale = 1;
  if (usableDesktop.widthPx > 0 && usableDesktop.heightPx > 0) {
    scale = std::min(kDesktopShare * usableDesktop.heightPx / stage.heightPx,
                     kDesktopShare * usableDesktop.widthPx / stage.widthPx);
  }
  scale = std::min(scale, 1.0);
  return {std::max(1, int(std::lround(stage.widthPx * scale))),
          std::max(1, int(std::lround(stage.heightPx * scale)))};
}

}  // namespace pf
