/*
 * Holds the grown-ups' gate's wording per language and writes it into the gate's card.
 * fillGateTexts looks up the language's row, has gateQuestion put the two number words into the
 * question, and passes each text to writeText, which finds the field and sets its font before its
 * text. The table is constant, so the functions share no changing state and can be called again
 * for a new question or language. The product itself is not worked out here.
 */
#include "localisation/gate_texts.h"

#include <algorithm>
#include <cassert>

#include "localisation/language.h"
#include "localisation/text_field_rules.h"

namespace app {

namespace {

// In the order of kLanguageCodes, English first. A question starts with its question word, so that
// no number needs a capital; Korean avoids the particle that would change with the number before it.
constexpr std::array<GateTexts, 18> kGateTexts = {{
    {"en",
     "For grown-ups",
     "What is {1} times {2}?",
     "Close",
     {"two", "three", "four", "five", "six", "seven", "eight", "nine"}},
    {"fr",
     "Pour les adultes",
     "Combien font {1} fois {2}?",
     "Fermer",
     {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
    {"es",
     "Para adultos",
     "¿Cuánto es {1} por {2}?",
     "Cerrar",
     {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
    {"de",
     "Für Erwachsene",
     "Wie viel ist {1} mal {2}?",
     "Schließen",
     {"zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
    {"it",
     "Per gli adulti",
     "Quanto fa {1} per {2}?",
     "Chiudi",
     {"due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"}},
    {"pt",
     "Para adultos",
     "Quanto é {1} vezes {2}?",
     "Fechar",
     {"dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"}},
    {"da",
     "For voksne",
     "Hvad er {1} gange {2}?",
     "Luk",
     {"to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"}},
    {"nl",
     "Voor volwassenen",
     "Hoeveel is {1} keer {2}?",
     "Sluiten",
     {"twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"}},
    {"fi",
     "Aikuisille",
     "Paljonko on {1} kertaa {2}?",
     "Sulje",
     {"kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"}},
    {"no",
     "For voksne",
     "Hva er {1} ganger {2}?",
     "Lukk",
     {"to", "tre", "fire", "fem", "seks", "sju", "åtte", "ni"}},
    {"sv",
     "För vuxna",
     "Vad är {1} gånger {2}?",
     "Stäng",
     {"två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"}},
    {"tr",
     "Yetişkinler için",
     "Söyler misiniz, {1} kere {2} kaç eder?",
     "Kapat",
     {"iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"}},
    {"ru",
     "Для взрослых",
     "Сколько будет {1} умножить на {2}?",
     "Закрыть",
     {"два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"}},
    {"ko",
     "보호자 확인",
     "{1} 곱하기 {2}의 답은 무엇일까요?",
     "닫기",
     {"이", "삼", "사", "오", "육", "칠", "팔", "구"}},
    {"ja",
     "保護者の方へ",
     "{1}かける{2}はいくつですか？",
     "閉じる",
     {"二", "三", "四", "五", "六", "七", "八", "九"}},
    {"zh", "请家长回答", "{1}乘以{2}等于多少？", "关闭", {"二", "三", "四", "五", "六", "七", "八", "九"}},
    {"zh-CN", "请家长回答", "{1}乘以{2}等于多少？", "关闭", {"二", "三", "四", "五", "六", "七", "八", "九"}},
    {"zh-TW", "請家長回答", "{1}乘以{2}等於多少？", "關閉", {"二", "三", "四", "五", "六", "七", "八", "九"}},
}};

// The words start at two, so 7 gives index 5, "seven" in English. A number outside 2 to 9 is
// clamped and keeps the index inside the array: 12 reads as "nine".
std::string_view numberWord(const GateTexts& texts, int number) {
  const int index = std::clamp(number, kGateSmallestFactor, kGateLargestFactor) - kGateSmallestFactor;
  return texts.numbers[static_cast<size_t>(index)];
}

void replaceAll(std::string& text, std::string_view marker, std::string_view by) {
  // The search goes on behind the inserted text, so a replacement that contained the marker would
  // not be replaced again without end. `marker` must not be empty.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
    text.replace(at, marker.size(), by);
}

void writeText(const pf::Container& gate, std::string_view path, std::string_view lang,
               std::string_view text) {
  auto field = requireTextField(gate, path, "grownUpsGate");
  if (!field) return;
  applyScriptFonts(*field, lang);
  // Other languages keep the rotation the field has on the card.
  if (usesDeviceFonts(lang)) field->setRotation(0);
  field->setText(std::string(text));
}

}  // namespace

const GateTexts& gateTexts(std::string_view code) {
  // The lookup falls back on the first row, so English has to stay at the front of the table.
  assert(kGateTexts.front().code == kFallbackLanguage);
  // Codes are compared whole: "zh-TW" finds its own row, while "fr-CA" matches none and gets
  // English, not French. The row returned belongs to the constant table, so the reference stays
  // valid.
  auto it = std::ranges::find(kGateTexts, code, &GateTexts::code);
  return it != kGateTexts.end() ? *it : kGateTexts.front();
}

// For "fr", 3 and 4 the result is "Combien font trois fois quatre?". The markers and not the order
// of the replacements decide where each number goes, so a translation may place them as its
// grammar needs.
std::string gateQuestion(std::string_view code, int left, int right) {
  const GateTexts& texts = gateTexts(code);
  std::string question(texts.question);
  replaceAll(question, "{1}", numberWord(texts, left));
  replaceAll(question, "{2}", numberWord(texts, right));
  return question;
}

// The three fields are written independently, so one missing from the card does not keep the
// others from being filled. `left` and `right` must be the factors that the answer is checked
// against, as the card shows them only as words.
void fillGateTexts(std::string_view lang, pf::Container& gate, int left, int right) {
  const GateTexts& texts = gateTexts(lang);
  writeText(gate, "gatePrompt.txt", lang, texts.prompt);
  writeText(gate, "gateQuestion", lang, gateQuestion(lang, left, right));
  writeText(gate, "gateClose.label", lang, texts.closeLabel);
}

}  // namespace app
