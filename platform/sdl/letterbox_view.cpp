/*
 * Fits the stage into the window's output at one scale, centred, with bars on the sides left over.
 * The constructor works out scale and offsets once; stageToOutput() uses them for drawing and
 * windowToStage() undoes them for input, so the two must change together. Window points and output
 * pixels are kept apart because they differ on high-density displays.
 */
#include "platform/sdl/letterbox_view.h"

#include <algorithm>
#include <cmath>

namespace pf {

LetterboxView::LetterboxView(SizePx stage, SizePx window, SizePx output, bool isStageTurned)
    : stage_(stage), window_(window), isTurned_(isStageTurned) {
  SizePx shown = shownSize();
  if (shown.widthPx <= 0 || shown.heightPx <= 0 || output.widthPx <= 0 || output.heightPx <= 0) return;
  // The tighter side sets the scale: a 1000x2000 stage in an 800x1000 output gives min(0.8, 0.5) =
  // 0.5, so it is 500 wide with 150 px bars left and right.
  scale_ = std::min(double(output.widthPx) / shown.widthPx, double(output.heightPx) / shown.heightPx);
  offsetXPx_ = (output.widthPx - shown.widthPx * scale_) / 2;
  offsetYPx_ = (output.heightPx - shown.heightPx * scale_) / 2;
  if (window.widthPx > 0 && window.heightPx > 0) {
    outputPerWindowX_ = double(output.widthPx) / window.widthPx;
    outputPerWindowY_ = double(output.heightPx) / window.heightPx;
  }
}

SizePx LetterboxView::shownSize() const {
  return isTurned_ ? SizePx{stage_.heightPx, stage_.widthPx} : stage_;
}

Matrix LetterboxView::stageToOutput() const {
  if (!isTurned_) return Matrix{scale_, 0, 0, scale_, offsetXPx_, offsetYPx_};
  // Turned a quarter to the left: the stage's top edge along the output's left edge, its left
  // edge along the bottom. Output x grows with stage y, output y falls with stage x.
  return Matrix{0, -scale_, scale_, 0, offsetXPx_, offsetYPx_ + stage_.widthPx * scale_};
}

Rect LetterboxView::stageAreaPx() const {
  SizePx shown = shownSize();
  return {offsetXPx_, offsetYPx_, shown.widthPx * scale_, shown.heightPx * scale_};
}

// Points on the bars come out beyond the stage's edges; isOnStage() tells them apart and
// clampToStage() pulls them in.
Point LetterboxView::windowToStage(Point windowPoint) const {
  double outX = windowPoint.x * outputPerWindowX_, outY = windowPoint.y * outputPerWindowY_;
  double shownX = (outX - offsetXPx_) / scale_, shownY = (outY - offsetYPx_) / scale_;
  if (!isTurned_) return {shownX, shownY};
  // Undoes the quarter turn: the output corner at shown (0, 0) is the stage's top right, (stage
  // width, 0).
  return {stage_.widthPx - shownY, shownX};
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
  // A 1000 px wide stage turns x = 1200 into 999.5. std::clamp needs its lower bound not above the
  // upper, hence the limits of at least 0.
  return {std::clamp(p.x, 0.0, maxX), std::clamp(p.y, 0.0, maxY)};
}

SizePx initialWindowSize(SizePx shown, SizePx usableDesktop) {
  constexpr double kDesktopShare = 0.9;
  if (shown.widthPx <= 0 || shown.heightPx <= 0) return {};
  double scale = 1;
  if (usableDesktop.widthPx > 0 && usableDesktop.heightPx > 0) {
    scale = std::min(kDesktopShare * usableDesktop.heightPx / shown.heightPx,
                     kDesktopShare * usableDesktop.widthPx / shown.widthPx);
  }
  // The window is never larger than the stage. A 1080x1920 stage on a 1920x1000 desktop gets
  // min(0.469, 1.6), so 506x900.
  scale = std::min(scale, 1.0);
  return {std::max(1, int(std::lround(shown.widthPx * scale))),
          std::max(1, int(std::lround(shown.heightPx * scale)))};
}

}  // namespace pf
