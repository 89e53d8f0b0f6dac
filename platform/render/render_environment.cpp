#include "platform/render/render_environment.h"

#include <cstdio>

#include "platform/display/bitmap_capture.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/render/capture.h"
#include "platform/render/svg_raster.h"
#include "platform/render/text_layout.h"

namespace pf {

RenderEnvironment::RenderEnvironment(const RenderEnvironmentDef& def) {
  // SDL finds out which vector instructions the processor has on first use, writing the answer
  // bit by bit: a raster worker converting a picture then, while the display thread blends,
  // can make one of them take the plain path and round differently. Asked once, here, before any
  // worker starts.
  SDL_HasSSE2();
  if (TTF_Init() != 0) error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
  fonts_ = std::make_unique<FontLibrary>(def.assets, def.deviceLanguage, def.deviceFonts);
}

RenderEnvironment::~RenderEnvironment() {
  fonts_.reset();  // closes the fonts before SDL_ttf stops
  if (isReady()) TTF_Quit();
}

void RenderEnvironment::drawIntoBitmap(BitmapData& target, const DisplayObject& source, const Matrix& extra) {
  if (!isReady()) {
    std::fprintf(stderr, "bitmap: no fonts to draw with (%s), draw ignored\n", error_.c_str());
    return;
  }
  pf::drawIntoBitmap(target, source, extra, *fonts_);
}

std::unique_ptr<BitmapCapture> RenderEnvironment::makeCapture(int widthPx, int heightPx) {
  if (!isReady()) return BitmapCapture::make(nullptr, widthPx, heightPx);
  return std::make_unique<CaptureRenderer>(widthPx, heightPx, *fonts_);
}

AlphaMask RenderEnvironment::makeHitMask(const SvgDrawing& drawing) const {
  return makeSvgHitMask(drawing);
}

TextLayoutInfo RenderEnvironment::measureText(const TextField& field) const {
  if (!isReady()) return field.layout(nullptr);  // the display layer's estimate
  return measureTextField(field, *fonts_);
}

std::vector<char32_t> RenderEnvironment::missingGlyphs(const TextField& field) const {
  if (!isReady()) return {};
  return fonts_->missingGlyphs(fonts_->choiceFor(field), field.text());
}

}  // namespace pf
