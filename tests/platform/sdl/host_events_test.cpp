// The desktop's events as the played device sees them, without a display: SDL events are built
// here and fed to the host's event mapping, which drives a real stage, runtime and application.
#include "platform/sdl/host_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/device/key_codes.h"
#include "platform/motion/pinch_recognizer.h"
#include "platform/motion/tap_recognizer.h"

using namespace pf;

namespace {

// What a pointer handler was told, copied out because the event is only lent to the handler by
// reference.
struct Touch {
  int pointerId;
  Point stagePoint;
};

// Holds a real stage, runtime and application behind the event mapping, and records what reaches
// the stage. Member order matters: the runtime refers to the stage and clock, the application to
// the runtime, and the mapping to both, so each is built after what it uses. The recording
// connections come last and so are destroyed before the vectors and counter their handlers write
// to.
class HostEventsTest : public ::testing::Test {
 protected:
  // A 360 x 640 stage in a 720 x 640 window: scale 1, bars of 180 px left and right.
  Ref<Stage> stage = std::make_shared<Stage>(360, 640);
  VirtualClock clock;
  Runtime runtime{*stage, clock, RuntimeOptions{60, 1}};
  NativeApplication application{runtime};
  int fullScreenToggles = 0;
  HostEvents events{HostEventsDef{
      .runtime = runtime, .application = application, .toggleFullScreen = [this] { ++fullScreenToggles; }}};
  // The sizes are the stage's, the window's and the renderer's output, in that order. Window x 270
  // becomes stage x 270 - 180 = 90. It is not const, since a test swaps in another shape.
  LetterboxView view{{360, 640}, {720, 640}, {720, 640}};
  std::vector<Touch> downs, moves, ups;
  int taps = 0;
  Connections recording;

  // Listening on the stage means the recorded points are already past the mapping, in stage units
  // rather than window pixels.
  HostEventsTest() {
    recording += stage->onPointerDown.subscribe(this, [this](PointerEvent& e) {
      downs.push_back({e.pointerId, e.stagePoint});
    });
    recording += stage->onPointerMove.subscribe(this, [this](PointerEvent& e) {
      moves.push_back({e.pointerId, e.stagePoint});
    });
    recording += stage->onPointerUp.subscribe(this, [this](PointerEvent& e) {
      ups.push_back({e.pointerId, e.stagePoint});
    });
    recording += stage->onTap.subscribe(this, [this](PointerEvent&) { ++taps; });
  }
  // SDL's modifier state is global to the process, so a Ctrl set by one test would otherwise still
  // be held in the next.
  ~HostEventsTest() override { SDL_SetModState(KMOD_NONE); }

  // The view goes along with every event, so a test that replaces it changes the mapping from the
  // next event on.
  EventEffect send(const SDL_Event& event) { return events.handle(event, view); }
  // Coordinates are window pixels. Passing SDL_TOUCH_MOUSEID as `which` marks the event as one SDL
  // derived from a touch.
  EventEffect mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button = SDL_MouseButtonEvent{.type = type,
                                    .timestamp = 0,
                                    .windowID = 1,
                                    .which = which,
                                    .button = SDL_BUTTON_LEFT,
                                    .state = state,
                                    .clicks = 1,
                                    .padding1 = 0,
                                    .x = x,
                                    .y = y};
    return send(e);
  }
  EventEffect mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.motion = SDL_MouseMotionEvent{.type = SDL_MOUSEMOTION,
                                    .timestamp = 0,
                                    .windowID = 1,
                                    .which = which,
                                    .state = SDL_BUTTON_LMASK,
                                    .x = x,
                                    .y = y,
                                    .xrel = 0,
                                    .yrel = 0};
    return send(e);
  }
  // SDL gives finger positions as fractions of the window, not pixels: 0.5 across a 720-wide
  // window is pixel 360, which is stage x 180.
  EventEffect finger(Uint32 type, SDL_FingerID id, float fractionX, float fractionY) {
    SDL_Event e{};
    e.tfinger = SDL_TouchFingerEvent{.type = type,
                                     .timestamp = 0,
                                     .touchId = 7,
                                     .fingerId = id,
                                     .x = fractionX,
                                     .y = fractionY,
                                     .dx = 0,
                                     .dy = 0,
                                     .pressure = 1,
                                     .windowID = 1};
    return send(e);
  }
  // The whole-number field drops any fraction of a notch, which only preciseY keeps. The event has
  // no field for modifiers, so a test that wants Ctrl sets SDL's modifier state first.
  EventEffect wheel(float notches, int x, int y) {
    SDL_Event e{};
    e.wheel = SDL_MouseWheelEvent{.type = SDL_MOUSEWHEEL,
                                  .timestamp = 0,
                                  .windowID = 1,
                                  .which = 0,
                                  .x = 0,
                                  .y = int(notches),
                                  .direction = SDL_MOUSEWHEEL_NORMAL,
                                  .preciseX = 0,
                                  .preciseY = notches,
                                  .mouseX = x,
                                  .mouseY = y};
    return send(e);
  }
  // Only the key symbol is filled in and the scancode stays 0, so these tests hold only while the
  // mapping goes by symbol.
  EventEffect key(SDL_Keycode sym, bool isRepeat = false) {
    SDL_Event e{};
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = isRepeat ? 1 : 0;
    e.key.keysym.sym = sym;
    return send(e);
  }
  EventEffect windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return send(e);
  }
  // Time moves first, so that update() and the frame both see the new time. Work that falls due
  // with time, such as letting go of a wheel pinch, needs these calls, as the virtual clock does
  // not move by itself.
  void frame() {
    clock.advance(1000.0 / 60);
    events.update();
    runtime.runFrame();
  }
};

