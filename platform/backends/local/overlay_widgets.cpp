/*
 * Shapes and text fields for the overlays are built here, ready to be added to a container. The
 * label functions build on one another: overlayText sets the format, overlayLabel picks the font
 * and then the height, overlayLabelIn centres the result in a box, and overlayLineIn first works
 * out a size at which the text fits on one line.
 */
#include "platform/backends/local/overlay_widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/display/display_environment.h"

namespace pf {

Ref<Shape> filledRect(Rect r, uint32_t argb) {
  auto shape = std::make_shared<Shape>();
  shape->addRect({r, argb});
  return shape;
}

Ref<Shape> roundedRect(Rect r, double radius, uint32_t argb) {
  auto shape = std::make_shared<Shape>();
  // Capped at half the shorter side, so that the top and bottom bands cannot overlap.
  radius = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
  // At least one strip, so a radius of 0 does not divide by zero below.
  const int strips = std::max(1, static_cast<int>(std::ceil(radius)));
  const double stripH = radius / strips;
  for (int i = 0; i < strips; ++i) {
    // The circle is sampled at the middle of the strip. With radius 10 the outermost strip has
    // fromEdge 0.5 and inset 10 - sqrt(100 - 90.25), about 6.9; the innermost has an inset of
    // about 0.01.
    const double fromEdge = (i + 0.5) * stripH;
    const double inset = radius - std::sqrt(radius * radius - (radius - fromEdge) * (radius - fromEdge));
    shape->addRect({{r.x + inset, r.y + i * stripH, r.width - 2 * inset, stripH}, argb});
    shape->addRect({{r.x + inset, r.bottom() - (i + 1) * stripH, r.width - 2 * inset, stripH}, argb});
  }
  shape->addRect({{r.x, r.y + radius, r.width, r.height - 2 * radius}, argb});
  return shape;
}

Ref<TextField> overlayText(const std::string& text, double widthPx, double sizePx, uint32_t rgb,
                           bool isBold) {
  auto field = std::make_shared<TextField>();
  field->setWordWrap(true);
  field->setMultiline(true);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  TextFormat format;
  format.size = sizePx;
  format.color = rgb;
  format.align = TextAlign::Center;
  format.bold = isBold;
  field->setDefaultFormat(format);
  field->setFieldSize(widthPx, sizePx * 1.4);
  field->setText(text);
  return field;
}

void useFontThatDraws(TextField& field, const DisplayEnvironment* environment) {
  if (!environment) return;
  // Set before the check, which is asked of the field as it stands.
  field.setFontMode(FontMode::Embedded);
  if (!environment->missingGlyphs(field).empty()) field.setFontMode(FontMode::Device);
}

Ref<TextField> overlayLabel(const DisplayEnvironment* environment, const std::string& text, double widthPx,
                            double sizePx, uint32_t rgb, bool isBold) {
  auto field = overlayText(text, widthPx, sizePx, rgb, isBold);
  useFontThatDraws(*field, environment);
  // Measured after the font is chosen, as another face can change the height.
  field->setFieldSize(widthPx, std::max(sizePx * 1.4, field->layout(environment).textHeight));
  return field;
}

Ref<TextField> overlayLabelIn(const DisplayEnvironment* environment, const std::string& text, Rect box,
                              double sizePx, uint32_t rgb, bool isBold) {
  auto field = overlayLabel(environment, text, box.width, sizePx, rgb, isBold);
  // A label taller than the box sticks out equally above and below.
  field->setPosition(box.x, box.y + (box.height - field->fieldHeight()) / 2);
  return field;
}

Ref<TextField> overlayLineIn(const DisplayEnvironment* environment, const std::string& text, Rect box,
                             double sizePx, uint32_t rgb, bool isBold) {
  auto probe = overlayText(text, box.width, sizePx, rgb, isBold);
  useFontThatDraws(*probe, environment);
  // With wrapping on, the measured width would be that of a wrapped line, not of the whole text.
  probe->setWordWrap(false);
  // Less the gutters a field keeps on either side, and a little more so that the line never wraps.
  const double room = box.width - 4 - 0.1 * sizePx;
  const double lineWidth = environment ? probe->layout(environment).textWidth : 0;
  // For a box 300 wide and size 40 the room is 300 - 4 - 4 = 292; a line of 400 px brings the size
  // down to 40 * 292 / 400 = 29.2. Without an environment the width counts as 0 and the size
  // stays.
  if (lineWidth > room && lineWidth > 0) sizePx *= room / lineWidth;
  return overlayLabelIn(environment, text, box, sizePx, rgb, isBold);
}

}  // namespace pf
