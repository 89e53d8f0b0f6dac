/*
 * Fills the two clear buttons with one language's texts, then styles both fields by the same label
 * rule for that language.
 */
#include "localisation/clear_button_labels.h"

#include <string>

#include "localisation/text_field_rules.h"

namespace app {

void applyClearButtonLabels(const StackingTexts& texts, std::string_view lang, pf::TextField& clearAll,
                            pf::TextField& clearLast) {
  clearAll.setText(texts.clearAll);
  clearLast.setText(texts.clearLast);
  styleComposerLabel(clearAll, lang);
  styleComposerLabel(clearLast, lang);
}

}  // namespace app
