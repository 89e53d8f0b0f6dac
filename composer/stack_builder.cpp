/*
 * Drops a tapped ingredient onto the plate as a falling picture and keeps the books needed to take
 * it off again. An accepted tap creates the symbol, works out its resting level from the previous
 * one, starts the fall and only then advances the counters. Names, pictures, `objInx` and
 * `itemCount` must move in step, since the clear actions undo them together. The origin has to be
 * read from the plate before the first tap, because each landing level builds on it.
 */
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
  // Either symbol may be missing; the code that handles the buttons skips a null one.
  clearAllBtn1 = ctx_.symbols.create("clearAllBtn");
  clearLastBtn1 = ctx_.symbols.create("clearLastBtn");
  if (clearAllBtn1) clearAllBtn1->setName("clearAllBtn1");
  if (clearLastBtn1) clearLastBtn1->setName("clearLastBtn1");
}

StackBuilder::~StackBuilder() {
  // The landing handlers capture this builder, so no fall may run on after it.
  for (Fall& fall : falls_) fall.tween->stop();
  dropClearButtons();
}

void StackBuilder::setAlerts(std::string stackFull, std::string baseFirst) {
  alertStr1 = std::move(stackFull);
  alertStr2 = std::move(baseFirst);
}

void StackBuilder::placeClearButtons() {
  auto plate = ctx_.zoomall ? ctx_.zoomall->childByName("plate") : nullptr;
  // Without a plate the origin keeps its earlier values, zero at first.
  if (plate) {
    objY = plate->y();
    objX = plate->x();
  }
  prevObjY = objY;
  // Old taps go first, so that placing the buttons again does not make one tap clear twice.
  clearTaps_.disconnectAll();
  struct Place {
    pf::Ref<>* button;
    double x;  // fraction of W
    void (StackBuilder::*action)();
  };
  // Sized by the sizing height and dropped with the home button's row, so that on any portrait
  // shape they keep clear of the home and finish buttons, of each other and of a top banner.
  const double y = 0.115 * ctx_.H() + topRowDrop(ctx_.metrics, ctx_.banner);
  for (const Place& place : {Place{&clearAllBtn1, 0.73, &StackBuilder::clearAllItems},
                             Place{&clearLastBtn1, 0.15, &StackBuilder::clearLastItem}}) {
    pf::Ref<>& button = *place.button;
    if (!button) continue;
    ctx_._clip->addChild(button);
    ctx_.scaleToSizingHeight(*button, 0.055);
    button->setPosition(place.x * ctx_.W(), y);
    auto action = place.action;
    clearTaps_ += button->onTap.subscribe(this, [this, action](pf::PointerEvent&) { (this->*action)(); });
  }
}

void StackBuilder::dropClearButtons() {
  clearTaps_.disconnectAll();
  for (auto* button : {&clearAllBtn1, &clearLastBtn1}) {
    if (!*button) continue;
    // A button is only taken off the display it was placed on; one that was never placed is just
    // released.
    if (ctx_._clip && (*button)->parent() == ctx_._clip.get()) (*button)->removeFromParent();
    button->reset();
  }
}

void StackBuilder::setClearButtonsVisible(bool isVisible) {
  for (auto* button : {&clearAllBtn1, &clearLastBtn1})
    if (*button) (*button)->setVisible(isVisible);
}

void StackBuilder::showAlert(const std::string& message) const {
  SoundCues(ctx_.services.audio).play(SoundAction::Refused);
  if (ctx_.services.alert) ctx_.services.alert->show("", message, "OK");
}

