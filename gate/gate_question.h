#pragma once
// The grown-ups' gate's questions: a product of two numbers from 2 to 9, and where each digit's key
// stands among the ten cells of the keypad. They come from one seeded sequence, so that a run with
// the same seed asks the same questions with the keys in the same places (tests, headless runs),
// and two gates in a row never show the keys in the same order.
#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace app {

inline constexpr int kGateKeyCount = 10;

struct GateQuestion {
  int left = 7;
  int right = 8;
  // keyCells[d] is the cell (0 to 9, row by row) of digit d's key.
  std::array<int, kGateKeyCount> keyCells = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};

  int answer() const { return left * right; }
  // What the grown-up types: one digit or two.
  std::string answerDigits() const { return std::to_string(answer()); }
  bool operator==(const GateQuestion&) const = default;
};

class GateQuestions {
 public:
  explicit GateQuestions(uint64_t seed) : random_(seed) {}

  // The next question: another product than the last one, the keys in another order.
  GateQuestion next();

 private:
  // Uniform in [0, bound): the generator's 64 bits are many times any bound used here.
  int below(int bound);

  std::mt19937_64 random_;
  GateQuestion last_;
  bool hasAsked_ = false;
};

}  // namespace app
