#include "composer/stack_builder.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/item_names.h"
#include "composer/category_bar.h"
#include "composer/top_bar.h"
#include "feedback/sound_cues.h"
#include "platform/assets/symbol_registry.h"
#include "platform/motion/tween.h"
#include "platform/services/native_alert.h"
#include "platform/services/platform_services.h"

namespace app {

namespace {
constexpr double kFallMs = 600;
constexpr const char* kBaseCategoryKey = "base";
}  // namespace

StackBuilder::StackBuilder(const StackBuilderDef& def)
    : ctx_(*def.context), bar_(*def.bar), topBar_(*def.topBar), hideAllStrips_(def.hideAllStrips) {
  clearAllBtn1_ = ctx_.symbols.create("clearAllBtn");
  clearLastBtn1_ = ctx_.symbols.create("clearLastBtn");
  if (clearAllBtn1_) clearAllBtn1_->setName("clearAllBtn1");
  if (clearLastBtn1_) clearLastBtn1_->setName("clearLastBtn1");
}

StackBuilder::~StackBuilder() {
  for (Fall& fall : falls_) fall.tween->stop();
  dropClearButtons();
}

void StackBuilder::setAlerts(std::string stackFull, std::string baseFirst) {
  alertStr1_ = std::move(stackFull);
  alertStr2_ = std::move(baseFirst);
}

void StackBuilder::placeClearButtons() {
  auto plate = ctx_.zoomall ? ctx_.zoomall->childByName("plate") : nullptr;
  if (plate) {
    objY_ = plate->y();
    objX_ = plate->x();
  }
  prevObjY_ = objY_;
  clearTaps_.disconnectAll();
  struct Place {
    pf::Ref<>* button;
    double x;  // fraction of W
    void (StackBuilder::*action)();
  };
  // Sized by the sizing height and dropped with the home button's row, so that on any portrait
  // shape they keep clear of the home and finish buttons, of each other and of a top banner.
  const double y = 0.115 * ctx_.H() + topRowDrop(ctx_.metrics, ctx_.banner);
  for (const Place& place : {Place{&clearAllBtn1_, 0.73, &StackBuilder::clearAllItems},
                             Place{&clearLastBtn1_, 0.15, &StackBuilder::clearLastItem}}) {
    pf::Ref<>& button = *place.button;
    if (!button) continue;
    ctx_.clip->addChild(button);
    ctx_.scaleToSizingHeight(*button, 0.055);
    button->setPosition(place.x * ctx_.W(), y);
    auto action = place.action;
    clearTaps_ += button->onTap.subscribe(this, [this, action](pf::PointerEvent&) { (this->*action)(); });
  }
}

void StackBuilder::dropClearButtons() {
  clearTaps_.disconnectAll();
  for (auto* button : {&clearAllBtn1_, &clearLastBtn1_}) {
    if (!*button) continue;
    if (ctx_.clip && (*button)->parent() == ctx_.clip.get()) (*button)->removeFromParent();
    button->reset();
  }
}

void StackBuilder::setClearButtonsVisible(bool isVisible) {
  for (auto* button : {&clearAllBtn1_, &clearLastBtn1_})
    if (*button) (*button)->setVisible(isVisible);
}

void StackBuilder::showAlert(const std::string& message) const {
  SoundCues(ctx_.services.audio).play(SoundAction::Refused);
  if (ctx_.services.alert) ctx_.services.alert->show("", message, "OK");
}

void StackBuilder::onItemTap(pf::DisplayObject& item) {
  if (!ctx_.zoomall || !ctx_.theme) return;
  if (itemCount_ == kMaxStackedItems + 1) {
    showAlert(alertStr1_);
    return;
  }
  if (itemCount_ == 1 && bar_.prevCategoryBtnName() != kBaseCategoryKey) {
    showAlert(alertStr2_);
    return;
  }
  selectedObject_ = stackingItemName(*ctx_.theme, item.name());
  if (isBlankName(selectedObject_)) return;
  auto plate = ctx_.zoomall->childByName("plate");
  auto placed = ctx_.symbols.create(selectedObject_);
  if (!placed || !plate) {
    // Nothing to drop; the stack stays as it is rather than counting a picture that is not there.
    std::fprintf(stderr, "stacking: no symbol \"%s\" in this dish\n", selectedObject_.c_str());
    return;
  }
  myArray_.push_back(selectedObject_);

  const double ratio = placed->height() / placed->width();
  placed->setWidth(0.6 * plate->width());
  placed->setHeight(placed->width() * ratio);
  currObjH_ = placed->height();
  placed->setPosition(objX_, -currObjH_);
  ctx_.zoomall->addChild(placed);
  objArr_.push_back(placed);

  // The reference is the plate for the first item and the item placed just before for the others.
  const int referenceIndex = static_cast<int>(objInx_) - 1;
  if (referenceIndex >= 0 && referenceIndex < ctx_.zoomall->numChildren())
    prevObjH_ = ctx_.zoomall->childAt(referenceIndex)->height();
  const double step = itemCount_ == 1 ? 0 : 0.002 * ctx_.H();
  if (currObjH_ > prevObjH_)
    prevObjY_ = prevObjY_ - (0.7 * currObjH_ - prevObjH_ / 2) - step;
  else
    prevObjY_ = prevObjY_ - 0.3 * currObjH_ - step;

  auto fall = pf::Tween::to(ctx_.runtime, placed, &pf::DisplayObject::y, &pf::DisplayObject::setY, prevObjY_,
                            {kFallMs, pf::Easing::SineInOut});
  const pf::DisplayObject* key = placed.get();
  const int height = itemCount_;
  auto landed = fall->onComplete.subscribe(this, [this, key, height] {
    SoundCues(ctx_.services.audio).playLanding(height);
    std::erase_if(falls_, [key](const Fall& f) { return f.item == key; });
  });
  falls_.push_back(Fall{key, fall, std::move(landed)});
  marks_.mark(this, item);
  ++objInx_;
  ++itemCount_;
}

void StackBuilder::stopFall(const pf::DisplayObject* item) {
  for (Fall& fall : falls_)
    if (fall.item == item) fall.tween->stop();
  std::erase_if(falls_, [item](const Fall& f) { return f.item == item; });
}

void StackBuilder::clearAllItems() {
  if (!objArr_.empty()) SoundCues(ctx_.services.audio).play(SoundAction::AllCleared);
  marks_.clear();
  if (hideAllStrips_) hideAllStrips_();
  topBar_.setVisible(false);
  bar_.removeBorderGlow();
  bar_.resetPrevCategory();
  // Items still falling go at once; their falls never touch them again.
  for (auto& item : objArr_) {
    stopFall(item.get());
    item->removeFromParent();
  }
  prevObjY_ = objY_;
  myArray_.clear();
  objArr_.clear();
  objInx_ = 2;
  itemCount_ = 1;
}

void StackBuilder::clearLastItem() {
  if (myArray_.empty()) {
    objArr_.clear();
    prevObjY_ = objY_;
    objInx_ = 2;
    return;
  }
  SoundCues(ctx_.services.audio).play(SoundAction::LastCleared);
  pf::Ref<> last = objArr_.back();
  // Raised by 0.3 of the removed item's height, not by what that item lowered it.
  prevObjY_ = prevObjY_ + 0.3 * last->height();
  stopFall(last.get());
  last->removeFromParent();
  myArray_.pop_back();
  objArr_.pop_back();
  --objInx_;
  --itemCount_;
}

}  // namespace app
