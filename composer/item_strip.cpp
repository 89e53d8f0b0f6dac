#include "composer/item_strip.h"

#include "feedback/press_bounce.h"
#include "platform/motion/kinetic_scroller.h"

namespace app {

ItemStrip::ItemStrip(const ItemStripDef& def)
    : ctx_(*def.context),
      onItem_(def.onItem),
      hideAllStrips_(def.hideAllStrips),
      bounces_(std::make_unique<PressBounces>(ctx_.runtime, ctx_.hasPressBounces)) {}

// The bounces first: a running one still holds an item.
ItemStrip::~ItemStrip() {
  bounces_.reset();
}

void ItemStrip::detachScroller() {
  if (_topScroll) _topScroll->detach();
}

void ItemStrip::open(const pf::Ref<pf::Container>& strip) {
  if (hideAllStrips_) hideAllStrips_();
  strip->setVisible(true);
  wireItems(strip);

  pf::Ref<> topBar = ctx_._clip->childByName("topBar");
  double barHeight = topBar ? topBar->height() : 0.1 * ctx_.H();
  container = std::make_shared<pf::RectContainer>(
      pf::RectContainerDef{.x = 0, .y = 0, .width = ctx_.W(), .height = barHeight});
  ctx_._clip->addChild(container);
  const double margin = 0.01 * ctx_.W();
  strip->setPosition(margin, 0.81 * ctx_.H());
  container->addChild(strip);
  ctx_.scalingheight(*strip, 0.08);

  _topScroll = std::make_unique<pf::KineticScroller>(ctx_.runtime);
  // The row starts one margin in, and is seen through a window that ends one margin before the
  // right edge: at its right end the last item stands whole, as the first does at its left end. It
  // scrolls when it is wider than that window; one that stood still a little narrower than the
  // screen but wider than the window would stay cut at the edge (some shapes of screen make one).
  const double windowWidth = ctx_.W() - 2 * margin;
  _topScroll->setScrollsHorizontally(strip->width() > windowWidth);
  _topScroll->setScrollsVertically(false);
  _topScroll->attach(strip, container, pf::Rect{0, 0, windowWidth, barHeight});
}

void ItemStrip::wireItems(const pf::Ref<pf::Container>& strip) {
  std::weak_ptr<pf::Container> weakStrip = strip;
  for (auto& item : strip->children()) {
    // An item that has a handler keeps it: reopening a strip adds nothing.
    if (!item->onTap.isEmpty()) continue;
    pf::DisplayObject* tapped = item.get();
    itemTaps_ += item->onTap.subscribe(this, [this, weakStrip, tapped](pf::PointerEvent&) {
      if (auto s = weakStrip.lock(); s && onItem_) onItem_(s, *tapped);
      // Part of the item's one handler: reopening a strip never adds one.
      bounces_->bounce(tapped->ref());
    });
  }
}

void ItemStrip::setSelectedStripVisible(bool isVisible) {
  if (selectedCategoryName.empty() || !container) return;
  if (auto strip = container->findDescendant(selectedCategoryName)) strip->setVisible(isVisible);
}

}  // namespace app
