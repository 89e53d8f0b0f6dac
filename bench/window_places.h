#pragma once
// Where the window benchmarks tap: the app run in-process at the same screens, each part's centre
// on the stage (the unscaled 1080 x 1920 window shows the stage pixel for pixel). Read from the app
// rather than written down, so that a moved button moves the benchmark's finger too.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app_run.h"
#include "platform/headless/node_path.h"
#include "window_session.h"

namespace bench::window {

// The burger: the dish the window sessions open, stack, pinch and save.
inline const std::string kDishThumb = "burgerThumb";

struct Places {
  Point panelPlay;           // the more-apps panel's play button (first home visit)
  Point dishThumb;           // kDishThumb on the home strip at rest
  int homeStripY = 0;        // the home strip's row
  Point dishCentre;          // a point of the dish away from the bars
  Point category;            // the burger's "base" button on the bar
  std::vector<Point> items;  // the items of its strip once it is up
  Point saveBtn, captureButton, nextButton, alertButton;
  std::string missing;  // the first part not found; empty when every one was
  bool isComplete() const { return missing.empty(); }
};

class PlacesReader {
 public:
  PlacesReader() : run_("places") {}

  Places read() {
    Places p;
    p.missing = read(p);
    return p;
  }

 private:
  std::string read(Places& p) {
    settle();  // the panel's play button answers once the panel is in
    if (!at("start", p.panelPlay)) return "start";
    // The panel gone, the home strip in and at rest.
    if (!tapUntil(p.panelPlay, [&] { return at(kDishThumb, p.dishThumb); })) return "start";
    for (Point before{-1, -1}; before.x != p.dishThumb.x || before.y != p.dishThumb.y;) {
      before = p.dishThumb;
      frames(10);
      at(kDishThumb, p.dishThumb);
    }
    p.homeStripY = p.dishThumb.y;
    if (!tapUntil(p.dishThumb, [&] { return run_.shell().dishVisit() != nullptr; })) return kDishThumb;
    run_.waitForDish();
    settle();
    p.dishCentre = {540, 760};
    for (auto [name, place] : {std::pair{"saveBtn", &p.saveBtn}, {"base", &p.category}})
      if (!at(name, *place)) return name;
    tap(p.category);
    frames(45);
    for (const char* item :
         {"topScrollcontentBase_classic", "topScrollcontentBase_wholewheat", "topScrollcontentBase_brioche",
          "topScrollcontentBase_pink", "topScrollcontentBase_charcoal"}) {
      Point at_;
      if (!at(item, at_)) return item;
      p.items.push_back(at_);
    }
    tap(p.saveBtn);
    settle();
    for (auto [name, place] : {std::pair{"captureButton", &p.captureButton}, {"nextButton", &p.nextButton}})
      if (!at(name, *place)) return name;
    tap(p.captureButton);
    settle();
    if (!at("alertButton", p.alertButton)) return "alertButton";
    return "";
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) run_.frame();
  }
  void settle() {
    for (int i = 0; i < 120; ++i) {
      run_.runtime().waitForBackgroundWork();
      run_.frame();
    }
  }
  void tap(Point p) {
    pf::GesturePlayer player(run_.runtime(), [this](int n) {
      frames(n);
      return true;
    });
    player.tap({double(p.x), double(p.y)});
    frames(2);
  }
  // Taps until `isDone` (a tap while the screen still moves in may go unanswered).
  bool tapUntil(Point p, const std::function<bool()>& isDone) {
    for (int i = 0; i < 3; ++i) {
      tap(p);
      for (int f = 0; f < 120; ++f) {
        run_.runtime().waitForBackgroundWork();
        frames(1);
        if (isDone()) return true;
      }
    }
    return false;
  }
  // The centre of what shows of the first part named `name`; false when none shows.
  bool at(const std::string& name, Point& out) {
    auto part = run_.stage().findDescendant(name);
    if (!part || !part->isVisibleOnStage()) return false;
    pf::Rect shown = pf::visibleAreaOnStage(*part);
    if (shown.isEmpty()) return false;
    out = {int(std::lround(shown.center().x)), int(std::lround(shown.center().y))};
    return true;
  }

  bench::AppRun run_;
};

inline Places placesInTheApp() {
  return PlacesReader().read();
}

// The places a window session taps, or nothing, the benchmark skipped saying why, where the
// machine has no virtual display or the app did not show one of the places.
inline std::optional<Places> placesOrSkip(benchmark::State& state, bool isDisplayReady) {
  if (!isDisplayReady) {
    state.SkipWithError("needs Xvfb and xdotool (scripts/setup.sh installs them)");
    return std::nullopt;
  }
  Places at = placesInTheApp();
  if (!at.isComplete()) {
    state.SkipWithError(("the session taps '" + at.missing + "', which the app did not show").c_str());
    return std::nullopt;
  }
  return at;
}

// From start-up in the window: the first frame in and resting, then the panel's play button, and
// the home screen resting again (its strip has come in).
inline void closePanel(ProgramRun& run, const Places& at) {
  run.rest(0, 1.0);
  const size_t from = run.mark();
  run.click(at.panelPlay);
  run.rest(from, 1.0);
}

// Taps the dish's thumbnail until the app has opened it (once more after a tap that went
// unanswered while the screen was still busy); false when it never did.
inline bool openDish(ProgramRun& run, const Places& at) {
  for (int i = 0; i < 3; ++i) {
    run.click(at.dishThumb);
    if (run.waitForDishesOpened(1, 5)) return true;
  }
  return false;
}

}  // namespace bench::window
