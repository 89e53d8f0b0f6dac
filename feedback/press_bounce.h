#pragma once
// The press bounce: a tap on a button grows it to 1.08 and back in 0.15 s about the middle of its
// bounds, and the bounce ends on the exact position and scale it started from, so that the layout
// is as it was once it is over. It follows the tap rather than the finger's press: a part that moved
// under a finger still down would take the release, and the tap would be lost. Whoever owns the bounces ends
// them (stopAll, or the destructor) before laying the objects out again, so a bounce never writes over a new
// layout.
#include <memory>
#include <vector>

#include "platform/display/connection.h"
#include "platform/display/display_object.h"

namespace pf {
class Runtime;
class Tween;
}  // namespace pf

namespace app {

inline constexpr double kBounceGrowth = 0.08;
inline constexpr double kBounceMs = 150;

class PressBounces {
 public:
  // `runtime` must outlive this object. Disabled: attach() does nothing (for comparing layouts).
  explicit PressBounces(pf::Runtime& runtime, bool isEnabled = true);
  // Ends every bounce where it started and lets go of the objects.
  ~PressBounces();
  PressBounces(const PressBounces&) = delete;
  PressBounces& operator=(const PressBounces&) = delete;

  // A tap on `object` (or on anything inside it) bounces it, after the handlers subscribed before.
  void attach(const pf::Ref<>& object);
  // Bounces `object` now: for an object whose one tap handler does its bouncing itself.
  void bounce(const pf::Ref<>& object);
  // Ends every running bounce at once, on the position and scale it started from.
  void stopAll();
  // Bounces running now.
  int runningCount() const;

 private:
  struct Bounce {
    std::weak_ptr<pf::DisplayObject> object;
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    std::shared_ptr<pf::Tween> tween = {};
    bool isOver = false;
    pf::Connection ended = {};
  };
  static void restore(Bounce& b);

  pf::Runtime& runtime_;
  bool isEnabled_;
  std::vector<std::unique_ptr<Bounce>> bounces_;
  pf::Connections taps_;  // on the attached objects
};

}  // namespace app
