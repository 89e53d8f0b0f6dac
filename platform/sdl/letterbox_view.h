#pragma once
// How the window shows the stage: scaled uniformly to fit the renderer's output, centred, with bars
// where the aspects differ. The stage keeps its own pixel size; only the view scales.
#include "platform/display/geometry.h"

namespace pf {

struct SizePx {
  int widthPx = 0;
  int heightPx = 0;
  bool operator==(const SizePx&) const = default;
};

class LetterboxView {
 public:
  LetterboxView() = default;
  // `window` is in window coordinates (where mouse and touch events land), `output` in the
  // renderer's pixels; they differ on high-density screens.
  LetterboxView(SizePx stage, SizePx window, SizePx output);

  // Output pixels per stage pixel.
  double scale() const { return scale_; }
  // Stage coordinates to output pixels, for StageRenderer::setViewMatrix.
  Matrix stageToOutput() const;
  // Where the stage lies on the output, in output pixels.
  Rect stageAreaPx() const;

  // A point in window coordinates, in stage coordinates (outside the stage when it is on a bar).
  Point windowToStage(Point windowPoint) const;
  // A point given as fractions 0..1 of the window's width and height (touch events), on the stage.
  Point windowFractionToStage(double fractionX, double fractionY) const;
  bool isOnStage(Point stagePoint) const;
  // The nearest point on the stage: a finger cannot leave the device's screen.
  Point clampToStage(Point stagePoint) const;

 private:
  SizePx stage_, window_;
  double scale_ = 1;
  double offsetXPx_ = 0, offsetYPx_ = 0;
  double outputPerWindowX_ = 1, outputPerWindowY_ = 1;
};

// The window's first size: the stage's aspect at 90% of the usable desktop's height, narrowed to
// 90% of its width when that is the tighter limit, and never larger than the stage itself.
SizePx initialWindowSize(SizePx stage, SizePx usableDesktop);

}  // namespace pf
