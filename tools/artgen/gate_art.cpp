/*
 * Builds the gate's card as a node tree: the prompt, a question, two answer slots, ten digit keys
 * and a close button. `grownUpsGateNode` first adds each shared drawing to the package under a
 * string id, then lays out clips whose `shapeNode` calls name the same ids, so an id has to change
 * in both places. Drawings are made with their origin at their top left corner, while the card's
 * own origin is its centre; the layout constants do the conversion.
 */
#include "tools/artgen/gate_art.h"

#include <string>

#include "tools/artgen/ui_art.h"

namespace artgen {

namespace {

Colour c(const char* hex) {
  return Colour::hex(hex);
}

const Colour kPink = Colour::hex("#ff5fa2");
const Colour kBrown = Colour::hex("#4a2c2a");
// Calm beside the panel's candy colours: the close button is the dish screen's soft purple.
const Colour kCloseColour = Colour::hex("#b36bff");

// The card, centred on the symbol's origin, in the exit dialog's style.
constexpr double kCardW = 960, kCardH = 1240;
// With y = 0 at the card's centre the top is -620. Each further top adds the height and gap of the
// row above it: prompt -574, question -446, slots -180, keys 26, close button 404. Changing one
// height therefore shifts every row below it, and the last one has to end above 620.
constexpr double kCardTop = -kCardH / 2;
constexpr double kPromptW = 620, kPromptH = 104, kPromptTop = kCardTop + 46;
constexpr double kQuestionW = 840, kQuestionH = 250, kQuestionTop = kPromptTop + kPromptH + 24;
constexpr double kSlotW = 150, kSlotH = 160, kSlotGap = 30, kSlotTop = kQuestionTop + kQuestionH + 16;
// Cells of two rows of five; a key is a finger wide (over 150 px on a 1080-wide phone).
constexpr double kKeySize = 156, kKeyStep = 174, kKeysTop = kSlotTop + kSlotH + 46;
// Five keys span four steps and one key, 4 * 174 + 156 = 852, so the row starts at -426 and is
// centred.
constexpr double kKeysLeft = -(4 * kKeyStep + kKeySize) / 2;
constexpr double kCloseW = 440, kCloseH = 130, kCloseTop = kKeysTop + kKeyStep + kKeySize + 48;

TextField text(const std::string& name, const std::string& value, double size, const Colour& colour, double x,
               double y, double w, double h) {
  TextField t;
  t.name = name;
  t.text = value;
  t.size = size;
  t.colour = colour.rgbHex();
  t.bold = true;
  t.x = x;
  t.y = y;
  t.width = w;
  t.height = h;
  t.isCentredVertically = true;
  return t;
}

Drawing cardDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(6, 14, kCardW - 12, kCardH - 14, 64, Paint::solid(c("#000000")).withOpacity(0.18));
  // The face ends 10 above the shadow's foot, which leaves a strip of shadow visible. Its insets
  // keep half of the 8 wide outline inside the finished area.
  svg.rect(6, 4, kCardW - 12, kCardH - 14, 64,
           Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, c("#fff0f7")}}), kPink.outline(), 8));
  svg.rect(30, 28, kCardW - 60, kCardH - 62, 46, Paint::line(kPink.lighter(0.45), 5));
  return svg.finishArea(0, 0, kCardW, kCardH);
}

Drawing promptDrawing(const std::string& id) {
  Svg svg(id);
  // A corner radius of half the height, 48, makes the ends fully round.
  svg.rect(4, 4, kPromptW - 8, kPromptH - 8, (kPromptH - 8) / 2,
           Paint::outlined(svg.soft(kPink, 0.3, 0.1), kPink.outline(), 6));
  svg.rect(40, 14, kPromptW - 80, 18, 9, Paint::solid(c("#ffffff")).withOpacity(0.35));
  return svg.finishArea(0, 0, kPromptW, kPromptH);
}

