/*
 * Checks the lookups that take a language code to a supported code, a font choice, a panel title
 * block and the interface texts. The loops run over kLanguageCodes itself, so a code added there
 * is covered at once and needs its own row in the text tables.
 */
#include "localisation/language.h"

#include <gtest/gtest.h>

#include "localisation/interface_texts.h"

using namespace app;

TEST(ResolveLanguage, EverySupportedCodeIsKept) {
  for (std::string_view code : kLanguageCodes) EXPECT_EQ(resolveLanguage(code), code);
}

TEST(ResolveLanguage, AnythingElseBecomesEnglish) {
  // Matching is exact: letter case, a region suffix, a leading space or an underscore is enough to
  // fall back to English.
  for (std::string_view code : {"pt-BR", "pl", "", "EN", "zh-HK", "en-US", " fr", "zh_CN"})
    EXPECT_EQ(resolveLanguage(code), "en") << '"' << code << '"';
}

TEST(DeviceFontLanguages, AreTheCyrillicAndEastAsianCodesOnly) {
  for (std::string_view code : kLanguageCodes) {
    bool expected = code == "ru" || code == "ko" || code == "ja" || code.starts_with("zh");
    EXPECT_EQ(usesDeviceFonts(code), expected) << code;
    // The panel's second title block is the one laid out for device fonts.
    EXPECT_EQ(panelTitleBlockName(code), expected ? "appName2" : "appName1") << code;
  }
  // Turkish is not in this group, although the home logo test expects device fonts for it.
  EXPECT_FALSE(usesDeviceFonts("tr"));
}

TEST(InterfaceTexts, ChineseAndSimplifiedChineseDifferOnlyInThePanelTag) {
  EXPECT_EQ(logoTexts("zh").title, logoTexts("zh-CN").title);
  EXPECT_EQ(logoTexts("zh").subtitle, logoTexts("zh-CN").subtitle);
  EXPECT_EQ(exitDialogTexts("zh").question, exitDialogTexts("zh-CN").question);
  EXPECT_EQ(exitDialogTexts("zh").noLabel, exitDialogTexts("zh-CN").noLabel);
  EXPECT_NE(panelTagText("zh"), panelTagText("zh-CN"));
}

TEST(InterfaceTexts, EveryCodeHasItsOwnRowAndOthersGetEnglish) {
  for (std::string_view code : kLanguageCodes) {
    // Comparing the row's own code exposes a silent fallback, since a missing row would return the
    // English one.
    EXPECT_EQ(logoTexts(code).code, code);
    EXPECT_EQ(exitDialogTexts(code).code, code);
  }
  EXPECT_EQ(logoTexts("pl").title, "COOKING");
  EXPECT_EQ(panelTagText("pt-BR"), "Play New Games");
  EXPECT_EQ(exitDialogTexts("").yesLabel, "Yes");
}
