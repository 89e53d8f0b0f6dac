/*
 * Swaps the visible variant on a tap. It hides the variants named by the strip's items, shows the
 * tapped one unless it is blank, then marks the item and plays the matching sound.
 */
#include "composer/variant_selection.h"

#include "catalogue/item_names.h"
#include "feedback/sound_cues.h"
#include "platform/services/platform_services.h"

namespace app {

void VariantSelection::setShown(const std::string& variant, bool isShown) const {
  if (auto part = ctx_.zoomall->childByName(variant)) part->setVisible(isShown);
  if (hasBackCompanion(variant))
    if (auto back = ctx_.zoomall->childByName(backCompanion(variant))) back->setVisible(isShown);
}

void VariantSelection::onItemTap(const pf::Container& strip, pf::DisplayObject& item) {
  if (!ctx_.zoomall || !ctx_.curTheme) return;
  for (auto& child : strip.children()) {
    std::string name = variantName(*ctx_.curTheme, child->name());
    if (!isBlankName(name)) setShown(name, false);
  }
  selectedObject = variantName(*ctx_.curTheme, item.name());
  const bool isBlank = isBlankName(selectedObject);
  // This has to follow the loop, which hides the tapped variant too when its item is in the strip.
  if (!isBlank) setShown(selectedObject, true);
  marks_.mark(&strip, item);
  SoundCues(ctx_.services.audio).play(isBlank ? SoundAction::LayerTakenOff : SoundAction::VariantSwapped);
}

}  // namespace app
