#pragma once
// Frame timings for measuring the window, printed on stderr every couple of seconds in which frames
// were drawn, when the environment has COOKING_FRAME_STATS=1. Nothing depends on them.
#include <vector>

namespace pf {

class FrameStats {
 public:
  // Reads COOKING_FRAME_STATS.
  FrameStats();

  // One frame: when it started, the app's frame (runFrame) and the drawing with the present, in ms.
  void noteFrame(double startMs, double updateMs, double drawMs, bool hasDrawn);
  // The window showed its first frame `nowMs` after the session started; whether every raster of
  // it was drawn.
  void noteFirstFrame(double nowMs, bool isComplete);
  // Making the app took `madeMs`, `waitMs` of it waiting for what it had begun ahead.
  void noteAppMade(double madeMs, double waitMs);

 private:
  void report(double nowMs);

  bool isOn_ = false;
  double periodStartMs_ = -1;
  double lastDrawnStartMs_ = -1;
  int frames_ = 0;
  std::vector<double> workMs_;      // update + draw of each drawn frame
  std::vector<double> intervalMs_;  // between the starts of consecutive drawn frames
};

}  // namespace pf
