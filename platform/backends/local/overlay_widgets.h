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
// Centred, wrapping text `widthPx` wide at (0, 0), one line tall; not selectable and transparent
// to taps, so that the container around it takes them.
Ref<TextField> overlayText(const std::string& text, double widthPx, double sizePx, uint32_t rgb,
                           bool isBold = false);
// The same made as tall as its lines, measured by `environment` (the stage's the overlay is for).
Ref<TextField> overlayLabel(const DisplayEnvironment* environment, const std::string& text, double widthPx,
                            double sizePx, uint32_t rgb, bool isBold = false);
// The same label centred vertically in `box`.
Ref<TextField> overlayLabelIn(const DisplayEnvironment* environment, const std::string& text, Rect box,
                              double sizePx, uint32_t rgb, bool isBold = false);

}  // namespace pf
