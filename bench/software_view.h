#pragma once
// The app's stage drawn with SDL's software renderer into a frame of a given size, as the
// software window draws it; `view->` is the stage renderer.
#include <memory>

#include "platform/render/sdl_handles.h"
#include "platform/render/stage_renderer.h"

namespace bench {

struct SoftwareView {
  SoftwareView(pf::FontLibrary& fonts, int width, int height, pf::RasterTiming timing)
      : surface(pf::makeArgbSurface(width, height)),
        sdl(SDL_CreateSoftwareRenderer(surface.get())),
        renderer(std::make_unique<pf::StageRenderer>(
            sdl.get(), fonts,
            pf::StageRendererDef{
                .rasterTiming = timing, .isTargetKept = true, .softwareTarget = surface.get()})) {}
  ~SoftwareView() {
    renderer.reset();  // before the SDL renderer it draws with
    sdl.reset();
  }
  SoftwareView(const SoftwareView&) = delete;
  SoftwareView& operator=(const SoftwareView&) = delete;
  pf::StageRenderer* operator->() const { return renderer.get(); }

  pf::SurfacePtr surface;
  pf::RendererPtr sdl;
  std::unique_ptr<pf::StageRenderer> renderer;
};

}  // namespace bench