// The tight tolerance suits whole-pixel mouse positions. Finger positions pass through floats, so
// checks on them are looser where the fraction is not exact.
void expectPoint(Point actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}

TEST_F(HostEventsTest, MouseIsOneFingerOnTheStageThroughTheLetterbox) {
  EXPECT_EQ(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), EventEffect::None) << "a press on the left bar";
  // x 200 lies on the stage, so the touch id is the only reason left to refuse this press.
  EXPECT_EQ(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 300, SDL_TOUCH_MOUSEID), EventEffect::None)
      << "a touch's synthesised mouse press";
  EXPECT_TRUE(downs.empty());

  EXPECT_EQ(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 300), EventEffect::AppInput);
  mouseMotion(280, 310, SDL_TOUCH_MOUSEID);
  mouseMotion(300, 320);
  // Unclamped this would be stage x 700 - 180 = 520, beyond the width of 360. It is held at 359.5,
  // half a unit inside the edge.
  mouseMotion(700, 320);  // off the stage onto the right bar: held at the stage's edge
  mouseButton(SDL_MOUSEBUTTONUP, 700, 320);

  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].pointerId, PointerInput::kMousePointerId);
  expectPoint(downs[0].stagePoint, 90, 300);
  // Three motions were sent; the synthesised one leaves no trace even while the real button is
  // held.
  ASSERT_EQ(moves.size(), 2u);
  expectPoint(moves[0].stagePoint, 120, 320);
  expectPoint(moves[1].stagePoint, 359.5, 320);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].pointerId, PointerInput::kMousePointerId);
  EXPECT_EQ(taps, 0) << "the finger slid away, so it was no tap";

  // A press and release on one spot does tap, which also shows that the drag before it left
  // nothing held down.
  mouseButton(SDL_MOUSEBUTTONDOWN, 500, 100);
  mouseButton(SDL_MOUSEBUTTONUP, 500, 100);
  EXPECT_EQ(taps, 1);
}

// A window taller than the stage's shape puts the bars above and below it; on a high-density
// screen the renderer's pixels are not the window's.
TEST_F(HostEventsTest, BarsAboveAndBelowTheStageAreLeftOutOfTheMapping) {
  view = LetterboxView{{360, 640}, {360, 1000}, {720, 2000}};  // scale 2 in output pixels, bars of 180
  EXPECT_EQ(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150), EventEffect::None) << "a press on the top bar";
  EXPECT_EQ(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 900), EventEffect::None) << "a press on the bottom bar";
  // The stage covers window y 180 to 820, so these points lie one unit inside its edges: 181 - 180
  // = 1 and 819 - 180 = 639.
  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 181);
  mouseMotion(300, 819);
  mouseButton(SDL_MOUSEBUTTONUP, 300, 819);
  // Fractions are of the window, bars included: 0.5 * 1000 - 180 = 320, half the stage's height.
  finger(SDL_FINGERDOWN, 41, 0.5f, 0.5f);
  finger(SDL_FINGERUP, 41, 0.5f, 0.5f);

  ASSERT_EQ(downs.size(), 2u);
  expectPoint(downs[0].stagePoint, 100, 1);
  ASSERT_EQ(moves.size(), 1u);
  expectPoint(moves[0].stagePoint, 300, 639);
  EXPECT_NEAR(downs[1].stagePoint.x, 180, 1e-4);
  EXPECT_NEAR(downs[1].stagePoint.y, 320, 1e-4) << "the window's middle is the stage's";
}

