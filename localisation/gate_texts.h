#pragma once
// The grown-ups' gate's texts per language: its prompt, the question (a product of two numbers
// written as words, so that an adult reads it at a glance and a pre-reader cannot), the numbers
// two to nine, and the close button's label; and the filler that writes them into the gate's card
// with the device-font rule.
#include <array>
#include <string>
#include <string_view>

#include "platform/display/container.h"

namespace app {

// The gate asks about products of two of these numbers.
inline constexpr int kGateSmallestFactor = 2;
inline constexpr int kGateLargestFactor = 9;

struct GateTexts {
  std::string_view code;
  std::string_view prompt;  // `gatePrompt.txt`
  // `gateQuestion`: "{1}" and "{2}" stand for the two numbers' words, in that order.
  std::string_view question;
  std::string_view closeLabel;                                                         // `gateClose.label`
  std::array<std::string_view, kGateLargestFactor - kGateSmallestFactor + 1> numbers;  // two .. nine
};

// The row of `code`; English for a code outside the eighteen.
const GateTexts& gateTexts(std::string_view code);

// The question about `left` times `right` (each 2 to 9) in the language of `code`.
std::string gateQuestion(std::string_view code, int left, int right);

// The prompt, the question about `left` times `right` and the close label inside `gate`
// (`grownUpsGate`); device fonts, upright, for the device-font languages. Missing fields are
// skipped with a line on stderr.
void fillGateTexts(std::string_view lang, pf::Container& gate, int left, int right);

}  // namespace app
