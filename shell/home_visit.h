#pragma once
// One visit of the home screen: created by the home setup, destroyed when the child opens a dish.
// It lays out the background and the title and owns the strip's container and scroller; leaving
// the screen is its destructor, which takes the strip off the display.
#include <functional>
#include <memory>

#include "layout/screen_metrics.h"
#include "platform/display/container.h"

namespace pf {
class KineticScroller;
class Runtime;
}  // namespace pf

namespace app {

class PressBounces;

struct HomeVisitDef {
  pf::Runtime* runtime = nullptr;  // must outlive the visit
  pf::Container* shell = nullptr;  // the shell, which receives the strip's container
  ScreenMetrics metrics;           // the shell's W and H
  BannerBands banner = {};         // where the advert banner lies over the home screen
  // The current screen's placed part by name, or nullptr.
  std::function<pf::Ref<>(const std::string&)> placed;
  bool hasPressBounces = true;
};

class HomeVisit {
 public:
  // Sizes the background to W x H, puts the title across the top and builds the strip in
  // `homeContainer` from 0.4 H down under a horizontal scroller.
  explicit HomeVisit(const HomeVisitDef& def);
  // Detaches the scroller and removes the container with the strip in it.
  ~HomeVisit();
  HomeVisit(const HomeVisit&) = delete;
  HomeVisit& operator=(const HomeVisit&) = delete;

  // Stops every thumbnail on its first frame and sends a tap on it to `onTap` (which may end the
  // visit) and, when the visit goes on, to its bounce.
  void addListeners(const std::function<void(pf::PointerEvent&)>& onTap);

  pf::KineticScroller* homeScroll() const { return _homeScroll.get(); }

 private:
  void layOutTitle();
  void layOutStrip();
  double stripTop() const;  // where the strip's container starts, 0.4 H down
  HomeVisitDef def_;
  pf::Ref<pf::Container> homeContainer;
  std::unique_ptr<pf::KineticScroller> _homeScroll;
  pf::Ref<pf::Container> strip_;
  pf::Connections thumbTaps_;
  std::unique_ptr<PressBounces> bounces_;
};

}  // namespace app
