/*
 * Keeps the English texts in a function-local static, built on the first call, so callers may hold
 * the returned reference while the program runs.
 */
#include "localisation/stacking_texts.h"

namespace app {

const StackingTexts& englishStackingTexts() {
  static const StackingTexts texts{"Clear All", "Clear Last", "You can not add more than 10 items.",
                                   "Select base bread first"};
  return texts;
}

}  // namespace app
