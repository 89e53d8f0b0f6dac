/*
 * Draws the gate's questions from one seeded generator, drawing again whatever matches the
 * question before.
 */
#include "gate/gate_question.h"

#include <numeric>
#include <utility>

#include "localisation/gate_texts.h"

namespace app {

int GateQuestions::below(int bound) {
  return static_cast<int>(random_() % static_cast<uint64_t>(bound));
}

GateQuestion GateQuestions::next() {
  // Both ends count: 2 to 9 makes 8 factors, so below(8) adds 0 to 7.
  constexpr int kFactors = kGateLargestFactor - kGateSmallestFactor + 1;
  GateQuestion q;
  do {
    q.left = kGateSmallestFactor + below(kFactors);
    q.right = kGateSmallestFactor + below(kFactors);
  } while (hasAsked_ && q.left == last_.left && q.right == last_.right);
  do {
    // Fisher-Yates, written out so that the order is the same with every standard library.
    std::iota(q.keyCells.begin(), q.keyCells.end(), 0);
    // The bound i + 1 lets a key stay put, which an even shuffle needs.
    for (int i = kGateKeyCount - 1; i > 0; --i) std::swap(q.keyCells[i], q.keyCells[below(i + 1)]);
  } while (hasAsked_ && q.keyCells == last_.keyCells);
  last_ = q;
  hasAsked_ = true;
  return q;
}

}  // namespace app
