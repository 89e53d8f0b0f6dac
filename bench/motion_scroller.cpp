// One frame of the runtime while a kinetic scroller glides a row of 100 items.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace pf;

// Measures one runtime frame with a wide row under a kinetic scroller, gliding in one benchmark
// and resting in the other. Both step a virtual clock by a 60 Hz frame before each runFrame, so
// motion follows simulated time and not the machine's speed. Pointer events sent through the
// stage's input start each glide.
constexpr double kFrameMs = 1000.0 / 60;
constexpr double kRowY = 800;

Ref<Container> makeRow(int items) {
  auto row = std::make_shared<Container>();
  for (int i = 0; i < items; ++i) {
    auto item = std::make_shared<Container>();
    item->setName("item" + std::to_string(i));
    // Items are 190 wide at a pitch of 200; 100 of them end at 99 x 200 + 190 = 19,990, far beyond
    // the 1080 view.
    item->setX(i * 200.0);
    auto fill = std::make_shared<Shape>();
    fill->addRect({{0, 0, 190, 200}, 0xFF336699});
    item->addChild(fill);
    item->onTap.subscribe(item.get(), [](PointerEvent&) {}).detach();
    row->addChild(item);
  }
  return row;
}

void BM_FrameWithGlidingScroller(benchmark::State& state) {
  Stage stage(1080, 1920);
  VirtualClock clock;
  Runtime runtime(stage, clock, RuntimeOptions{60, 1});
  auto holder = std::make_shared<Container>();
  holder->setY(kRowY);
  stage.addChild(holder);
  auto row = makeRow(static_cast<int>(state.range(0)));
  holder->addChild(row);
  KineticScroller scroller(runtime);
  scroller.setScrollsVertically(false);
  scroller.attach(row, holder, {0, 0, 1080, 300});

  // A fast flick to the left from the left end; repeated whenever the row comes to rest.
  auto fling = [&] {
    scroller.jumpToLeftEnd();
    InputRouter& input = stage.input();
    input.pointerDown(0, {900, kRowY + 100}, clock.nowMs());
    for (int i = 1; i <= 4; ++i) {
      // Time passes before each move, so the drag covers 4 x 80 = 320 in about 66.7 ms, or 4.8 per
      // millisecond.
      clock.advance(kFrameMs);
      runtime.runFrame();
      input.pointerMove(0, {900 - 80.0 * i, kRowY + 100}, clock.nowMs());
    }
    // Released where the last move ended, 900 - 4 x 80 = 580, with no clock step between.
    input.pointerUp(0, {580, kRowY + 100}, clock.nowMs());
  };
  fling();
  for (auto _ : state) {
    if (!scroller.isMoving()) {
      // A flick runs four frames of its own, which must stay out of the figure.
      state.PauseTiming();
      fling();
      state.ResumeTiming();
    }
    clock.advance(kFrameMs);
    runtime.runFrame();
  }
}
BENCHMARK(BM_FrameWithGlidingScroller)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same frame with the row at rest, for what the glide itself adds.
void BM_FrameWithRestingScroller(benchmark::State& state) {
  Stage stage(1080, 1920);
  VirtualClock clock;
  Runtime runtime(stage, clock, RuntimeOptions{60, 1});
  auto holder = std::make_shared<Container>();
  holder->setY(kRowY);
  stage.addChild(holder);
  auto row = makeRow(static_cast<int>(state.range(0)));
  holder->addChild(row);
  KineticScroller scroller(runtime);
  scroller.attach(row, holder, {0, 0, 1080, 300});
  for (auto _ : state) {
    clock.advance(kFrameMs);
    runtime.runFrame();
  }
}
BENCHMARK(BM_FrameWithRestingScroller)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
