#pragma once
// The key of a category, derived from its English name: it names the category's button and
// selects its item strip.
#include <string>

namespace app {

// Remove the first space, lower-case, remove the first space again: "Side Decorations 1" gives
// "sidedecorations1". At most two spaces go.
std::string categoryKey(const std::string& englishName);

}  // namespace app
