#pragma once
// Capture of a display object into a bitmap: what BitmapData::draw does once the renderer is in.
#include "platform/display/bitmap.h"
#include "platform/render/font_library.h"

namespace pf {

// Draws `source` and its descendants in the source's own coordinates (its own transform, alpha
// and filters, and any ancestor's zoom, left out), carried by `extra`, with a software renderer;
// the result is composited over what `target` holds and cut at its edges. Rasters are made for
// the capture's own scale, at once.
void drawIntoBitmap(BitmapData& target, const DisplayObject& source, const Matrix& extra, FontLibrary& fonts);

// Composites premultiplied 0xAARRGGBB `layer` pixels over straight-alpha `target` pixels.
void compositePremultipliedOver(const uint32_t* layer, BitmapData& target);

}  // namespace pf
