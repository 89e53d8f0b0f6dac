#pragma once
// A dish opened in the in-process app and played as a child plays it: category buttons and items
// tapped by name through the real hit test (the bar and the strips dragged first when the part is
// out of sight), single fingers and pinches on the dish, and the composer's state to check.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_support/app_session.h"
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "composer/category_bar.h"
#include "composer/stack_builder.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/motion/pinch_recognizer.h"
#include "platform/motion/tap_recognizer.h"
#include "platform/services/native_alert.h"

namespace testing_app {

inline pf::HostOptions headlessDevice(const std::string& lang = "en",
                                      const std::string& profile = "android-phone") {
  pf::HostOptions o;
  o.isHeadless = true;
  o.language = lang;
  o.deviceProfile = profile;
  // No adverts: an interstitial on the way home would cover the home strip.
  o.ads = pf::AdsMode::Off;
  // Allowed before: the device's question would cover the first dish until answered.
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

// The installed files with one dish package (e.g. "burgerView") edited by `edit`; every other file
// is the build's own. For fixtures that show one rule at its edge.
inline std::filesystem::path assetsWithEditedPackage(const std::string& name, const std::string& package,
                                                     const std::function<void(nlohmann::json&)>& edit) {
  namespace fs = std::filesystem;
  const std::string file = package + ".pkg.json";
  fs::path dir = freshFolder("assets-" + name);
  for (auto& entry : fs::directory_iterator(COOKING_ASSETS_DIR))
    if (entry.path().filename() != "DATA") fs::create_symlink(entry.path(), dir / entry.path().filename());
  fs::create_directories(dir / "DATA");
  for (auto& entry : fs::directory_iterator(fs::path(COOKING_ASSETS_DIR) / "DATA"))
    if (entry.path().filename() != file)
      fs::create_symlink(entry.path(), dir / "DATA" / entry.path().filename());
  std::ifstream in(fs::path(COOKING_ASSETS_DIR) / "DATA" / file);
  nlohmann::json json = nlohmann::json::parse(in);
  edit(json);
  std::ofstream(dir / "DATA" / file) << json.dump();
  return dir;
}

// A named child of a package's root, or of another node; a null node when there is none.
inline nlohmann::json& packagePart(nlohmann::json& parent, const std::string& name) {
  static nlohmann::json none;
  nlohmann::json& children = parent.contains("root") ? parent["root"]["children"] : parent["children"];
  for (auto& part : children)
    if (part.value("name", "") == name) return part;
  none = nullptr;
  return none;
}

// A top-bar slide or a fall (0.6 s) and a little more.
constexpr double kSlideSeconds = 0.7;

class DishSession {
 public:
  explicit DishSession(AppSession& app) : app_(app) {}

  void open(const std::string& themeKey) {
    app_.openDish(themeKey);
    ASSERT_TRUE(app_.shell().composer()) << themeKey;
    ASSERT_TRUE(app_.shell().composer()->packageDisplay()) << themeKey;
  }

  app::AllFoodClass& composer() { return *app_.shell().composer(); }
  pf::Container& zoomall() { return *composer().packageDisplay()->childByName<pf::Container>("zoomall"); }
  pf::DisplayObject& topBar() { return *composer().packageDisplay()->childByName("topBar"); }
  double W() { return composer().metrics().width; }
  double H() { return composer().metrics().height; }

  // The category button of `key`, in the bar.
  pf::DisplayObject* button(const std::string& key) { return app_.find("containerBottom." + key); }
  // Taps the category button, dragging the bar first if it is not whole on the screen, and lets
  // the top bar finish its slide.
  void pick(const std::string& key) {
    bringIntoView("containerBottom." + key, composer().bottomScroll());
    app_.tap("containerBottom." + key);
    app_.frames(frames(kSlideSeconds));
  }
  // Taps an item of the open strip, dragging the strip first if needed.
  void tapItem(const std::string& strip, const std::string& item) {
    bringIntoView(strip + "." + item, composer().topScroll());
    app_.tap(strip + "." + item);
  }

  // Drags a scroller's row until the part at `path` shows whole, by a finger on the part of the
  // row that shows most.
  void bringIntoView(const std::string& path, pf::KineticScroller* scroller) {
    for (int attempt = 0; attempt < 12; ++attempt) {
      pf::DisplayObject* obj = app_.find(path);
      if (!obj || !scroller || !scroller->window()) return;
      pf::Rect shown = pf::visibleAreaOnStage(*obj), whole = obj->visibleBounds(nullptr);
      if (shown.width >= whole.width - 1) return;
      auto* row = dynamic_cast<pf::Container*>(obj->parent());
      pf::Point grip{-1, -1};
      double best = 0;
      for (auto& child : row->children()) {
        pf::Rect a = pf::visibleAreaOnStage(*child);
        if (a.width * a.height > best) best = a.width * a.height, grip = a.center();
      }
      if (best <= 0) return;
      double direction = whole.center().x > W() / 2 ? -1 : 1;
      app_.drag(grip, {grip.x + direction * 0.3 * W(), grip.y}, 1.5);
      settle(scroller);
    }
  }
  void settle(pf::KineticScroller* scroller) {
    for (int i = 0; i < 600 && scroller && scroller->isMoving(); ++i) app_.frames(1);
  }

  // A point of the dish away from the bars and buttons.
  pf::Point dishPoint() { return {0.5 * W(), 0.45 * H()}; }
  void tapDish() { app_.tapAt(dishPoint()); }

  // Fingers moved by hand, each change delivered in its own frame.
  void down(int finger, pf::Point p) { send(finger, p, &pf::InputRouter::pointerDown); }
  void move(int finger, pf::Point p) { send(finger, p, &pf::InputRouter::pointerMove); }
  void up(int finger, pf::Point p) { send(finger, p, &pf::InputRouter::pointerUp); }
  // Two fingers 200 px apart across `centre`, spreading to 200 x factor in `steps` frames.
  void pinch(pf::Point centre, double factor, int steps = 20) {
    const double spread = 200;
    down(1, {centre.x - spread / 2, centre.y});
    down(2, {centre.x + spread / 2, centre.y});
    for (int i = 1; i <= steps; ++i) {
      double s = spread * (1 + (factor - 1) * double(i) / steps);
      move(1, {centre.x - s / 2, centre.y});
      move(2, {centre.x + s / 2, centre.y});
    }
    double s = spread * factor;
    up(1, {centre.x - s / 2, centre.y});
    up(2, {centre.x + s / 2, centre.y});
  }

  // The names of the visible children of zoomall among `names`.
  std::vector<std::string> shownAmong(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (auto& n : names)
      if (auto part = zoomall().childByName(n); part && part->isVisible()) shown.push_back(n);
    return shown;
  }

  // The alert that is up, or "" when none is.
  std::string alertMessage() {
    const pf::AlertContent* a = app_.services().bundle().alert->current();
    return a ? a->message : std::string();
  }
  // Closes the alert that is up with its button, as a child does.
  void closeAlert() {
    app_.frames(1);
    app_.tap("alertButton");
    app_.frames(2);
  }

  int frames(double seconds) const { return static_cast<int>(seconds * 60 + 0.5); }

 private:
  void send(int finger, pf::Point p, void (pf::InputRouter::*event)(int, pf::Point, double)) {
    (app_.stage().input().*event)(finger, p, app_.runtime().nowMs());
    app_.frames(1);
  }
  AppSession& app_;
};

}  // namespace testing_app
