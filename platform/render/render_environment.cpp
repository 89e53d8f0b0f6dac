#include "platform/render/render_environment.h"

#include <cassert>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/render/capture.h"
#include "platform/render/svg_raster.h"
#include "platform/render/text_layout.h"

namespace pf {

namespace {
RenderEnvironment* g_installed = nullptr;
}

RenderEnvironment::RenderEnvironment(const RenderEnvironmentDef& def) {
  assert(!g_installed && "one RenderEnvironment at a time");
  g_installed = this;
  // SDL finds out which vector instructions the processor has on first use, writing the answer
  // bit by bit: a raster worker converting a picture then, while the display thread blends,
  // can make one of them take the plain path and round differently. Asked once, here, before any
  // worker starts.
  SDL_HasSSE2();
  if (TTF_Init() != 0) error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
  fonts_ = std::make_unique<FontLibrary>(def.embeddedFontsDir);
  SvgDrawing::setMaskMaker(makeSvgHitMask);
  if (isReady()) {
    FontLibrary& fonts = *fonts_;
    TextField::setMeasurer([&fonts](const TextField& field) { return measureTextField(field, fonts); });
    BitmapData::setDrawer([&fonts](BitmapData& target, const DisplayObject& source, const Matrix& extra) {
      drawIntoBitmap(target, source, extra, fonts);
    });
    BitmapCapture::setMaker([&fonts](int widthPx, int heightPx) -> std::unique_ptr<BitmapCapture> {
      return std::make_unique<CaptureRenderer>(widthPx, heightPx, fonts);
    });
  }
}

RenderEnvironment::~RenderEnvironment() {
  SvgDrawing::setMaskMaker(nullptr);
  TextField::setMeasurer(nullptr);
  BitmapData::setDrawer(nullptr);
  BitmapCapture::setMaker(nullptr);
  fonts_.reset();  // closes the fonts before SDL_ttf stops
  if (isReady()) TTF_Quit();
  g_installed = nullptr;
}

}  // namespace pf
