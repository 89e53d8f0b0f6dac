#include "platform/render/text_raster.h"

#include <algorithm>
#include <cmath>

#include "platform/render/pixel_scale.h"
#include "platform/render/text_layout.h"

namespace pf {

namespace {

// Adds a line's coverage to the field: every line has the one text colour, so only alpha combines.
void addCoverage(SDL_Surface* field, SDL_Surface* line, int atX, int atY, uint32_t rgb) {
  for (int y = std::max(0, -atY); y < line->h && atY + y < field->h; ++y) {
    const uint32_t* src = surfaceRow(line, y);
    uint32_t* dst = surfaceRow(field, atY + y);
    for (int x = std::max(0, -atX); x < line->w && atX + x < field->w; ++x) {
      uint32_t a = src[x] >> 24;
      if (a == 0) continue;
      uint32_t d = dst[atX + x] >> 24;
      uint32_t out = a + d * (255 - a) / 255;
      dst[atX + x] = (out << 24) | rgb;
    }
  }
}

}  // namespace

SurfacePtr rasteriseTextField(const TextField& field, double scale, FontLibrary& fonts) {
  if (field.text().empty() || scale <= 0) return nullptr;
  int widthPx = clampToInt(std::ceil(field.fieldWidth() * scale - 1e-6), 0, kMaxRasterSidePx);
  int heightPx = clampToInt(std::ceil(field.fieldHeight() * scale - 1e-6), 0, kMaxRasterSidePx);
  if (widthPx <= 0 || heightPx <= 0) return nullptr;
  LaidOutText laid = layOutField(field, fonts);
  TTF_Font* font = fonts.fontFor(fonts.choiceFor(field), fontPixelSize(field, scale), field.text());
  if (!font) return nullptr;
  SurfacePtr out = makeArgbSurface(widthPx, heightPx);
  if (!out) return nullptr;

  uint32_t rgb = field.format().color.value_or(0) & 0xFFFFFF;
  SDL_Color white{255, 255, 255, 255};
  double gutter = kTextGutter * scale;
  double available = (field.fieldWidth() - 2 * kTextGutter) * scale;
  TextAlign align = field.format().align.value_or(TextAlign::Left);
  int lineSkip = TTF_FontLineSkip(font);
  double y = gutter;
  if (field.isCentredVertically() && !laid.lines.empty()) {
    // The block from the first line's top to the last line's bottom, in the middle of the box; a
    // block taller than the box starts at its top as usual.
    double blockPx = double(laid.lines.size() - 1) * lineSkip + TTF_FontHeight(font);
    y = std::max(gutter, (heightPx - blockPx) / 2);
  }
  for (const std::string& line : laid.lines) {
    if (y >= heightPx) break;
    if (!line.empty()) {
      SurfacePtr rendered(TTF_RenderUTF8_Blended(font, line.c_str(), white));
      if (rendered) {
        double x = gutter;
        if (align == TextAlign::Center) x += (available - rendered->w) / 2;
        if (align == TextAlign::Right) x += available - rendered->w;
        addCoverage(out.get(), rendered.get(), static_cast<int>(std::lround(x)),
                    static_cast<int>(std::lround(y)), rgb);
      }
    }
    y += lineSkip;
  }
  return out;
}

}  // namespace pf
