#pragma once
// Rasterising SVG drawings with SDL_image. Safe to call from any thread.
#include <optional>
#include <string>

#include "platform/display/shape.h"
#include "platform/render/sdl_handles.h"

namespace pf {

// How a raster is made: drawing units carried to raster pixels by `toRaster`, onto
// widthPx x heightPx pixels.
struct RasterPlan {
  Matrix toRaster;
  int widthPx = 0;
  int heightPx = 0;
};

// The plan that shows a drawing of `bounds` under `linear` (scale, rotation, skew) as a plain
// copy: the raster holds the transformed drawing's bounding box, its corner on a whole pixel.
// Rasters are capped at kMaxRasterSidePx a side; a capped plan has a smaller linear part.
RasterPlan planRaster(const Rect& bounds, const Matrix& linear);

// The plan that stretches the drawing's whole area onto exactly widthPx x heightPx.
RasterPlan planStretched(const Rect& bounds, int widthPx, int heightPx);

// Straight-alpha ARGB8888 pixels of the drawing made by `plan`. nullptr, with a one-line `error`,
// when the SVG cannot be read.
SurfacePtr rasteriseSvg(const SvgDrawing& drawing, const RasterPlan& plan, std::string* error = nullptr);

// The SVG text set up for `plan`: its root sized widthPx x heightPx with a matching viewBox, its
// content wrapped in a group carrying `plan.toRaster`. nullopt when there is no <svg> element.
std::optional<std::string> withRasterPlan(const std::string& svg, const RasterPlan& plan);

// The drawing's coverage sampled at a modest resolution, for hit testing by the drawn shape.
AlphaMask makeSvgHitMask(const SvgDrawing& drawing);

}  // namespace pf
