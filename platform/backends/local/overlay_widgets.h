#pragma once
// The few drawing pieces the system overlays (alerts, the permission question, the advert
// stand-ins) are built from.
#include <string>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace pf {

Ref<Shape> filledRect(Rect r, uint32_t argb);
// Rounded corners out of plain rects: the straight middle, and each rounded band cut into
// one-pixel strips that follow the corner's circle.
Ref<Shape> roundedRect(Rect r, double radius, uint32_t argb);
// Centred, wrapping text `widthPx` wide at (0, 0), as tall as its lines; not selectable and
// transparent to taps, so that the container around it takes them.
Ref<TextField> overlayLabel(const std::string& text, double widthPx, double sizePx, uint32_t rgb,
                            bool isBold = false);
// The same label centred vertically in `box`.
Ref<TextField> overlayLabelIn(const std::string& text, Rect box, double sizePx, uint32_t rgb,
                              bool isBold = false);

}  // namespace pf
