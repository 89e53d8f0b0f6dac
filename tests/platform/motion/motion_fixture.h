#pragma once
// A stage on a virtual clock with a finger to drive it, for the motion tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace pf::testing {

class MotionTest : public ::testing::Test {
 protected:
  static constexpr double kFrameMs = 1000.0 / 60;

  Stage stage{1080, 1920};
  VirtualClock clock;
  Runtime runtime{stage, clock, RuntimeOptions{60, 1}};

  double nowMs() const { return clock.nowMs(); }
  void frame() {
    clock.advance(kFrameMs);
    runtime.runFrame();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Frames until at least `ms` have passed.
  void waitMs(double ms) {
    double endMs = clock.nowMs() + ms - 1e-9;
    while (clock.nowMs() < endMs) frame();
  }
  // Moves the clock without running a frame (input arriving within a frame).
  void passMs(double ms) { clock.advance(ms); }

  void down(Point p, int finger = 0) { stage.input().pointerDown(finger, p, nowMs()); }
  void move(Point p, int finger = 0) { stage.input().pointerMove(finger, p, nowMs()); }
  void up(Point p, int finger = 0) { stage.input().pointerUp(finger, p, nowMs()); }
  void tap(Point p, int finger = 0) {
    down(p, finger);
    frame();
    up(p, finger);
  }
  // Presses at `from`, moves to `to` in `steps` frames, and lifts there at once.
  void swipe(Point from, Point to, int steps, int finger = 0) {
    down(from, finger);
    for (int i = 1; i <= steps; ++i) {
      frame();
      double t = double(i) / steps;
      move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, finger);
    }
    up(to, finger);
  }
};

// A container drawn as a filled box, so that it takes hits; counts the taps it receives.
inline Ref<Container> makeBox(std::string name, Rect r) {
  auto box = std::make_shared<Container>();
  box->setName(std::move(name));
  box->setPosition(r.x, r.y);
  auto fill = std::make_shared<Shape>();
  fill->addRect({{0, 0, r.width, r.height}, 0xFF336699});
  box->addChild(fill);
  return box;
}

// A row of `count` boxes, each `pitchPx` apart and 10 px narrower, `heightPx` tall.
struct Strip {
  Ref<Container> row = std::make_shared<Container>();
  std::map<std::string, int> tapsByName;
  double pitchPx = 200;
  Connections itemTaps;

  Strip(int count, double heightPx, double pitch = 200) : pitchPx(pitch) {
    row->setName("row");
    for (int i = 0; i < count; ++i) {
      auto item = makeBox("item" + std::to_string(i), {i * pitchPx, 0, pitchPx - 10, heightPx});
      itemTaps +=
          item->onTap.subscribe(this, [this, name = item->name()](PointerEvent&) { ++tapsByName[name]; });
      row->addChild(item);
    }
  }
  Strip(const Strip&) = delete;
  int totalTaps() const {
    int n = 0;
    for (auto& [name, taps] : tapsByName) n += taps;
    return n;
  }
  double widthPx() const { return row->width(); }
};

}  // namespace pf::testing
