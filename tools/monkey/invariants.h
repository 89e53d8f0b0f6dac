#pragma once
// What must hold after every step of a monkey session, read from the display tree and the app's
// scene. Rules that need parts of the app still to come hold trivially until those parts exist.
#include <memory>
#include <set>
#include <string>

namespace pf {
class App;
class Container;
class Stage;
}  // namespace pf

namespace monkey {

// The part names of each of the document's two screens, read from the app's document.
struct ScreenParts {
  std::set<std::string> home;  // "Scene 1"
  std::set<std::string> dish;  // "Scene 2"
  std::string error;           // non-empty when the document could not be read
};
ScreenParts readScreenParts(const std::string& assetsDir);

class Invariants {
 public:
  explicit Invariants(ScreenParts parts) : parts_(std::move(parts)) {}

  // The first rule that does not hold, as "rule: what was seen"; empty when all hold.
  // - one screen: the scene is "Scene 1" or "Scene 2", no part that only the other screen has is
  //   on the stage, and at most one dish (a `zoomall`) is;
  // - the dish covers the screen: on the dish screen, a shown `zoomall` covers the whole stage
  //   (the part of the device's screen the app is given);
  // - at most ten stacked items: `zoomall` holds at most ten children more than when it appeared;
  // - every object on the stage has a finite position, scale and rotation.
  std::string check(pf::Stage& stage, const pf::App& app);

 private:
  ScreenParts parts_;
  std::weak_ptr<pf::Container> dish_;  // the `zoomall` seen last
  int dishChildrenAtStart_ = 0;
};

}  // namespace monkey
