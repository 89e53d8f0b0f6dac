/*
 * Slides the bar between 0.8 H and H, and keeps the item strip and the single-tap recogniser in
 * step with it. A tap switches the recogniser off, starts a slide and flips isTopbar; the slide's
 * completion switches the recogniser on again.
 */
#include "composer/top_bar.h"

#include "composer/item_strip.h"
#include "platform/motion/tap_recognizer.h"
#include "platform/motion/tween.h"

namespace app {

namespace {
constexpr double kSlideMs = 600;
}

TopBar::TopBar(const ComposerContext& context, ItemStrip& strip) : ctx_(context), strip_(strip) {}

TopBar::~TopBar() {
  if (slide_) slide_->stop();
}

void TopBar::layOut() {
  topBar_ = ctx_._clip ? ctx_._clip->childByName("topBar") : nullptr;
  isTopbar = false;
  if (!topBar_) return;
  topBar_->setAlpha(0.4);
  topBar_->setPosition(0, 0.8 * ctx_.H());
  topBar_->setWidth(ctx_.W());
  topBar_->setHeight(0.1 * ctx_.H());
  topBar_->setVisible(false);
}

void TopBar::slideTo(double y) {
  if (!topBar_) return;
  // A new slide replaces one still running, which then never completes.
  if (slide_) slide_->stop();
  slide_ = pf::Tween::to(ctx_.runtime, topBar_, &pf::DisplayObject::y, &pf::DisplayObject::setY, y,
                         {kSlideMs, pf::Easing::SineInOut});
  slideDone_ = slide_->onComplete.subscribe(this, [this] { btnMouseEnabled(); });
}

void TopBar::showTopbar() {
  slideTo(0.8 * ctx_.H());
}

void TopBar::hideTopbar() {
  slideTo(ctx_.H());
  strip_.setSelectedStripVisible(false);
}

void TopBar::btnMouseEnabled() {
  if (singleTap && !singleTap->isEnabled()) singleTap->setEnabled(true);
  // By now isTopbar tells which slide has ended: true after a slide up, so the strip stays hidden
  // after a slide down.
  if (isTopbar && !isPreviewShown_) strip_.setSelectedStripVisible(true);
}

void TopBar::onSingleTap() {
  if (singleTap) singleTap->setEnabled(false);
  if (isTopbar)
    hideTopbar();
  else
    showTopbar();
  isTopbar = !isTopbar;
}

void TopBar::raiseForPick() {
  setVisible(true);
  // Set, not toggled, so that a pick made while the bar is up keeps it up.
  isTopbar = true;
  showTopbar();
}

void TopBar::setVisible(bool isVisible) {
  if (topBar_) topBar_->setVisible(isVisible);
}

}  // namespace app
