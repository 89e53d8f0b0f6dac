#pragma once
// Frame timings for measuring the window, printed on stderr every couple of seconds in which frames
// were drawn, when the environment has COOKING_FRAME_STATS=1; with COOKING_FRAME_STATS=frames also
// one line a frame (for the benchmarks, which cut a session into phases). Nothing depends on them.
#include <cstdint>
#include <vector>

namespace pf {

class FrameStats {
 public:
  // Reads COOKING_FRAME_STATS.
  FrameStats();

  // An event handled while waiting for the next frame: when SDL received it (SDL_GetTicks) and how
  // long handling it took (the app's input handlers run there), in ms.
  void noteInput(uint32_t receivedTicks, double handleMs);
  // One frame: when it started, the app's frame (runFrame) and the drawing with the present, in ms,
  // and how many output pixels it drew and presented (0: nothing shown).
  void noteFrame(double startMs, double updateMs, double drawMs, int64_t drawnPx);
  // The window showed its first frame `nowMs` after the session started; whether every raster that
  // shows in it was drawn.
  void noteFirstFrame(double nowMs, bool isComplete);
  // Making the app took `madeMs`, `waitMs` of it waiting for what it had begun ahead.
  void noteAppMade(double madeMs, double waitMs);

 private:
  void report(double nowMs);

  bool isOn_ = false;
  bool isPerFrame_ = false;
  double inputMs_ = 0;            // handling the events since the last frame
  int64_t firstInputTicks_ = -1;  // the earliest event not yet shown by a drawn frame
  double periodStartMs_ = -1;
  double lastDrawnStartMs_ = -1;
  int frames_ = 0;
  std::vector<double> workMs_;      // update + draw of each drawn frame
  std::vector<double> intervalMs_;  // between the starts of consecutive drawn frames
};

}  // namespace pf
