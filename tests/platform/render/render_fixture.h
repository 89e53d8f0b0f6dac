#pragma once
// A software renderer on a surface, with its render environment, for drawing tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/render_environment.h"
#include "platform/render/stage_renderer.h"
#include "support/temp_folder.h"

namespace pf::test {

// Installed files with the build's embedded fonts, or with those of the Debian package they are
// copied from when the build has not copied them yet.
inline Assets embeddedFontAssets() {
  const std::filesystem::path built = COOKING_ASSETS_DIR;
  if (std::filesystem::exists(built / "fonts" / "Body.ttf")) return assetFolder(built);
  static const std::filesystem::path dir = test_support::freshTempFolder("fonts");
  const std::filesystem::path quicksand = "/usr/share/fonts/truetype/quicksand";
  std::error_code ec;
  std::filesystem::create_directories(dir / "fonts", ec);
  for (auto [name, file] :
       {std::pair{"Body.ttf", "Quicksand-Regular.ttf"}, {"MyFont3.ttf", "Quicksand-Bold.ttf"}}) {
    if (!std::filesystem::exists(dir / "fonts" / name))
      std::filesystem::copy_file(quicksand / file, dir / "fonts" / name, ec);
  }
  return assetFolder(dir);
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = std::make_unique<RenderEnvironment>(RenderEnvironmentDef{embeddedFontAssets()});
    ASSERT_TRUE(env_->isReady()) << env_->error();
  }
  void TearDown() override {
    renderer_.reset();
    sdlRenderer_.reset();
    surface_.reset();
    env_.reset();
  }

  // A stage of the given size drawn by a software renderer; rasters are made at once.
  Stage& makeStage(int width, int height, uint32_t background = 0x000000) {
    stage_ = std::make_shared<Stage>(width, height, env_.get());
    stage_->backgroundColor = background;
    surface_ = makeArgbSurface(width, height);
    sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    renderer_ = std::make_unique<StageRenderer>(
        sdlRenderer_.get(), env_->fonts(),
        StageRendererDef{
            .rasterTiming = RasterTiming::Immediate, .isTargetKept = true, .softwareTarget = surface_.get()});
    return *stage_;
  }
  BitmapData drawStage() {
    renderer_->draw(*stage_);
    return renderer_->readPixels(*stage_);
  }
  BitmapData drawStageExact() {
    renderer_->drawExact(*stage_);
    return renderer_->readPixels(*stage_);
  }

  FontLibrary& fonts() { return env_->fonts(); }
  // BitmapData::draw for a source on no stage: the environment draws it.
  void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& extra = {}) {
    env_->drawIntoBitmap(target, source, extra);
  }

  std::unique_ptr<RenderEnvironment> env_;
  Ref<Stage> stage_;
  SurfacePtr surface_;
  RendererPtr sdlRenderer_;
  std::unique_ptr<StageRenderer> renderer_;
};

inline Ref<Shape> makeRectShape(Rect r, uint32_t argb) {
  auto s = std::make_shared<Shape>();
  s->addRect({r, argb});
  return s;
}

inline std::shared_ptr<const SvgDrawing> makeSvg(const std::string& id, Rect viewBox,
                                                 const std::string& body) {
  char box[96];
  std::snprintf(box, sizeof box, "%g %g %g %g", viewBox.x, viewBox.y, viewBox.width, viewBox.height);
  return std::make_shared<SvgDrawing>(
      id, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") + box + "\">" + body + "</svg>",
      viewBox);
}

inline uint8_t channel(uint32_t argb, int shift) {
  return static_cast<uint8_t>(argb >> shift);
}
inline uint8_t red(uint32_t argb) {
  return channel(argb, 16);
}
inline uint8_t green(uint32_t argb) {
  return channel(argb, 8);
}
inline uint8_t blue(uint32_t argb) {
  return channel(argb, 0);
}
inline uint8_t alphaOf(uint32_t argb) {
  return channel(argb, 24);
}

// Pixels whose alpha (or, on an opaque picture, any colour over black) shows ink.
inline int inkPixels(const BitmapData& b) {
  int n = 0;
  for (uint32_t p : b.pixels()) n += (p >> 24) > 0 ? 1 : 0;
  return n;
}

}  // namespace pf::test
