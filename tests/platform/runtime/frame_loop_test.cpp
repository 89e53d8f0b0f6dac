/*
 * Drives timeline clips, scenes, timers and enter-frame handlers by hand, with no window and no
 * real waiting. Time comes from a VirtualClock that moves only when a test advances it, and work
 * happens only inside runFrame, so a test counts frames and milliseconds exactly. The usual order
 * is stage and clock, then the runtime built on both, then timers and subscriptions; a frame is
 * made by advancing the clock and then running it. Clip and scene moves need no frame: their
 * effect is checked right after the call.
 */
#include <gtest/gtest.h>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/runtime/document.h"
#include "platform/runtime/runtime.h"

using namespace pf;

namespace {
// Builds a clip with one part, "dot", whose x grows by 10 a frame. Frames count from 1, so frame n
// puts it at (n - 1) * 10: frame 3 gives 20.
Ref<Clip> animatedClip(int frames) {
  auto clip = std::make_shared<Clip>();
  auto dot = std::make_shared<Shape>();
  dot->setName("dot");
  dot->addRect({{0, 0, 4, 4}, 0xFFFF0000});
  std::vector<Frame> f;
  for (int i = 0; i < frames; ++i) f.push_back(Frame{{Placement{0, double(i * 10), 0}}, ""});
  clip->setTimeline({dot}, f);
  return clip;
}
}  // namespace

TEST(Clip, FramesPlaceParts) {
  auto clip = animatedClip(3);
  auto dot = clip->childByName("dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(dot->x(), 20);
  clip->gotoAndStop(99);  // clamped
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(Clip, PartPresentOnlyOnSomeFramesComesAndGoes) {
  auto clip = std::make_shared<Clip>();
  auto a = std::make_shared<Shape>(), b = std::make_shared<Shape>();
  a->setName("a"), b->setName("b");
  // A placement's first number picks a part by its position in the list: frame 1 shows only a,
  // frame 2 shows a and b. Going to frame 2 therefore has to slip b in at index 1, below the
  // code-added child, which moves up to 2.
  clip->setTimeline({a, b}, {Frame{{Placement{0}}, ""}, Frame{{Placement{0}, Placement{1}}, ""}});
  auto extra = std::make_shared<Shape>();
  clip->addChild(extra);  // code-added children stay on top across frames
  EXPECT_EQ(clip->childByName("b"), nullptr);
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->childIndex(b.get()), 1);
  EXPECT_EQ(clip->childIndex(extra.get()), 2);
  clip->gotoAndStop(1);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(extra->parent(), clip.get());
}

TEST(Clip, FrameScriptsRunOnEveryEntryAndPlayingWraps) {
  Stage stage(100, 100);
  VirtualClock clock;
  Runtime runtime(stage, clock, {60, 1});
  auto clip = animatedClip(3);
  stage.addChild(clip);
  int entries = 0;
  // The clip already stands on frame 1, and neither setting the script nor play() counts as an
  // entry. Only the two wraps in the six frames below do.
  clip->setFrameScript(1, [&] { ++entries; });
  clip->play();
  for (int i = 0; i < 6; ++i) runtime.runFrame();  // 2,3,1,2,3,1
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(Clip, CodeSetTransformHoldsWhileThePlacementDoesNotChange) {
  auto clip = std::make_shared<Clip>();
  auto part = std::make_shared<Shape>();
  // Both frames hold an equal placement, so the move to frame 2 has nothing new to apply and
  // leaves the rotation set by code alone.
  clip->setTimeline({part}, {Frame{{Placement{0, 5, 5}}, ""}, Frame{{Placement{0, 5, 5}}, ""}});
  part->setRotation(-40);
  clip->gotoAndStop(2);
  EXPECT_DOUBLE_EQ(part->rotation(), -40);
}

TEST(Runtime, PostedWorkAndBackgroundResultsRunOnTheFrame) {
  Stage stage(100, 100);
  VirtualClock clock;
  Runtime runtime(stage, clock);
  std::vector<std::string> log;
  runtime.post([&] { log.push_back("posted"); });
  // Background work has two halves: the outer function runs off the display thread and returns a
  // second one, which runFrame calls. The log is touched only in that second half, so it needs no
  // lock; value is captured by copy because the outer function has ended by then.
  runtime.runInBackground([&] {
    int value = 6 * 7;  // off the display thread
    return [&log, value] { log.push_back("result " + std::to_string(value)); };
  });
  // Waiting finishes the outer half only. The log stays empty until a frame runs, which makes the
  // order checked below independent of thread timing.
  runtime.waitForBackgroundWork();
  EXPECT_TRUE(log.empty());
  runtime.runFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"posted", "result 42"}));
}

