/*
 * Builds the English texts once, on the first call, and hands every caller a reference to that
 * same object.
 */
#include "localisation/stacking_texts.h"

namespace app {

const StackingTexts& englishStackingTexts() {
  static const StackingTexts texts{.clearAll = "Clear All",
                                   .clearLast = "Clear Last",
                                   .stackFull = "You can not add more than 10 items.",
                                   .baseFirst = "Select base bread first"};
  return texts;
}

}  // namespace app
