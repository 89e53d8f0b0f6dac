// The gate's questions: products of two numbers from 2 to 9, every one of them in time, with the
// ten keys dealt over the ten cells; a seed gives the same run of questions every time, and two
// gates in a row differ in their product and in where the keys stand.
#include "gate/gate_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace app {
namespace {

std::vector<GateQuestion> deal(uint64_t seed, int count) {
  GateQuestions questions(seed);
  std::vector<GateQuestion> dealt;
  for (int i = 0; i < count; ++i) dealt.push_back(questions.next());
  return dealt;
}

TEST(GateQuestions, EveryQuestionIsAProductOfTwoToNineWithTheKeysOverAllTenCells) {
  std::set<std::pair<int, int>> products;
  std::set<std::pair<int, int>> digitInCell;
  const auto dealt = deal(7, 2000);
  for (const GateQuestion& q : dealt) {
    ASSERT_GE(q.left, 2);
    ASSERT_LE(q.left, 9);
    ASSERT_GE(q.right, 2);
    ASSERT_LE(q.right, 9);
    EXPECT_EQ(q.answer(), q.left * q.right);
    EXPECT_EQ(q.answerDigits(), std::to_string(q.left * q.right));
    std::array<int, kGateKeyCount> cells = q.keyCells;
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::array<int, kGateKeyCount>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    products.insert({q.left, q.right});
    for (int digit = 0; digit < kGateKeyCount; ++digit) digitInCell.insert({digit, q.keyCells[digit]});
  }
  EXPECT_EQ(products.size(), 64u);
  EXPECT_EQ(digitInCell.size(), 100u);
}

TEST(GateQuestions, TwoGatesInARowDifferInTheirProductAndTheirKeys) {
  const auto dealt = deal(3, 2000);
  for (size_t i = 1; i < dealt.size(); ++i) {
    EXPECT_FALSE(dealt[i].left == dealt[i - 1].left && dealt[i].right == dealt[i - 1].right) << i;
    EXPECT_NE(dealt[i].keyCells, dealt[i - 1].keyCells) << i;
  }
}

TEST(GateQuestions, TheSameSeedAsksTheSameAnotherSeedOtherwise) {
  EXPECT_EQ(deal(42, 50), deal(42, 50));
  EXPECT_NE(deal(42, 50), deal(43, 50));
}

}  // namespace
}  // namespace app
