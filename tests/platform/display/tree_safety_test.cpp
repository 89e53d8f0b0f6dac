// Edits to the tree made while input is delivered or frames run (a handler removing its own screen,
// a container dying while one of its children is still held) are safe by construction, and
// mistakes of the calling code are reported instead of corrupting the tree.
#include <gtest/gtest.h>

#include <functional>

#include "platform/display/shape.h"
#include "platform/display/stage.h"

using namespace pf;

namespace {

Ref<Container> button(const std::string& name, double x, double y) {
  auto c = std::make_shared<Container>();
  c->setName(name);
  c->setPosition(x, y);
  auto face = std::make_shared<Shape>();
  face->addRect({{0, 0, 100, 100}, 0xFF000000});
  c->addChild(face);
  return c;
}

// A screen (a container) holding one button at (10, 10) - (110, 110) of the stage.
struct Screen {
  Ref<Container> screen = std::make_shared<Container>();
  std::weak_ptr<Container> thumb;
  explicit Screen(Stage& stage) {
    screen->setName("screen");
    auto b = button("thumb", 10, 10);
    thumb = b;
    screen->addChild(b);
    stage.addChild(screen);
  }
};

}  // namespace

TEST(TreeSafety, AChildThatOutlivesItsContainerHasNoParent) {
  auto child = button("kept", 0, 0);
  {
    auto holder = std::make_shared<Container>();
    holder->addChild(child);
    ASSERT_EQ(child->parent(), holder.get());
  }
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->root(), child.get());
  EXPECT_FALSE(child->isOnStage());
}

// Two fingers on one thumbnail; lifting the first is a tap that drops the screen and with it the
// thumbnail; lifting the second must find nothing to deliver to.
TEST(TreeSafety, SecondFingerLiftedAfterATapDroppedItsScreenReachesNothing) {
  Stage stage(400, 400);
  Screen home(stage);
  int taps = 0, ups = 0;
  auto thumb = home.thumb.lock();
  Connections handlers;
  handlers += thumb->onTap.subscribe(&taps, [&](PointerEvent&) {
    ++taps;
    home.screen->removeFromParent();
    home.screen.reset();
  });
  handlers += thumb->onPointerUp.subscribe(&ups, [&](PointerEvent&) { ++ups; });
  thumb.reset();

  stage.input().pointerDown(0, {50, 50}, 0);
  stage.input().pointerDown(1, {60, 60}, 0);
  stage.input().pointerUp(0, {50, 50}, 10);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(home.thumb.expired()) << "the router does not keep a pressed object alive";
  stage.input().pointerMove(1, {61, 61}, 15);
  stage.input().pointerUp(1, {60, 60}, 20);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(stage.input().pointersDown(), 0);
}

// The same when something else still holds the thumbnail: its container is gone, so the event
// goes to the thumbnail alone.
TEST(TreeSafety, SecondFingerOnAHeldThumbnailWhoseScreenDiedStopsAtTheThumbnail) {
  auto stage = std::make_shared<Stage>(400, 400);
  Screen home(*stage);
  auto held = home.thumb.lock();
  int taps = 0;
  std::vector<std::string> upRoute;
  Connections handlers;
  handlers += held->onTap.subscribe(&taps, [&](PointerEvent&) {
    ++taps;
    home.screen->removeFromParent();
    home.screen.reset();
  });
  handlers += held->onPointerUp.subscribe(
      &upRoute, [&](PointerEvent& e) { upRoute.push_back(e.currentTarget->name()); });
  handlers += stage->onPointerUp.subscribe(
      &upRoute, [&](PointerEvent& e) { upRoute.push_back(e.currentTarget->name()); });

  stage->input().pointerDown(0, {50, 50}, 0);
  stage->input().pointerDown(1, {60, 60}, 0);
  stage->input().pointerUp(0, {50, 50}, 10);
  ASSERT_EQ(taps, 1);
  upRoute.clear();
  stage->input().pointerUp(1, {60, 60}, 20);
  EXPECT_EQ(upRoute, std::vector<std::string>{"thumb"});
  EXPECT_EQ(taps, 1) << "off the stage: no tap";
}