TEST_F(HostEventsTest, EachTouchFingerIsAPointerOfItsOwn) {
  // Fractions of the 720-wide window: 0.5 is the stage's middle column (180).
  finger(SDL_FINGERDOWN, 41, 0.5f, 0.25f);
  // 0.7 of 720 is 504, or stage x 324. Finger 43 below lands at pixel 72, short of the stage's
  // left edge at 180.
  finger(SDL_FINGERDOWN, 42, 0.7f, 0.5f);
  finger(SDL_FINGERDOWN, 43, 0.1f, 0.5f);  // on the bar
  finger(SDL_FINGERMOTION, 41, 0.5f, 0.3f);
  finger(SDL_FINGERUP, 41, 0.5f, 0.3f);
  finger(SDL_FINGERDOWN, 44, 0.5f, 0.75f);  // takes the lifted finger's pointer id again

  ASSERT_EQ(downs.size(), 3u);
  EXPECT_EQ(downs[0].pointerId, 1);
  expectPoint(downs[0].stagePoint, 180, 160);
  EXPECT_EQ(downs[1].pointerId, 2);
  EXPECT_NEAR(downs[1].stagePoint.x, 0.7f * 720 - 180, 1e-4);
  EXPECT_EQ(downs[2].pointerId, 1);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].pointerId, 1);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].pointerId, 1);
  // Fingers 42 and 44 are still down. Finger 43 began on the bar and was never counted.
  EXPECT_EQ(stage->input().pointersDown(), 2);
}

TEST_F(HostEventsTest, CtrlWheelPinchesAboutThePointerAndLiftsOnceTheWheelRests) {
  PinchRecognizer pinch(runtime, stage);
  std::vector<PinchReport> began, changed;
  int ended = 0;
  Connections pinching;
  pinching += pinch.onBegan.subscribe(this, [&](const PinchReport& r) { began.push_back(r); });
  pinching += pinch.onChanged.subscribe(this, [&](const PinchReport& r) { changed.push_back(r); });
  pinching += pinch.onEnded.subscribe(this, [&](const PinchReport&) { ++ended; });

  // The same spot as the accepted wheel below, so Ctrl is the only difference between them.
  EXPECT_EQ(wheel(1, 380, 300), EventEffect::None) << "a wheel without Ctrl is no pinch";
  SDL_SetModState(KMOD_LCTRL);
  EXPECT_EQ(wheel(1, 100, 300), EventEffect::None) << "a pinch cannot start on the bar";
  EXPECT_EQ(wheel(1, 380, 300), EventEffect::AppInput);
  frame();
  wheel(2, 390, 310);  // the centre stays where the pinch began
  frame();
  EXPECT_TRUE(events.isPinching());

  ASSERT_EQ(began.size(), 1u);
  expectPoint(began[0].stagePoint, 200, 300);
  // Each report's factor is relative to the one before, so their product is the whole spread: one
  // notch and then two make three, hence the constant cubed.
  double total = began[0].scaleFactor;
  for (auto& r : changed) total *= r.scaleFactor;
  EXPECT_NEAR(total, WheelPinch::kSpreadPerNotch * WheelPinch::kSpreadPerNotch * WheelPinch::kSpreadPerNotch,
              1e-9);

  wheel(-1, 380, 300);  // closing
  frame();
  EXPECT_LT(changed.back().scaleFactor, 1);
  while (clock.nowMs() < events.pinchReleaseDueMs()) frame();
  // The release time is read afresh on each round of the loop, which stops once the clock has
  // reached it. One more frame makes sure the release has gone through before the checks.
  frame();
  EXPECT_FALSE(events.isPinching());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(stage->input().pointersDown(), 0);
  // The pinch works through pointers on the stage, and letting them go must not count as a tap.
  EXPECT_EQ(taps, 0);
}

