#pragma once
// The naming rules that tie a strip item to what it puts on the dish: a variant part of `zoomall`
// (layered dishes) or an exported item symbol (stacking dishes).
#include <string>
#include <string_view>

#include "catalogue/dish_catalogue.h"

namespace app {

// Item names may start with this; the derivations below remove or replace its first occurrence.
inline constexpr std::string_view kStripPrefix = "topScrollcontent";

// The name of the variant part an item of a layered dish shows: the item's name with its first
// kStripPrefix removed, lower-cased unless the theme keeps letter case.
std::string variantName(const ThemeDefinition& theme, std::string_view itemName);
// The symbol an item of a stacking dish drops: the first kStripPrefix replaced by the theme's
// stacking prefix, then all lower-cased.
std::string stackingItemName(const ThemeDefinition& theme, std::string_view itemName);
// A derived name that stands for "nothing": "blank" in any letter case.
bool isBlankName(std::string_view derived);
// Variants whose name holds "cup" (case-sensitive) have a back companion shown and hidden with them.
bool hasBackCompanion(std::string_view variant);
std::string backCompanion(std::string_view variant);

}  // namespace app
