#pragma once
// The labels of the stacking dishes' clear buttons.
#include <string_view>

#include "localisation/stacking_texts.h"
#include "platform/display/text_field.h"

namespace app {

// Writes the two labels into `clearAll` (`clearAllTF`) and `clearLast` (`clearLastTF`) and gives
// both the composer's label rule for `lang`.
void applyClearButtonLabels(const StackingTexts& texts, std::string_view lang, pf::TextField& clearAll,
                            pf::TextField& clearLast);

}  // namespace app
