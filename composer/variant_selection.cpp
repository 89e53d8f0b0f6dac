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
  if (!ctx_.zoomall || !ctx_.theme) return;
  for (auto& child : strip.children()) {
    std::string name = variantName(*ctx_.theme, child->name());
    if (!isBlankName(name)) setShown(name, false);
  }
  selectedObject_ = variantName(*ctx_.theme, item.name());
  const bool isBlank = isBlankName(selectedObject_);
  if (!isBlank) setShown(selectedObject_, true);
  marks_.mark(&strip, item);
  SoundCues(ctx_.services.audio).play(isBlank ? SoundAction::LayerTakenOff : SoundAction::VariantSwapped);
}

}  // namespace app
