/*
 * An alert is laid out from top to bottom and returned as one container for the caller to put on a
 * stage. The title, message and button are measured and placed first, because the panel's height
 * follows from theirs; the background is then made to that height and the parts are added over it.
 * Sizes scale with the shorter side of the stage.
 */
#include "platform/backends/local/native_alert_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/backends/local/overlay_widgets.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace pf {

namespace {

constexpr uint32_t kDimArgb = 0x80000000;
constexpr uint32_t kPanelArgb = 0xFFFFFFFF;
constexpr uint32_t kTitleRgb = 0x202124;
constexpr uint32_t kMessageRgb = 0x3C4043;
constexpr uint32_t kButtonArgb = 0xFF1A73E8;
constexpr uint32_t kButtonTextRgb = 0xFFFFFF;

Ref<TextField> namedLabel(const AlertViewDef& def, const std::string& name, const std::string& text,
                          double widthPx, double sizePx, uint32_t rgb, bool isBold) {
  auto field = overlayLabel(def.environment, text, widthPx, sizePx, rgb, isBold);
  field->setName(name);
  return field;
}

}  // namespace

Ref<Container> makeAlertView(const AlertViewDef& def) {
  const double w = def.stageWidthPx, h = def.stageHeightPx;
  // A 1080x1920 stage gives 1 and a 540x960 one 0.5, so the panel is 860 or 430 px wide.
  const double unit = std::min(w, h) / 1080.0;  // designed on a 1080-wide portrait screen
  const double panelW = std::min(860 * unit, w - 40 * unit), pad = 56 * unit, gap = 36 * unit;
  const double textW = panelW - 2 * pad;

  auto view = std::make_shared<Container>();
  view->setName("nativeAlert");
  auto dim = std::make_shared<Shape>();
  dim->addRect({{0, 0, w, h}, kDimArgb});  // takes the taps meant for the app and adverts beneath
  view->addChild(dim);

  auto panel = std::make_shared<Container>();
  panel->setName("alertPanel");
  // The running offset inside the panel: each part is placed at y, then moves it on by its own
  // height and a gap.
  double y = pad;
  Ref<TextField> title;
  // Without a title y stays at the padding, so the message takes its place.
  if (!def.content.title.empty()) {
    title = namedLabel(def, "alertTitle", def.content.title, textW, 52 * unit, kTitleRgb, true);
    title->setPosition(pad, y);
    y += title->fieldHeight() + gap;
  }
  const double buttonH = 120 * unit, margin = 20 * unit;
  auto message = namedLabel(def, "alertMessage", def.content.message, textW, 46 * unit, kMessageRgb, false);
  // A message too long for the screen is cut so that the button stays on screen.
  const double roomForMessage = h - 2 * margin - y - gap - 8 * unit - buttonH - pad;
  // On a 1080x1920 stage without a title the room is 1920 - 40 - 56 - 36 - 8 - 120 - 56 = 1604 px.
  // On a very flat stage it can fall below zero, hence the floor of 0.
  if (message->fieldHeight() > roomForMessage) message->setFieldSize(textW, std::max(0.0, roomForMessage));
  message->setPosition(pad, y);
  y += message->fieldHeight() + gap + 8 * unit;

  auto button = std::make_shared<Container>();
  button->setName("alertButton");
  button->setPosition(pad, y);
  // A radius of half the height makes the ends full half circles.
  button->addChild(roundedRect({0, 0, textW, buttonH}, buttonH / 2, kButtonArgb));
  auto buttonText =
      namedLabel(def, "alertButtonLabel", def.content.buttonLabel, textW, 46 * unit, kButtonTextRgb, true);
  buttonText->setY((buttonH - buttonText->fieldHeight()) / 2);
  button->addChild(buttonText);
  const double panelH = y + buttonH + pad;

  // Added before the texts and the button so that it lies beneath them.
  panel->addChild(roundedRect({0, 0, panelW, panelH}, 36 * unit, kPanelArgb));
  if (title) panel->addChild(title);
  panel->addChild(message);
  panel->addChild(button);
  // Centred, but with its top no higher than the margin.
  panel->setPosition((w - panelW) / 2, std::max(margin, (h - panelH) / 2));
  view->addChild(panel);

  // The flag is shared so that copies of the handler see the same one, and so that a lambda that
  // is not mutable can set it.
  auto press = [onButton = def.onButton, isPressed = std::make_shared<bool>(false)](PointerEvent& event) {
    event.stopPropagation();
    // The view can outlive the first tap, and a second one must not close the next alert.
    if (*isPressed) return;
    *isPressed = true;
    if (onButton) onButton();
  };
  // The button's own handler holds only what it captures: it lasts as long as the button.
  button->onTap.subscribe(button.get(), std::move(press)).detach();
  return view;
}

}  // namespace pf
