// The grown-ups' gate's texts: a row for every language, questions that name both numbers in words
// (never in digits) with nothing of the template left over, and the font rule in the filler.
#include "localisation/gate_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "localisation/language.h"
#include "localisation/text_field_rules.h"
#include "text_field_tree.h"

using namespace app;

namespace {

// Builds a bare card with just the three text fields the filler is checked on. The names matter:
// they form the dotted paths, such as "gatePrompt.txt", by which the test below finds the fields
// again.
pf::Ref<pf::Container> gateCard() {
  return loctest::group("grownUpsGate", {loctest::group("gatePrompt", {loctest::designedField("txt")}),
                                         loctest::designedField("gateQuestion"),
                                         loctest::group("gateClose", {loctest::designedField("label")})});
}

}  // namespace

TEST(GateTexts, TheQuestionReadsAsAGrownUpWouldAskIt) {
  EXPECT_EQ(gateQuestion("en", 7, 8), "What is seven times eight?");
  EXPECT_EQ(gateQuestion("de", 7, 8), "Wie viel ist sieben mal acht?");
  EXPECT_EQ(gateQuestion("ru", 2, 9), "Сколько будет два умножить на девять?");
  EXPECT_EQ(gateQuestion("ja", 3, 4), "三かける四はいくつですか？");
  EXPECT_EQ(gateQuestion("tr", 6, 5), "Söyler misiniz, altı kere beş kaç eder?");
  // A code outside the eighteen reads English, as everywhere.
  EXPECT_EQ(gateQuestion("pt-BR", 2, 2), "What is two times two?");
}

TEST(GateTexts, EveryLanguageNamesBothNumbersInWords) {
  for (std::string_view code : kLanguageCodes) {
    SCOPED_TRACE(std::string(code));
    const GateTexts& texts = gateTexts(code);
    // An unknown code reads English, so a language without its own row would otherwise be tested
    // on the English words and pass. Comparing the row's code catches that.
    ASSERT_EQ(texts.code, code);
    EXPECT_FALSE(texts.prompt.empty());
    EXPECT_FALSE(texts.closeLabel.empty());
    // A set drops duplicates, so equal sizes mean that no two numbers of a language share a word.
    EXPECT_EQ(std::set<std::string_view>(texts.numbers.begin(), texts.numbers.end()).size(),
              texts.numbers.size());
    for (int left = kGateSmallestFactor; left <= kGateLargestFactor; ++left) {
      for (int right = kGateSmallestFactor; right <= kGateLargestFactor; ++right) {
        const std::string q = gateQuestion(code, left, right);
        // A brace would be a piece of the template that was never filled in, a digit a number not
        // put into words.
        EXPECT_EQ(q.find_first_of("{}0123456789"), std::string::npos) << q;
        // The words start at the smallest factor, so the word for n stands at n -
        // kGateSmallestFactor.
        const std::string_view leftWord = texts.numbers[left - kGateSmallestFactor];
        const std::string_view rightWord = texts.numbers[right - kGateSmallestFactor];
        // The second search starts where the first word ends, so equal factors need the word
        // twice. In "What is two times two?" the first "two" is at 8, the search goes on from 11
        // and finds the other at 18.
        const size_t at = q.find(leftWord);
        ASSERT_NE(at, std::string::npos) << q;
        // The first number comes first, the second after it.
        EXPECT_NE(q.find(rightWord, at + leftWord.size()), std::string::npos) << q;
      }
    }
  }
  // Plain "zh" reads as Simplified Chinese, while "zh-TW" has wording of its own.
  EXPECT_EQ(gateQuestion("zh", 5, 6), gateQuestion("zh-CN", 5, 6));
  EXPECT_NE(gateQuestion("zh", 5, 6), gateQuestion("zh-TW", 5, 6));
}

TEST(GateTexts, TheFillerWritesTheLanguageWithItsFonts) {
  struct Case {
    const char* lang;
    const char* close;
    pf::FontMode fonts;
    double rotation;
  };
  for (const Case& c :
       {Case{"en", "Close", pf::FontMode::Embedded, loctest::kDesignedRotation},
        Case{"tr", "Kapat", pf::FontMode::Embedded, loctest::kDesignedRotation},
        Case{"ru", "Закрыть", pf::FontMode::Device, 0}, Case{"zh-TW", "關閉", pf::FontMode::Device, 0}}) {
    SCOPED_TRACE(c.lang);
    // A new card for each language, so that fonts or rotation set for the one before cannot carry
    // over.
    auto card = gateCard();
    fillGateTexts(c.lang, *card, 4, 9);
    EXPECT_EQ(findTextField(*card, "gateQuestion")->text(), gateQuestion(c.lang, 4, 9));
    EXPECT_EQ(findTextField(*card, "gatePrompt.txt")->text(), gateTexts(c.lang).prompt);
    EXPECT_EQ(findTextField(*card, "gateClose.label")->text(), c.close);
    for (const char* path : {"gatePrompt.txt", "gateQuestion", "gateClose.label"}) {
      auto field = findTextField(*card, path);
      EXPECT_EQ(field->fontMode(), c.fonts) << path;
      // Fields with embedded fonts keep the rotation they were designed with; those switched to
      // device fonts have to be set straight, at 0.
      EXPECT_EQ(field->rotation(), c.rotation) << path;
      if (c.fonts == pf::FontMode::Device) {
        EXPECT_EQ(field->language(), c.lang) << path;
      }
    }
  }
}
