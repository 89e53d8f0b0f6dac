// The dish screen's preview hides the composer's bars and buttons and brings them back afterwards.
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"

namespace app {

void AllFoodClass::enterPreview() {
  hideallTopScrollContent();
  if (!clip_) return;
  if (auto bar = clip_->childByName("topBar")) bar->setVisible(false);
  if (auto bar = clip_->childByName("containerBottom")) bar->setVisible(false);
  if (curTheme_ && curTheme_->isStacking()) {
    for (auto* button : {&clearAllBtn1_, &clearLastBtn1_})
      if (*button) (*button)->setVisible(false);
  }
}

void AllFoodClass::leavePreview() {
  if (!clip_) return;
  if (auto bar = clip_->childByName("containerBottom")) bar->setVisible(true);
  if (curTheme_ && curTheme_->isStacking()) {
    for (auto* button : {&clearAllBtn1_, &clearLastBtn1_})
      if (*button) (*button)->setVisible(true);
  }
}

}  // namespace app