TEST_F(HostEventsTest, EscapeAndTheAndroidBackKeyAreTheBackKeyWhichTheAppMayCancel) {
  std::vector<int> keyCodes;
  bool isCancelling = true;
  // The handler reads the flag by reference, so the test can switch from cancelling to allowing
  // without subscribing again.
  Connection keying = application.onKeyDown.subscribe(this, [&](KeyEvent& e) {
    keyCodes.push_back(e.keyCode);
    if (isCancelling) e.preventDefault();
  });
  key(SDLK_ESCAPE);
  key(SDLK_AC_BACK);
  key(SDLK_ESCAPE, true);  // a held key's repeats are no new presses
  key(SDLK_a);
  // Four keys were sent and two arrived: neither the repeat nor the letter reaches the
  // application's handler.
  EXPECT_EQ(keyCodes, (std::vector<int>{keys::kBack, keys::kBack}));
  EXPECT_FALSE(runtime.isQuitRequested());

  isCancelling = false;
  key(SDLK_ESCAPE);
  EXPECT_TRUE(runtime.isQuitRequested()) << "the back key's default action leaves the app";
}

TEST_F(HostEventsTest, FocusAndMinimisingAreActivationAndF11TogglesFullScreen) {
  std::vector<std::string> lifecycle;
  Connections activations;
  activations += application.onDeactivate.subscribe(this, [&] { lifecycle.push_back("deactivate"); });
  activations += application.onActivate.subscribe(this, [&] { lifecycle.push_back("activate"); });

  mouseButton(SDL_MOUSEBUTTONDOWN, 300, 300);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(stage->input().pointersDown(), 0) << "a finger held as the window lost focus is lifted";
  EXPECT_EQ(taps, 0) << "and that is no tap";
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Four window events make only two changes: minimising an app that has already lost focus does
  // not deactivate it again, and restoring and regaining focus activate it once between them.
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"deactivate", "activate"}));

  EXPECT_EQ(key(SDLK_F11), EventEffect::WindowChanged);
  EXPECT_EQ(fullScreenToggles, 1);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  // The last entry before closing was "activate", so this one can only come from the quit event.
  EXPECT_EQ(lifecycle.back(), "deactivate") << "closing the window sends the app to the background first";
  EXPECT_TRUE(runtime.isQuitRequested());
}

// The gestures the dish listens for, made with the window's input: a double click is a double tap
// (and its first click a single tap), two touch fingers spreading are a pinch.
TEST_F(HostEventsTest, DoubleClickIsADoubleTapAndTwoTouchFingersPinch) {
  TapRecognizer single(runtime, stage, TapRecognizerOptions{.tapsRequired = 1});
  TapRecognizer twice(runtime, stage, TapRecognizerOptions{.tapsRequired = 2});
  PinchRecognizer pinch(runtime, stage);
  int singles = 0, doubles = 0;
  std::vector<double> factors;
  Connections gestures;
  gestures += single.onRecognized.subscribe(this, [&](const TapGesture&) { ++singles; });
  gestures += twice.onRecognized.subscribe(this, [&](const TapGesture&) { ++doubles; });
  // The first report already carries a factor, so it is collected with the later ones; without it
  // the product would miss part of the spread.
  gestures += pinch.onBegan.subscribe(this, [&](const PinchReport& r) { factors.push_back(r.scaleFactor); });
  gestures +=
      pinch.onChanged.subscribe(this, [&](const PinchReport& r) { factors.push_back(r.scaleFactor); });

  for (int click = 0; click < 2; ++click) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 360, 320);
    frame();
    mouseButton(SDL_MOUSEBUTTONUP, 360, 320);
    // Six frames of 1000/60 ms put 100 ms of virtual time between one click's release and the next
    // press, close enough here for the two to pair up.
    for (int i = 0; i < 6; ++i) frame();
  }
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(singles, 2) << "each click is a single tap to the single-tap recogniser";

  // The fingers start at stage x 108 and 252, 144 apart. Five steps of 0.02 each way bring them to
  // 36 and 324, 288 apart, which is the factor of 2 expected below.
  finger(SDL_FINGERDOWN, 51, 0.4f, 0.5f);
  finger(SDL_FINGERDOWN, 52, 0.6f, 0.5f);
  for (int i = 1; i <= 5; ++i) {
    finger(SDL_FINGERMOTION, 51, 0.4f - 0.02f * i, 0.5f);
    finger(SDL_FINGERMOTION, 52, 0.6f + 0.02f * i, 0.5f);
    frame();
  }
  ASSERT_FALSE(factors.empty());
  double total = 1;
  for (double f : factors) total *= f;
  EXPECT_NEAR(total, (0.2 + 0.2) / 0.2, 1e-3) << "the spread doubled";
  finger(SDL_FINGERUP, 51, 0.3f, 0.5f);
  finger(SDL_FINGERUP, 52, 0.7f, 0.5f);
}

}  // namespace
