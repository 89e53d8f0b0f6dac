/*
 * Derives part and symbol names from strip item names by plain string work, keeping no state
 * between calls.
 */
#include "catalogue/item_names.h"

#include <cctype>

namespace app {

namespace {
std::string lowerCase(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, so each char goes through
  // unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string variantName(const ThemeDefinition& theme, std::string_view itemName) {
  std::string name(itemName);
  // "topScrollcontentCone1" gives "Cone1" where letter case is kept and "cone1" otherwise; a name
  // without the prefix loses nothing.
  if (auto at = name.find(kStripPrefix); at != std::string::npos) name.erase(at, kStripPrefix.size());
  return theme.keepsLetterCase ? name : lowerCase(name);
}

std::string stackingItemName(const ThemeDefinition& theme, std::string_view itemName) {
  std::string name(itemName);
  if (auto at = name.find(kStripPrefix); at != std::string::npos)
    name.replace(at, kStripPrefix.size(), theme.stackingPrefix);
  return lowerCase(name);
}

bool isBlankName(std::string_view derived) {
  return lowerCase(derived) == "blank";
}

bool hasBackCompanion(std::string_view variant) {
  return variant.find("cup") != std::string_view::npos;
}

std::string backCompanion(std::string_view variant) {
  return std::string(variant) + "back";
}

}  // namespace app
