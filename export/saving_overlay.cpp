/*
 * Shows, updates and hides the saving overlay through parts of the dish screen, which are looked
 * up by name on each call; a part that is not there is skipped. No state is kept here: isShown()
 * reads the visibility of `savingView` itself.
 */
#include "export/saving_overlay.h"

#include <cmath>

#include "platform/display/container.h"
#include "platform/display/text_field.h"

namespace app {

std::string savingProgressText(double percent) {
  // Cut, not rounded, so 99.9 reads 99% and 100% appears only at the end. Infinity or NaN counts
  // as 0, as converting it to an integer is undefined.
  double whole = std::isfinite(percent) ? std::trunc(percent) : 0;
  return "Saving Image...\n" + std::to_string(static_cast<long long>(whole)) + "% complete.";
}

void SavingOverlay::layOut() {
  auto view = def_.placed("savingView");
  if (!view) return;
  view->setPosition(0, 0);
  view->setWidth(def_.metrics.width);
  view->setHeight(def_.metrics.height);
  view->setVisible(false);
}

void SavingOverlay::setVisible(bool isVisible) {
  for (const char* name : {"savingView", "loadingImg", "loadingtextmc"})
    if (auto part = def_.placed(name)) part->setVisible(isVisible);
}

void SavingOverlay::show() {
  setVisible(true);
  // Adding a child that is already there moves it to the top.
  auto raise = [this](const char* upper, const char* lower) {
    // Both parts need the same parent, since the order of children only counts within one
    // container.
    auto top = def_.placed(upper), beneath = def_.placed(lower);
    if (!top || !beneath || !top->parent() || top->parent() != beneath->parent()) return;
    auto* parent = top->parent();
    parent->addChild(beneath);
    parent->addChild(top);
  };
  // The second pair lands above the first; the other way round, the overlay would cover the
  // spinner and text.
  raise("homeButton", "savingView");
  raise("loadingImg", "loadingtextmc");
  // The text of an earlier save (or the loading caption) would show until the first slice.
  showProgress(0);
}

void SavingOverlay::showProgress(double percent) {
  auto caption = std::dynamic_pointer_cast<pf::Container>(def_.placed("loadingtextmc"));
  if (!caption) return;
  if (auto field = caption->childByName<pf::TextField>("loadingtext"))
    field->setText(savingProgressText(percent));
}

void SavingOverlay::hide() {
  setVisible(false);
}

bool SavingOverlay::isShown() const {
  auto view = def_.placed("savingView");
  return view && view->isVisible();
}

}  // namespace app
