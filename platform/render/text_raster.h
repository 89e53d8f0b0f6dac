#pragma once
// Drawing a text field into pixels.
#include "platform/display/text_field.h"
#include "platform/render/font_library.h"
#include "platform/render/sdl_handles.h"

namespace pf {

// The field's box at `scale` pixels per field unit, transparent, with its lines drawn in the
// format's colour, size and alignment and cut at the box. nullptr for an empty box or text.
SurfacePtr rasteriseTextField(const TextField& field, double scale, FontLibrary& fonts);

}  // namespace pf
