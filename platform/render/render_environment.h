#pragma once
// What drawing needs for one stage, and what the display layer asks of it (display_environment.h):
// SDL_ttf started, the font library with the device's language, hit masks by drawn shape, text
// measured with the real fonts, and capture into bitmaps. A host makes one per stage and hands it
// to the stage; two can live side by side (SDL_ttf counts its starts). Display thread only.
#include <memory>
#include <string>

#include "platform/display/display_environment.h"
#include "platform/render/font_library.h"

namespace pf {

struct RenderEnvironmentDef {
  // The installed files, whose fonts/ folder holds the embedded fonts.
  Assets assets;
  // The language the device reports, which picks the face of device-font text without one.
  std::string deviceLanguage = "en";
  // Where device-font text finds its faces; null: this platform's own (platformDeviceFonts).
  std::shared_ptr<DeviceFonts> deviceFonts = nullptr;
};

class RenderEnvironment final : public DisplayEnvironment {
 public:
  explicit RenderEnvironment(const RenderEnvironmentDef& def);
  ~RenderEnvironment() override;
  RenderEnvironment(const RenderEnvironment&) = delete;
  RenderEnvironment& operator=(const RenderEnvironment&) = delete;

  // False (with a message) when SDL_ttf could not start: text then draws nothing, measures by a
  // rough estimate, and bitmap draws and captures do nothing.
  bool isReady() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  FontLibrary& fonts() { return *fonts_; }

  void drawIntoBitmap(BitmapData& target, const DisplayObject& source, const Matrix& extra) override;
  std::unique_ptr<BitmapCapture> makeCapture(int widthPx, int heightPx) override;
  AlphaMask makeHitMask(const SvgDrawing& drawing) const override;
  TextLayoutInfo measureText(const TextField& field) const override;
  std::vector<char32_t> missingGlyphs(const TextField& field) const override;
  const std::string& deviceLanguage() const override { return fonts_->deviceLanguage(); }

 private:
  std::string error_;
  std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace pf