TEST(Runtime, RepeatingTimerFollowsTheClockAndEnterFrameReachesObjectsOnStage) {
  Stage stage(100, 100);
  VirtualClock clock;
  Runtime runtime(stage, clock);
  Timer timer(runtime, 1000);
  int ticks = 0, onStageFrames = 0, offStageFrames = 0;
  Connections connections;
  connections += timer.onTick.subscribe(&ticks, [&] { ++ticks; });
  timer.start();
  auto on = std::make_shared<Container>(), off = std::make_shared<Container>();
  stage.addChild(on);
  connections += on->onEnterFrame.subscribe(&ticks, [&] { ++onStageFrames; });
  connections += off->onEnterFrame.subscribe(&ticks, [&] { ++offStageFrames; });
  // 180 frames of 1000/60 ms are 3 seconds, hence three ticks of the 1000 ms timer.
  for (int i = 0; i < 180; ++i) {
    clock.advance(1000.0 / 60);
    runtime.runFrame();
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(onStageFrames, 180);
  EXPECT_EQ(offStageFrames, 0);
  timer.stop();
}

TEST(Document, SceneMoveIsSynchronousAndFresh) {
  Stage stage(100, 100);
  auto root = std::make_shared<Clip>();
  stage.addChild(root);
  Document doc(*root);
  // Returns a factory, not a part: each call makes a new container, so a scene entered twice can
  // be told from one that was reused.
  auto named = [](const char* n) {
    return [n] {
      auto c = std::make_shared<Container>();
      c->setName(n);
      return std::vector<Ref<>>{c};
    };
  };
  doc.addScene({"Scene 1", named("homePart")});
  doc.addScene({"Scene 2", named("dishPart")});
  std::vector<std::string> seen;
  // The setup sees the scene already swapped: the new parts are in and the old scene's are gone.
  doc.setSceneSetup("Scene 2", [&] {
    seen.push_back(root->childByName("dishPart") ? "dish present" : "dish missing");
    seen.push_back(root->childByName("homePart") ? "home present" : "home gone");
  });
  ASSERT_TRUE(doc.moveToScene("Scene 1"));
  // Holding this reference keeps the first instance alive, so the new one cannot get the same
  // address and the comparison below means something.
  auto firstHome = root->childByName("homePart");
  auto codeAdded = std::make_shared<Container>();
  root->addChild(codeAdded);

  ASSERT_TRUE(doc.moveToScene("Scene 2"));
  EXPECT_EQ(seen, (std::vector<std::string>{"dish present", "home gone"}));
  EXPECT_EQ(codeAdded->parent(), root.get());
  ASSERT_TRUE(doc.moveToScene("Scene 1"));
  EXPECT_NE(root->childByName("homePart"), firstHome);  // fresh instances
  // An unknown scene is refused and the current one stays.
  EXPECT_FALSE(doc.moveToScene("Scene 9"));
  EXPECT_EQ(doc.currentScene(), "Scene 1");
}

TEST(Runtime, NextTimerDueIsTheEarliestRunningTimer) {
  Stage stage(100, 100);
  VirtualClock clock;
  Runtime runtime(stage, clock);
  // With no timer running there is no due time at all, rather than a zero.
  EXPECT_FALSE(runtime.nextTimerDueMs());
  Timer slow(runtime, 1000), fast(runtime, 250);
  slow.start();
  fast.start();
  EXPECT_DOUBLE_EQ(*runtime.nextTimerDueMs(), 250);
  fast.stop();
  EXPECT_DOUBLE_EQ(*runtime.nextTimerDueMs(), 1000);
}

namespace {
// Member order matters: the runtime is built from the stage and the clock, so they come first and
// are destroyed after it.
struct TimerRun {
  Stage stage{100, 100};
  VirtualClock clock;
  Runtime runtime{stage, clock};
  void frames(int n, double ms = 1000.0 / 60) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame runs, so a timer falling due within this step ticks in
      // this very frame.
      clock.advance(ms);
      runtime.runFrame();
    }
  }
};
}  // namespace

