// The composer's side of the preview of a finished dish.
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "composer/category_bar.h"
#include "composer/stack_builder.h"
#include "composer/top_bar.h"
#include "platform/motion/kinetic_scroller.h"

namespace app {

void AllFoodClass::enterPreview() {
  hideallTopScrollContent();
  topBar_->setVisible(false);
  topBar_->setPreviewShown(true);
  if (auto* bar = bar_->barContainer()) bar->setVisible(false);
  if (ctx_.curTheme && ctx_.curTheme->isStacking()) stack_->setClearButtonsVisible(false);
}

void AllFoodClass::leavePreview() {
  topBar_->setPreviewShown(false);
  if (auto* bar = bar_->barContainer()) bar->setVisible(true);
  if (auto* scroll = bar_->bottomScroll()) scroll->jumpToLeftEnd();
  bar_->removeBorderGlow();
  // The next tap on any category, the one open before included, opens its strip afresh.
  bar_->resetPrevCategory();
  if (ctx_.curTheme && ctx_.curTheme->isStacking()) stack_->setClearButtonsVisible(true);
}

}  // namespace app
