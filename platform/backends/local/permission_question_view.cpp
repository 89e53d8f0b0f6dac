#include "platform/backends/local/permission_question_view.h"

#include <algorithm>
#include <memory>

#include "platform/backends/local/overlay_widgets.h"
#include "platform/backends/local/permission_question_texts.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace pf {

namespace {

constexpr uint32_t kDimArgb = 0x99000000;
constexpr uint32_t kPanelArgb = 0xFFFFFFFF;
constexpr uint32_t kTextRgb = 0x202124;
constexpr uint32_t kAllowArgb = 0xFF1A73E8;
constexpr uint32_t kDenyArgb = 0xFFE8EAED;

Ref<Container> button(const PermissionQuestionDef& def, const std::string& name, std::string_view text,
                      Rect box, double textSizePx, uint32_t fillArgb, uint32_t textRgb) {
  auto b = std::make_shared<Container>();
  b->setName(name + "Button");
  b->setPosition(box.x, box.y);
  b->addChild(filledRect({0, 0, box.width, box.height}, fillArgb));
  // A label keeps clear of the button's sides even where it has to shrink to fit.
  const double inset = 0.05 * box.width;
  auto label = overlayLineIn(def.environment, std::string(text),
                             {inset, 0, box.width - 2 * inset, box.height}, textSizePx, textRgb);
  label->setName(name + "Label");
  b->addChild(label);
  return b;
}

}  // namespace

Ref<Container> makePermissionQuestionView(const PermissionQuestionDef& def) {
  const PermissionQuestionTexts& texts = permissionQuestionTexts(def.deviceLanguage);
  const double w = def.stageWidthPx, h = def.stageHeightPx;
  const double unit = std::min(w, h) / 1080.0;  // layout designed on a 1080-wide portrait screen
  auto view = std::make_shared<Container>();
  view->setName("galleryPermissionQuestion");
  view->addChild(filledRect({0, 0, w, h}, kDimArgb));  // takes the taps meant for the app beneath

  const double panelW = 900 * unit, pad = 60 * unit;
  auto question =
      overlayLabel(def.environment, std::string(texts.question), panelW - 2 * pad, 54 * unit, kTextRgb);
  question->setName("question");
  // At least the room of three lines, so that the buttons stand where they do in every language.
  const double questionH = std::max(question->fieldHeight(), 3 * 54 * unit * 1.25);
  question->setPosition(pad, 70 * unit + (questionH - question->fieldHeight()) / 2);
  const double buttonW = 360 * unit, buttonH = 130 * unit, buttonY = 70 * unit + questionH + 50 * unit;
  const double panelH = buttonY + buttonH + pad;

  auto panel = std::make_shared<Container>();
  panel->setName("panel");
  panel->setPosition((w - panelW) / 2, (h - panelH) / 2);
  panel->addChild(filledRect({0, 0, panelW, panelH}, kPanelArgb));
  panel->addChild(question);
  const double textPx = 48 * unit;
  // Answered once: the first tap wins even if a second lands before the view is taken down.
  auto isAnswered = std::make_shared<bool>(false);
  auto answerWith = [onAnswer = def.onAnswer, isAnswered](bool isAllowed) {
    return [onAnswer, isAnswered, isAllowed](PointerEvent& event) {
      event.stopPropagation();
      if (*isAnswered) return;
      *isAnswered = true;
      if (onAnswer) onAnswer(isAllowed);
    };
  };
  auto deny = button(def, "deny", texts.deny, {pad, buttonY, buttonW, buttonH}, textPx, kDenyArgb, kTextRgb);
  auto allow = button(def, "allow", texts.allow, {panelW - pad - buttonW, buttonY, buttonW, buttonH}, textPx,
                      kAllowArgb, 0xFFFFFF);
  // The buttons' own handlers hold only what they capture: they last as long as the buttons.
  deny->onTap.subscribe(deny.get(), answerWith(false)).detach();
  allow->onTap.subscribe(allow.get(), answerWith(true)).detach();
  panel->addChild(deny);
  panel->addChild(allow);
  view->addChild(panel);
  return view;
}

}  // namespace pf