// The tap's route is fixed when it starts: a handler that drops its own screen does not stop the
// ancestors above from hearing it, and nothing freed is called.
TEST(TreeSafety, TapHandlerThatRemovesItsOwnScreenFinishesItsRoute) {
  auto stage = std::make_shared<Stage>(400, 400);
  Screen home(*stage);
  std::vector<std::string> route;
  auto thumb = home.thumb.lock();
  Connections handlers;
  handlers += thumb->onTap.subscribe(&route, [&](PointerEvent& e) {
    route.push_back(e.currentTarget->name());
    home.screen->removeAllChildren();
    home.screen->removeFromParent();
    home.screen.reset();
  });
  handlers += home.screen->onTap.subscribe(
      &route, [&](PointerEvent& e) { route.push_back(e.currentTarget->name()); });
  handlers +=
      stage->onTap.subscribe(&route, [&](PointerEvent& e) { route.push_back(e.currentTarget->name()); });
  thumb.reset();

  stage->input().pointerDown(0, {50, 50}, 0);
  stage->input().pointerUp(0, {50, 50}, 10);
  EXPECT_EQ(route, (std::vector<std::string>{"thumb", "screen", "stage"}));
  EXPECT_TRUE(home.thumb.expired());
  EXPECT_EQ(stage->numChildren(), 0);
}

// A finger held down on the bare stage must not make the stage own itself.
TEST(TreeSafety, APressOnTheStageDoesNotKeepTheStageAlive) {
  auto stage = std::make_shared<Stage>(400, 400);
  std::weak_ptr<Stage> watched = stage;
  stage->input().pointerDown(0, {200, 200}, 0);
  ASSERT_TRUE(stage->input().isDown(0));
  stage.reset();
  EXPECT_TRUE(watched.expired());
}

namespace {

struct Misuse {
  const char* name;
  const char* expectedLine;
  std::function<void(Stage&, Container& outer, Container& inner)> call;
};

class TreeMisuse : public testing::TestWithParam<Misuse> {};

}  // namespace

// Each leaves the tree as it was. A debug build stops at the mistake instead.
TEST_P(TreeMisuse, IsReportedInOneLineAndChangesNothing) {
  Stage stage(400, 400);
  auto outer = button("outer", 0, 0);
  auto inner = button("inner", 0, 0);
  outer->addChild(inner);
  stage.addChild(outer);
#ifdef NDEBUG
  testing::internal::CaptureStderr();
  GetParam().call(stage, *outer, *inner);
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(report, std::string("display: ") + GetParam().expectedLine + "\n");
#else
  EXPECT_DEATH(GetParam().call(stage, *outer, *inner), GetParam().expectedLine);
#endif
  EXPECT_EQ(outer->parent(), &stage);
  EXPECT_EQ(inner->parent(), outer.get());
  EXPECT_EQ(outer->numChildren(), 2);
  EXPECT_EQ(stage.numChildren(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TreeMisuse,
    testing::Values(
        Misuse{"NullChild", "addChild: the child is null",
               [](Stage&, Container& outer, Container&) { outer.addChild(nullptr); }},
        Misuse{"ItselfAsChild", "addChild: 'outer' cannot be added to itself; remove it from there first",
               [](Stage&, Container& outer, Container&) { outer.addChild(outer.ref()); }},
        Misuse{"IntoItsOwnDescendant",
               "addChild: 'outer' cannot be added to one of its own descendants; remove it from there first",
               [](Stage&, Container& outer, Container& inner) { inner.addChildAt(outer.ref(), 0); }},
        Misuse{"StageIntoItsContent",
               "addChild: 'stage' cannot be added to one of its own descendants; remove it from there first",
               [](Stage& stage, Container&, Container& inner) { inner.addChild(Ref<>(Ref<>(), &stage)); }},
        Misuse{"RestackAStranger", "setChildIndex: 'inner' is not a child of 'stage'; add it first",
               [](Stage& stage, Container&, Container& inner) { stage.setChildIndex(&inner, 0); }}),
    [](const testing::TestParamInfo<Misuse>& call) { return std::string(call.param.name); });