Drawing slotDrawing(const std::string& id) {
  Svg svg(id);
  svg.rect(4, 4, kSlotW - 8, kSlotH - 8, 30, Paint::outlined(c("#ffffff"), kPink.lighter(0.2), 5));
  // The line runs from y = 126 to 134, just under the digit's text box, which ends at 122.
  svg.rect(30, kSlotH - 34, kSlotW - 60, 8, 4, Paint::solid(kPink.lighter(0.5)));
  return svg.finishArea(0, 0, kSlotW, kSlotH);
}

// A key: the panel tile's white face and soft shadow, a little pink towards its foot.
Drawing keyDrawing(const std::string& id) {
  Svg svg(id);
  // The shadow reaches down to 156 and the face only to 148, so 8 units show below the key.
  svg.rect(4, 10, kKeySize - 8, kKeySize - 10, 42, Paint::solid(c("#e7a3c4")).withOpacity(0.5));
  svg.rect(4, 4, kKeySize - 8, kKeySize - 12, 42,
           Paint::outlined(svg.linear({{0, c("#ffffff")}, {1, c("#ffe3f1")}}), c("#e7a3c4"), 6));
  svg.rect(26, 14, kKeySize - 52, 14, 7, Paint::solid(c("#ffffff")).withOpacity(0.8));
  return svg.finishArea(0, 0, kKeySize, kKeySize);
}

Json keyNode(int digit) {
  const std::string label = std::to_string(digit);
  Json key =
      clipNode("gateKey" + label, {shapeNode("face", "gateKey"),
                                   textNode(text("label", label, 88, kBrown, 0, 0, kKeySize, kKeySize - 8))});
  // Natural order; the app deals the digits out over these cells afresh at every showing.
  const int cell = digit == 0 ? 9 : digit - 1;
  // Column and row come from the cell index. Digit 7 has cell 6, so column 1 and row 1, at (-252,
  // 200); digit 0 takes the last cell, at (270, 200).
  return at(key, kKeysLeft + (cell % 5) * kKeyStep, kKeysTop + (cell / 5) * kKeyStep);
}

}  // namespace

Json grownUpsGateNode(Package& package) {
  package.addDrawing(cardDrawing("gateCard"));
  package.addDrawing(promptDrawing("gatePrompt"));
  package.addDrawing(slotDrawing("gateSlot"));
  package.addDrawing(keyDrawing("gateKey"));
  package.addDrawing(pillButtonDrawing("gateCloseButton", kCloseColour, kCloseW, kCloseH));

  std::vector<Json> children = {shapeNode("card", "gateCard", -kCardW / 2, kCardTop)};
  Json prompt = clipNode(
      "gatePrompt", {shapeNode("pill", "gatePrompt"), textNode(text("txt", "For grown-ups", 50, c("#ffffff"),
                                                                    30, 4, kPromptW - 60, kPromptH - 14))});
  children.push_back(at(prompt, -kPromptW / 2, kPromptTop));
  TextField question = text("gateQuestion", "What is seven times eight?", 64, kBrown, -kQuestionW / 2,
                            kQuestionTop, kQuestionW, kQuestionH);
  // The other fields hold a word or a digit; the question may need several lines of its 250 high
  // box.
  question.wordWrap = true;
  question.multiline = true;
  children.push_back(textNode(question));
  for (int i = 0; i < 2; ++i) {
    Json slot = clipNode("gateSlot" + std::to_string(i),
                         {shapeNode("box", "gateSlot"),
                          textNode(text("digit", "", 88, kPink.darker(0.1), 0, 2, kSlotW, kSlotH - 40))});
    // The slots lie on both sides of the centre line, from -165 and from 15, with the 30 wide gap
    // between them.
    children.push_back(at(slot, i == 0 ? -kSlotGap / 2 - kSlotW : kSlotGap / 2, kSlotTop));
  }
  for (int digit = 0; digit <= 9; ++digit) children.push_back(keyNode(digit));
  Json close = clipNode(
      "gateClose", {shapeNode("face", "gateCloseButton"),
                    textNode(text("label", "Close", 56, c("#ffffff"), 20, 8, kCloseW - 40, kCloseH - 24))});
  children.push_back(at(close, -kCloseW / 2, kCloseTop));
  return clipNode("grownUpsGate", std::move(children));
}

}  // namespace artgen
