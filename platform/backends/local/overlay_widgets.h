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
// A device draws its own dialogs in its own fonts. The stand-ins keep the app's embedded body face
// (their look on this machine) for a text it has every glyph of, and draw any other in the
// device's face for its language: Cyrillic, Hangul, kana and hanzi never show as empty boxes.
// Without an environment nothing can be checked and the field is left as it is.
void useFontThatDraws(TextField& field, const DisplayEnvironment* environment);

// The same made as tall as its lines, measured by `environment` (the stage's the overlay is for),
// in a font that has its glyphs (useFontThatDraws).
Ref<TextField> overlayLabel(const DisplayEnvironment* environment, const std::string& text, double widthPx,
                            double sizePx, uint32_t rgb, bool isBold = false);
// The same label centred vertically in `box`.
Ref<TextField> overlayLabelIn(const DisplayEnvironment* environment, const std::string& text, Rect box,
                              double sizePx, uint32_t rgb, bool isBold = false);
// One line centred in `box`, its size brought down from `sizePx` until the line fits the box's
// width (a button's label in a long language).
Ref<TextField> overlayLineIn(const DisplayEnvironment* environment, const std::string& text, Rect box,
                             double sizePx, uint32_t rgb, bool isBold = false);

}  // namespace pf