void StackBuilder::onItemTap(pf::DisplayObject& item) {
  if (!ctx_.zoomall || !ctx_.curTheme) return;
  // `itemCount` is one more than the number of items placed: it starts at 1 and reads 11 when ten
  // are on the plate.
  if (itemCount == kMaxStackedItems + 1) {
    showAlert(alertStr1);
    return;
  }
  // Only the first item is tied to the base category; after it any open category will do.
  if (itemCount == 1 && bar_.openCategoryKey() != kBaseCategoryKey) {
    showAlert(alertStr2);
    return;
  }
  selectedObject = stackingItemName(*ctx_.curTheme, item.name());
  if (isBlankName(selectedObject)) return;
  auto plate = ctx_.zoomall->childByName("plate");
  auto placed = ctx_.symbols.create(selectedObject);
  if (!placed || !plate) {
    // Nothing to drop; the stack stays as it is rather than counting a picture that is not there.
    std::fprintf(stderr, "stacking: no symbol \"%s\" in this dish\n", selectedObject.c_str());
    return;
  }
  myArray.push_back(selectedObject);

  // The ratio is taken before the width changes, so the picture keeps its shape. On a plate 300
  // wide, a 200 by 100 picture becomes 180 by 90.
  const double ratio = placed->height() / placed->width();
  placed->setWidth(0.6 * plate->width());
  placed->setHeight(placed->width() * ratio);
  currObjH = placed->height();
  // Starts one full height above the origin of `zoomall`, in line with the plate.
  placed->setPosition(objX, -currObjH);
  ctx_.zoomall->addChild(placed);
  objArr.push_back(placed);

  // The reference is the plate for the first item and the item placed just before for the others.
  const int referenceIndex = static_cast<int>(objInx) - 1;
  // The index is 1 for the first item and 2 for the second, so it points at the plate and then at
  // the previous item only while the plate is child 1 of `zoomall` and the stacked items follow it
  // directly.
  if (referenceIndex >= 0 && referenceIndex < ctx_.zoomall->numChildren())
    prevObjH = ctx_.zoomall->childAt(referenceIndex)->height();
  const double step = itemCount == 1 ? 0 : 0.002 * ctx_.H();
  // Smaller y is higher up. With H 1000, level 500 and a plate 120 high, a first item 100 high
  // lands at 500 - 30 = 470. A second one 150 high is taller than the first, so it lands at 470 -
  // (105 - 50) - 2 = 413.
  if (currObjH > prevObjH)
    prevObjY = prevObjY - (0.7 * currObjH - prevObjH / 2) - step;
  else
    prevObjY = prevObjY - 0.3 * currObjH - step;

  auto fall = pf::Tween::to(ctx_.runtime, placed, &pf::DisplayObject::y, &pf::DisplayObject::setY, prevObjY,
                            {kFallMs, pf::Easing::SineInOut});
  const pf::DisplayObject* key = placed.get();
  // Copied now because `itemCount` has moved on by the time the item lands. The item pointer above
  // serves only for comparison.
  const int height = itemCount;
  auto landed = fall->onComplete.subscribe(this, [this, key, height] {
    SoundCues(ctx_.services.audio).playLanding(height);
    std::erase_if(falls_, [key](const Fall& f) { return f.item == key; });
  });
  falls_.push_back(Fall{.item = key, .tween = fall, .landed = std::move(landed)});
  // The builder's own address is the row key, so the whole stack shares one mark. Refused taps
  // return earlier and leave the mark where it was.
  marks_.mark(this, item);
  ++objInx;
  ++itemCount;
}

void StackBuilder::stopFall(const pf::DisplayObject* item) {
  // An item that has already landed has no entry here, and nothing happens.
  for (Fall& fall : falls_)
    if (fall.item == item) fall.tween->stop();
  std::erase_if(falls_, [item](const Fall& f) { return f.item == item; });
}

void StackBuilder::clearAllItems() {
  if (!objArr.empty()) SoundCues(ctx_.services.audio).play(SoundAction::AllCleared);
  marks_.clear();
  if (hideAllStrips_) hideAllStrips_();
  topBar_.setVisible(false);
  bar_.removeBorderGlow();
  // With `itemCount` back at 1 the next item must be a base again, and with no category open the
  // player has to pick that category first.
  bar_.resetPrevCategory();
  // Items still falling go at once; their falls never touch them again.
  for (auto& item : objArr) {
    stopFall(item.get());
    item->removeFromParent();
  }
  prevObjY = objY;
  myArray.clear();
  objArr.clear();
  objInx = 2;
  itemCount = 1;
}

void StackBuilder::clearLastItem() {
  // Nothing to remove: the start level and index are restored without a sound. Past this point
  // `objArr` has a last element, because both lists grow and shrink together.
  if (myArray.empty()) {
    objArr.clear();
    prevObjY = objY;
    objInx = 2;
    return;
  }
  SoundCues(ctx_.services.audio).play(SoundAction::LastCleared);
  pf::Ref<> last = objArr.back();
  // Raised by 0.3 of the removed item's height, not by what that item lowered it.
  prevObjY = prevObjY + 0.3 * last->height();
  stopFall(last.get());
  last->removeFromParent();
  myArray.pop_back();
  objArr.pop_back();
  --objInx;
  --itemCount;
}

}  // namespace app
