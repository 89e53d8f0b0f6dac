#pragma once
// How the window shows the stage: scaled uniformly to fit the renderer's output, centred, with bars
// where the aspects differ; turned a quarter when the device is held sideways (the portrait stage
// then lies with its top edge at the window's left edge). The stage keeps its own pixel size;
// only the view scales and turns.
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
  LetterboxView(SizePx stage, SizePx window, SizePx output, bool isStageTurned = false);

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
  // The stage's size as it lies in the window: width and height exchanged when turned.
  SizePx shownSize() const;

  SizePx stage_, window_;
  bool isTurned_ = false;
  double scale_ = 1;
  double offsetXPx_ = 0, offsetYPx_ = 0;
  double outputPerWindowX_ = 1, outputPerWindowY_ = 1;
};

// The window's first size: `shown` (the stage as it lies in the window) at 90% of the usable
// desktop's height, narrowed to 90% of its width when that is the tighter limit, and never larger
// than the stage itself.
SizePx initialWindowSize(SizePx shown, SizePx usableDesktop);

}  // namespace pf
