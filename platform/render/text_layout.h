#pragma once
// Text fields laid out with their real fonts. Lines break at newlines and, with word wrap on, where
// the next word would pass the field's width: at spaces, between ideographs, and inside a word that
// is too long for a line by itself. A field is laid out once in its own units and drawn with those
// same lines at every scale, so what is measured is what shows.
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/text_field.h"
#include "platform/render/font_library.h"

namespace pf {

// Field units between the box and its text on every side, as text fields have.
inline constexpr double kTextGutter = 2;

struct LaidOutText {
  std::vector<std::string> lines;  // at least one
  int widestLinePx = 0;
  int lineSkipPx = 0;
};

// Lines of `text` in `font`; `wrapWidthPx` <= 0 keeps each paragraph on one line.
LaidOutText layOutLines(TTF_Font* font, std::string_view text, int wrapWidthPx);

// The field laid out in its own units; empty lines and zero metrics when no font can be opened.
LaidOutText layOutField(const TextField& field, FontLibrary& fonts);

// What the display layer asks a measurer: lines, widest line and height in field units.
TextLayoutInfo measureTextField(const TextField& field, FontLibrary& fonts);

// The font pixel size of a field's text drawn at `scale` pixels per field unit.
int fontPixelSize(const TextField& field, double scale);

}  // namespace pf
