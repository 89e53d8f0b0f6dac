#pragma once
// Variant selection on the layered dishes: a tap on an item makes its variant the only visible one
// among the variants its strip names (with a cup's back companion), or none for a "blank" item.
// Parts are only shown and hidden, all within the one tap.
#include <string>

#include "composer/applied_marks.h"
#include "composer/composer_context.h"

namespace app {

class VariantSelection {
 public:
  // `context` must outlive this object.
  explicit VariantSelection(const ComposerContext& context) : ctx_(context) {}

  // The variant handler: a tap on `item` of `strip`, which marks the item in its strip and pops.
  void onItemTap(const pf::Container& strip, pf::DisplayObject& item);

  // The variant name of the item tapped last ("" before the first).
  const std::string& lastVariantName() const { return selectedObject; }
  const AppliedMarks& marks() const { return marks_; }

 private:
  void setShown(const std::string& variant, bool isShown) const;

  const ComposerContext& ctx_;
  std::string selectedObject;
  AppliedMarks marks_;
};

}  // namespace app
