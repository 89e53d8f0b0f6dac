#pragma once
// Touch gestures played through the stage's input router, spread over frames as fingers would:
// each event is posted to the runtime's queue and delivered at the start of the next frame.
#include <functional>

#include "platform/display/geometry.h"
#include "platform/runtime/runtime.h"

namespace pf {

struct GesturePlayerDef {
  // Fingers stay on the screen, as on a device: a point past an edge of the stage is taken at that
  // edge (session scripts). Off, a gesture may run past the edges (tests that drag "far").
  bool isKeptOnStage = false;
};

class GesturePlayer {
 public:
  // `stepFrames(n)` advances the clock and runs n frames; it returns false once the app has quit.
  GesturePlayer(Runtime& runtime, std::function<bool(int frames)> stepFrames, GesturePlayerDef def = {});

  // Down, a frame held, up: 3 frames.
  bool tap(Point p);
  // Two taps with 4 frames between them.
  bool doubleTap(Point p);
  // Down at `from`, moves along the line over `seconds` (at least 2 frames), up at `to`.
  bool drag(Point from, Point to, double seconds);
  // Two fingers 200 px apart across `centre`, spreading to 200 x factor over `seconds`, then up.
  bool pinch(Point centre, double factor, double seconds);

  static constexpr double kPinchStartSpreadPx = 200;

 private:
  void post(int pointer, Point p, void (InputRouter::*event)(int, Point, double));
  int framesFor(double seconds) const;
  Runtime& runtime_;
  std::function<bool(int)> stepFrames_;
  GesturePlayerDef def_;
};

}  // namespace pf
