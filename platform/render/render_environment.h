#pragma once
// What drawing needs once per process: SDL_ttf started, the font library, and the display layer's
// hooks installed (hit masks by drawn shape, text measured with the real fonts, capture into
// bitmaps). One at a time; the hooks are taken out again when it goes. Display thread only.
#include <filesystem>
#include <string>

#include "platform/render/font_library.h"

namespace pf {

struct RenderEnvironmentDef {
  // Where the embedded fonts are: <assetsDir>/fonts.
  std::filesystem::path embeddedFontsDir;
};

class RenderEnvironment {
 public:
  explicit RenderEnvironment(const RenderEnvironmentDef& def);
  ~RenderEnvironment();
  RenderEnvironment(const RenderEnvironment&) = delete;
  RenderEnvironment& operator=(const RenderEnvironment&) = delete;

  // False (with a message) when SDL_ttf could not start: text then draws nothing.
  bool isReady() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  FontLibrary& fonts() { return *fonts_; }

 private:
  std::string error_;
  std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace pf