// A timer of n repeats ticks n times and completes once, however long it is left running.
TEST(Timer, RepeatCountTicksExactlyThatOftenThenCompletesOnce) {
  for (int repeats : {1, 2, 5}) {
    SCOPED_TRACE(repeats);
    TimerRun run;
    Timer timer(run.runtime, 100, repeats);
    int ticks = 0, completions = 0;
    Connection ticking = timer.onTick.subscribe(&ticks, [&] { ++ticks; });
    Connection completing = timer.onComplete.subscribe(&completions, [&] { ++completions; });
    timer.start();
    // 300 frames are 5 seconds, while the longest case needs only 500 ms, which leaves ample time
    // for a surplus tick or a second completion to show.
    run.frames(60 * 5);
    EXPECT_EQ(ticks, repeats);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer.currentCount(), repeats);
    EXPECT_FALSE(timer.isRunning());
  }
}

// A frame that stalls for a second does not make a 100 ms timer catch up over the frames after it:
// one tick in the late frame, then the next a whole interval later.
TEST(Timer, AStalledFrameDoesNotMakeATimerCatchUp) {
  TimerRun run;
  Timer timer(run.runtime, 100);
  std::vector<uint64_t> tickFrames;
  Connection ticking =
      timer.onTick.subscribe(&tickFrames, [&] { tickFrames.push_back(run.runtime.frameNumber()); });
  timer.start();
  run.frames(7);  // 116 ms: the first tick
  ASSERT_EQ(tickFrames.size(), 1u);
  run.frames(1, 1000);  // the stall
  ASSERT_EQ(tickFrames.size(), 2u);
  const uint64_t stalled = run.runtime.frameNumber();
  EXPECT_EQ(tickFrames.back(), stalled);
  run.frames(5);  // 83 ms later: not yet
  EXPECT_EQ(tickFrames.size(), 2u) << "no burst of late ticks, one a frame";
  // Six frames after the stall make 100 ms, so the tick lands on the first of these two; the
  // second adds none.
  run.frames(2);
  ASSERT_EQ(tickFrames.size(), 3u);
  EXPECT_EQ(tickFrames.back(), stalled + 6) << "the next tick comes a whole interval after the late one";
}

// A handler may take its object off the stage, and drop the last reference to it, from inside its
// own enter-frame call.
TEST(Runtime, EnterFrameHandlerThatRemovesItselfRunsOnceAndIsFreed) {
  Stage stage(400, 400);
  VirtualClock clock;
  Runtime runtime(stage, clock, {60, 1});
  auto spinner = std::make_shared<Container>(), next = std::make_shared<Container>();
  spinner->addChild(std::make_shared<Shape>());
  stage.addChild(spinner);
  // Placed right after the spinner, so it moves down an index when the spinner leaves during the
  // frame; a walk that went by live index would skip it.
  stage.addChild(next);
  std::weak_ptr<Container> watched = spinner;
  int spins = 0, nextFrames = 0;
  // A raw pointer, because a shared one held by the object's own handler would keep the object
  // alive and watched could not expire.
  DisplayObject* self = spinner.get();
  Connection spinning, nextFraming;
  spinning = spinner->onEnterFrame.subscribe(&spins, [&spins, &spinning, self] {
    ++spins;
    spinning.disconnect();
    self->removeFromParent();
  });
  nextFraming = next->onEnterFrame.subscribe(&nextFrames, [&] { ++nextFrames; });
  // From here the stage's reference is what keeps the spinner alive, so removing it in the handler
  // frees it.
  spinner.reset();
  next.reset();

  runtime.runFrame();
  runtime.runFrame();
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(nextFrames, 2) << "the others still run, in the frame it left too";
  EXPECT_TRUE(watched.expired());
}
