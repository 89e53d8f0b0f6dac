#pragma once
// When the next frame is due. Frames start one interval apart on a fixed grid (so an early or
// late wake-up does not drift the rate); after a pause the next one is due at once. Presenting
// with vsync already waits for the display, so the pacer only guards against a present that
// returned early (a hidden window) and leaves the rest to the display.
namespace pf {

class FramePacer {
 public:
  // `frameIntervalMs` is the runtime's; `isVsync`: presenting blocks until the display refreshes.
  FramePacer(double frameIntervalMs, bool isVsync) : intervalMs_(frameIntervalMs), isVsync_(isVsync) {}

  // A frame starts now.
  void noteFrameStart(double nowMs);
  // The frame just run ended with a present.
  void notePresented() { hasPresented_ = true; }
  // When the next frame may start, on the runtime's clock.
  double nextFrameDueMs() const;

 private:
  double intervalMs_;
  bool isVsync_;
  bool hasStarted_ = false;
  bool hasPresented_ = false;
  double dueMs_ = 0;
};

}  // namespace pf
