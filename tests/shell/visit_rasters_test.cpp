// A dish visit owns what was drawn for it: the stage drawn after every frame as the window draws
// it (rasters made on the workers), a dish opened, pinched to its largest and back and left, the
// renderer holds just the rasters and textures the home screen held before the visit, and besides
// them at most the one frame its layer under moving parts keeps, visit after visit.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "app_support/dish_session.h"
#include "platform/render/render_environment.h"
#include "platform/render/stage_renderer.h"

using testing_app::AppSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;

namespace {

// What a renderer holds for what it draws: rasters and textures, with their bytes.
struct Held {
  int rasters = 0, fadedCopies = 0;
  size_t textures = 0, bytes = 0;
  bool hasPendingWork = false;
  bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& h) {
  return out << h.rasters << " rasters, " << h.fadedCopies << " faded copies, " << h.textures
             << " other textures, " << h.bytes << " bytes" << (h.hasPendingWork ? ", work pending" : "");
}

// The stage drawn into a software surface after every frame, as the window host draws it.
class DrawnStage {
 public:
  explicit DrawnStage(AppSession& app)
      : app_(app),
        surface_(pf::makeArgbSurface(app.stage().stageWidth(), app.stage().stageHeight())),
        sdl_(SDL_CreateSoftwareRenderer(surface_.get())),
        renderer_(sdl_.get(), app.host().render().fonts(),
                  pf::StageRendererDef{.rasterTiming = pf::RasterTiming::Background,
                                       .softwareTarget = surface_.get()}) {}

  void frame() {
    app_.frames(1);
    renderer_.draw(app_.stage());
  }
  // Frames until no raster has been asked for or come in for ten of them running (the dish's
  // sparkles go on moving, and on changing their scale).
  void rest() {
    for (int i = 0, quiet = 0; i < 1200; ++i) {
      frame();
      const auto& drawer = renderer_.drawer();
      quiet = drawer.areRastersMade() && !drawer.hasFinishedRasters() ? quiet + 1 : 0;
      if (quiet == 10) return;
      if (!renderer_.drawer().areRastersMade()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "rasters were still being made";
  }
  Held held() const {
    const auto stats = renderer_.drawer().stats();
    return {.rasters = stats.svgs.texturesHeld,
            .fadedCopies = stats.svgs.fadedTexturesHeld,
            .textures = stats.textTextures + stats.bitmapTextures + stats.glowTextures,
            .bytes = stats.bytesHeld,
            .hasPendingWork = renderer_.drawer().hasPendingWork()};
  }
  // The rest of what the renderer holds: kept turned copies and the layer under moving parts,
  // whose one frame of pixels is kept for the next screen that has one.
  size_t otherBytes() const { return renderer_.bytesHeld() - renderer_.drawer().stats().bytesHeld; }
  size_t frameBytes() const {
    return size_t(app_.stage().stageWidth()) * size_t(app_.stage().stageHeight()) * 4;
  }

 private:
  AppSession& app_;
  pf::SurfacePtr surface_;
  pf::RendererPtr sdl_;
  pf::StageRenderer renderer_;
};

TEST(VisitRasters, AnEndedVisitLeavesNoRasterTextureOrJobBehind) {
  AppSession app(headlessDevice(), freshFolder("visit-rasters"));
  testing_app::DishSession dish(app);
  DrawnStage screen(app);
  screen.rest();
  const Held home = screen.held();
  const size_t homeOtherBytes = screen.otherBytes();
  ASSERT_GT(home.rasters, 0);
  for (const char* thumb : {"burgerThumb", "cakeThumb", "burgerThumb"}) {
    SCOPED_TRACE(thumb);
    app.tap(thumb);
    for (int i = 0; i < 120 && !(app.shell().loader() && app.shell().loader()->isLoaded()); ++i)
      screen.frame();
    ASSERT_TRUE(app.shell().composer());
    screen.rest();
    // Two fingers spread to the largest zoom and back, the stage drawn after every step.
    const pf::Point centre = dish.dishPoint();
    for (double factor : {4.0, 0.25}) {
      dish.down(1, {centre.x - 100, centre.y});
      dish.down(2, {centre.x + 100, centre.y});
      for (int step = 1; step <= 20; ++step) {
        const double spread = 200 * (1 + (factor - 1) * step / 20);
        dish.move(1, {centre.x - spread / 2, centre.y});
        dish.move(2, {centre.x + spread / 2, centre.y});
        screen.frame();
      }
      dish.up(1, {centre.x - 100 * factor, centre.y});
      dish.up(2, {centre.x + 100 * factor, centre.y});
      screen.rest();
    }
    EXPECT_GT(screen.held().rasters, home.rasters) << "the dish drew nothing of its own";
    app.tap("homeButton");
    screen.rest();
    EXPECT_EQ(screen.held(), home);
    EXPECT_LE(screen.otherBytes(), homeOtherBytes + screen.frameBytes());
  }
}

}  // namespace
