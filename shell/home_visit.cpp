#include "shell/home_visit.h"

#include <cmath>

#include "feedback/press_bounce.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/motion/kinetic_scroller.h"

namespace app {

HomeVisit::HomeVisit(const HomeVisitDef& def)
    : def_(def), bounces_(std::make_unique<PressBounces>(*def.runtime, def.hasPressBounces)) {
  const ScreenMetrics& m = def_.metrics;
  // The background is stretched to the screen; its aspect ratio is not kept.
  if (auto bg = def_.placed("mainBgImg")) {
    bg->setWidth(m.width);
    bg->setHeight(m.height);
  }
  // Placed by its bounds, so its left edge lands at W/2 - width/2 whatever its registration point.
  if (auto logo = def_.placed("logoTxt")) {
    scaleToWidth(*logo, 1, m);
    pf::Rect b = logo->bounds(def_.shell);
    logo->setX(logo->x() + (m.width / 2 - logo->width() / 2) - b.x);
    logo->setY(logo->y() + 0.02 * m.height - b.y);
  }
  layOutStrip();
}

void HomeVisit::layOutStrip() {
  const ScreenMetrics& m = def_.metrics;
  homeContainer = pf::makeRectangleContainer(std::floor(m.width), std::floor(0.5 * m.height));
  homeContainer->setName("homeContainer");
  homeContainer->setPosition(0, std::floor(0.4 * m.height));
  def_.shell->addChild(homeContainer);
  strip_ = std::dynamic_pointer_cast<pf::Container>(def_.placed("mainScrollContent"));
  if (!strip_) return;
  homeContainer->addChild(strip_);
  strip_->setPosition(0, 0);
  scaleToHeight(*strip_, 0.5, m);
  // The window is the whole screen high, so the strip is never cut vertically.
  _homeScroll = std::make_unique<pf::KineticScroller>(*def_.runtime);
  _homeScroll->setScrollsHorizontally(true);
  _homeScroll->setScrollsVertically(false);
  _homeScroll->attach(strip_, homeContainer, pf::Rect{0, 0, m.width, m.height});
}

HomeVisit::~HomeVisit() {
  // A thumbnail pressed as the visit ends is back at its size before the strip goes.
  bounces_.reset();
  if (_homeScroll) _homeScroll->detach();
  _homeScroll.reset();
  homeContainer->removeFromParent();
}

void HomeVisit::addListeners(const std::function<void(pf::PointerEvent&)>& onTap) {
  if (!strip_) return;
  for (auto& thumb : strip_->children()) {
    if (auto clipThumb = std::dynamic_pointer_cast<pf::Clip>(thumb)) clipThumb->gotoAndStop(1);
    // Captures the callback, not the visit: the tap ends the visit while this handler runs.
    thumbTaps_ += thumb->onTap.subscribe(this, [onTap](pf::PointerEvent& tap) { onTap(tap); });
    bounces_->attach(thumb);
  }
}

}  // namespace app
