// The translators' resource of category labels and stacking texts on any bytes: always a complete
// book of texts, with a one-line problem per fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localisation/dish_text_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view document(reinterpret_cast<const char*>(data), size);
  app::DishTextLoad load = app::parseDishTexts(document, "text/category_labels.json");
  for (const std::string& problem : load.problems)
    if (problem.find('\n') != std::string::npos) __builtin_trap();
  (void)load.book.textsFor("burgerThumb", "fr");
  return 0;
}
