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
  layOutTitle();
  layOutStrip();
}

void HomeVisit::layOutTitle() {
  const ScreenMetrics& m = def_.metrics;
  auto logo = def_.placed("logoTxt");
  if (!logo) return;
  scaleToWidth(*logo, 1, m);
  // Under a top banner (the first visit of a run) the title starts below it; where that leaves it
  // no room above the strip (a wide screen, whose title is as tall as the width makes it), it is
  // made smaller, centred still.
  const double top = belowTopBanner(0.02 * m.height, m, def_.banner);
  const double room = stripTop() - 0.02 * m.height - top;
  if (logo->height() > room && room > 0) {
    const double ratio = logo->width() / logo->height();
    logo->setHeight(room);
    logo->setWidth(room * ratio);
  }
  // Placed by its bounds, so its left edge lands at W/2 - width/2 whatever its registration point.
  pf::Rect b = logo->bounds(def_.shell);
  logo->setX(logo->x() + (m.width / 2 - logo->width() / 2) - b.x);
  logo->setY(logo->y() + top - b.y);
}

double HomeVisit::stripTop() const {
  return std::floor(0.4 * def_.metrics.height);
}

void HomeVisit::layOutStrip() {
  const ScreenMetrics& m = def_.metrics;
  homeContainer = pf::makeRectangleContainer(std::floor(m.width), std::floor(0.5 * m.height));
  homeContainer->setName("homeContainer");
  homeContainer->setPosition(0, stripTop());
  def_.shell->addChild(homeContainer);
  strip_ = std::dynamic_pointer_cast<pf::Container>(def_.placed("mainScrollContent"));
  if (!strip_) return;
  homeContainer->addChild(strip_);
  strip_->setPosition(0, 0);
  scaleToHeight(*strip_, 0.5, m);
  // Above a bottom banner (every visit after a dish) the strip ends clear of it: on a wide screen,
  // whose banner is as tall as the width makes it, the thumbnails are a little smaller.
  const double bottom = aboveBottomBanner(stripTop() + strip_->height(), m, def_.banner);
  if (bottom < stripTop() + strip_->height()) {
    const double ratio = strip_->width() / strip_->height();
    strip_->setHeight(bottom - stripTop());
    strip_->setWidth(strip_->height() * ratio);
  }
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
