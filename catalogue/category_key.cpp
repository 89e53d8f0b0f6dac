/*
 * Builds category keys on a copy of the name, so the caller's English text stays intact.
 */
#include "catalogue/category_key.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {
void removeFirstSpace(std::string& s) {
  if (auto pos = s.find(' '); pos != std::string::npos) s.erase(pos, 1);
}
}  // namespace

std::string categoryKey(const std::string& englishName) {
  std::string key = englishName;
  removeFirstSpace(key);
  // Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  removeFirstSpace(key);
  return key;
}

}  // namespace app
