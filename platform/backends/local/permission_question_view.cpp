#include "platform/backends/local/permission_question_view.h"

#include <algorithm>
#include <memory>

#include "platform/backends/local/overlay_widgets.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace pf {

namespace {

constexpr uint32_t kDimArgb = 0x99000000;
constexpr uint32_t kPanelArgb = 0xFFFFFFFF;
constexpr uint32_t kTextRgb = 0x202124;
constexpr uint32_t kAllowArgb = 0xFF1A73E8;
constexpr uint32_t kDenyArgb = 0xFFE8EAED;

// Text laid out from the top of `box`.
Ref<TextField> label(const std::string& text, Rect box, double sizePx, uint32_t rgb) {
  auto field = overlayText(text, box.width, sizePx, rgb);
  field->setFieldSize(box.width, box.height);
  field->setPosition(box.x, box.y);
  return field;
}

Ref<Container> button(const std::string& name, const std::string& text, Rect box, double textSizePx,
                      uint32_t fillArgb, uint32_t textRgb) {
  auto b = std::make_shared<Container>();
  b->setName(name);
  b->setPosition(box.x, box.y);
  b->addChild(filledRect({0, 0, box.width, box.height}, fillArgb));
  b->addChild(label(text, {0, (box.height - textSizePx * 1.3) / 2, box.width, textSizePx * 1.4}, textSizePx,
                    textRgb));
  return b;
}

}  // namespace

Ref<Container> makePermissionQuestionView(const PermissionQuestionDef& def) {
  const double w = def.stageWidthPx, h = def.stageHeightPx;
  const double unit = std::min(w, h) / 1080.0;  // layout designed on a 1080-wide portrait screen
  auto view = std::make_shared<Container>();
  view->setName("galleryPermissionQuestion");
  view->addChild(filledRect({0, 0, w, h}, kDimArgb));  // takes the taps meant for the app beneath

  const double panelW = 900 * unit, panelH = 520 * unit;
  auto panel = std::make_shared<Container>();
  panel->setName("panel");
  panel->setPosition((w - panelW) / 2, (h - panelH) / 2);
  panel->addChild(filledRect({0, 0, panelW, panelH}, kPanelArgb));
  panel->addChild(label("Allow Cooking to save your pictures to the gallery?",
                        {60 * unit, 70 * unit, panelW - 120 * unit, 200 * unit}, 54 * unit, kTextRgb));
  const double buttonW = 360 * unit, buttonH = 130 * unit, buttonY = panelH - buttonH - 60 * unit;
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
  auto deny = button("denyButton", "Don't allow", {60 * unit, buttonY, buttonW, buttonH}, textPx, kDenyArgb,
                     kTextRgb);
  auto allow = button("allowButton", "Allow", {panelW - 60 * unit - buttonW, buttonY, buttonW, buttonH},
                      textPx, kAllowArgb, 0xFFFFFF);
  // The buttons' own handlers hold only what they capture: they last as long as the buttons.
  deny->onTap.subscribe(deny.get(), answerWith(false)).detach();
  allow->onTap.subscribe(allow.get(), answerWith(true)).detach();
  panel->addChild(deny);
  panel->addChild(allow);
  view->addChild(panel);
  return view;
}

}  // namespace pf
