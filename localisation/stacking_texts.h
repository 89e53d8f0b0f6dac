#pragma once
// The texts of the stacking dishes' clear buttons and alerts, and their compiled-in English: the
// source every translation follows and what shows wherever the translation resource cannot supply
// a text.
#include <string>

namespace app {

// The texts of the stacking dishes' clear buttons and alerts, for one language.
struct StackingTexts {
  std::string clearAll;   // `clearAllTF`
  std::string clearLast;  // `clearLastTF`
  std::string stackFull;  // alert when the stack holds its maximum
  std::string baseFirst;  // alert when the first item is not from the base category
  bool operator==(const StackingTexts&) const = default;
};

const StackingTexts& englishStackingTexts();

}  // namespace app
