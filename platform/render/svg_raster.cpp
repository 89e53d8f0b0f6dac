#include "platform/render/svg_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/render/pixel_scale.h"
#include "platform/runtime/thread_exit.h"

namespace pf {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the root <svg start tag begins, skipping the prolog, comments and a doctype.
size_t findRootTag(const std::string& svg) {
  size_t pos = 0;
  while ((pos = svg.find("<svg", pos)) != std::string::npos) {
    size_t after = pos + 4;
    // The character after the four must end the name, so a longer name such as <svgx is passed
    // over.
    if (after < svg.size() && (isSpace(svg[after]) || svg[after] == '>' || svg[after] == '/')) return pos;
    pos = after;
  }
  return std::string::npos;
}

// Attributes whose value the rasteriser sets itself.
bool isSizingAttribute(std::string_view name) {
  return name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio";
}

std::string number(double v) {
  char buf[32];
  // Six significant digits: 12345.678 is written as 12345.7.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// The rasteriser's pixels (RGBA bytes: ABGR8888 words on a little-endian processor) as ARGB8888, turned in
// place: a second full-size copy would double the memory of the largest rasters (those of a zoomed dish)
// while they are made.
SurfacePtr intoArgb(SurfacePtr loaded) {
  if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_MUSTLOCK(loaded.get()))
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr argb(SDL_CreateRGBSurfaceWithFormatFrom(loaded->pixels, loaded->w, loaded->h, 32, loaded->pitch,
                                                     SDL_PIXELFORMAT_ARGB8888));
  if (!argb) return argb;
  for (int y = 0; y < argb->h; ++y) {
    uint32_t* row = surfaceRow(argb.get(), y);
    for (int x = 0; x < argb->w; ++x) {
      uint32_t p = row[x];
      row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
  }
  // The new surface takes over the pixels and frees them as SDL allocated them.
  argb->flags = (argb->flags & ~Uint32(SDL_PREALLOC)) | (loaded->flags & SDL_SIMD_ALIGNED);
  loaded->flags |= SDL_PREALLOC;
  return argb;
}

}  // namespace

RasterPlan planRaster(const Rect& bounds, const Matrix& linear) {
  Matrix m = linearPart(linear);
  Rect box = m.apply(bounds);
  // A box twice the limit on its long side gives 2, and halving the whole matrix shrinks both
  // sides alike, which keeps the proportions.
  double over = std::max(box.width, box.height) / kMaxRasterSidePx;
  if (over > 1) {
    m = Matrix{m.a / over, m.b / over, m.c / over, m.d / over, 0, 0};
    box = m.apply(bounds);
  }
  // The small slack absorbs rounding noise: a box starting at 4.9999999995 starts at pixel 5, and
  // one ending a hair past a pixel edge gets no extra column. Without noise, a box from 10.3 to
  // 30.3 starts at 10 and is ceil(20.3) = 21 pixels wide.
  double originX = std::floor(box.x + 1e-6), originY = std::floor(box.y + 1e-6);
  RasterPlan plan;
  // The lower bound gives a flat box one pixel; the upper one catches a capped box whose
  // fractional start would add a pixel beyond the limit.
  plan.widthPx = std::clamp(static_cast<int>(std::ceil(box.right() - originX - 1e-6)), 1, kMaxRasterSidePx);
  plan.heightPx = std::clamp(static_cast<int>(std::ceil(box.bottom() - originY - 1e-6)), 1, kMaxRasterSidePx);
  plan.toRaster = Matrix{m.a, m.b, m.c, m.d, -originX, -originY};
  return plan;
}

RasterPlan planStretched(const Rect& bounds, int widthPx, int heightPx) {
  double sx = widthPx / bounds.width, sy = heightPx / bounds.height;
  return {.toRaster = Matrix{sx, 0, 0, sy, -bounds.x * sx, -bounds.y * sy},
          .widthPx = widthPx,
          .heightPx = heightPx};
}

std::optional<std::string> withRasterPlan(const std::string& svg, const RasterPlan& plan) {
  size_t tag = findRootTag(svg);
  if (tag == std::string::npos) return std::nullopt;
  std::string out = svg.substr(0, tag + 4);
  size_t i = tag + 4;
  // Copy the root's attributes except the sizing ones; values may hold '>' inside quotes.
  while (i < svg.size()) {
    size_t start = i;
    while (i < svg.size() && isSpace(svg[i])) ++i;
    if (i >= svg.size() || svg[i] == '>' || svg[i] == '/') {
      // Steps back over the white space, so that the tail copied after the new attributes still
      // includes it.
      i = start;
      break;
    }
    size_t nameStart = i;
    while (i < svg.size() && !isSpace(svg[i]) && svg[i] != '=' && svg[i] != '>' && svg[i] != '/') ++i;
    std::string_view name(svg.data() + nameStart, i - nameStart);
    while (i < svg.size() && isSpace(svg[i])) ++i;
    if (i < svg.size() && svg[i] == '=') {
      ++i;
      while (i < svg.size() && isSpace(svg[i])) ++i;
      if (i < svg.size() && (svg[i] == '"' || svg[i] == '\'')) {
        char quote = svg[i];
        size_t close = svg.find(quote, i + 1);
        if (close == std::string::npos) return std::nullopt;
        i = close + 1;
      } else {
        while (i < svg.size() && !isSpace(svg[i]) && svg[i] != '>') ++i;
      }
    }
    // The copy starts at the white space before the name, which keeps the attributes apart.
    if (!isSizingAttribute(name)) out.append(svg, start, i - start);
  }
  std::string w = std::to_string(plan.widthPx), h = std::to_string(plan.heightPx);
  // With a viewBox equal to the pixel size, one unit is one pixel, so the group's matrix alone
  // places the content.
  out += " width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" preserveAspectRatio=\"none\"";
  size_t tagEnd = svg.find('>', i);
  if (tagEnd == std::string::npos) return std::nullopt;
  out.append(svg, i, tagEnd + 1 - i);
  if (svg[tagEnd - 1] == '/') return out;  // an empty root
  const Matrix& m = plan.toRaster;
  // The last closing tag is the root's; nested svg elements close earlier.
  size_t close = svg.rfind("</svg");
  if (close == std::string::npos || close < tagEnd) return std::nullopt;
  out += "<g transform=\"matrix(" + number(m.a) + " " + number(m.b) + " " + number(m.c) + " " + number(m.d) +
         " " + number(m.tx) + " " + number(m.ty) + ")\">";
  out.append(svg, tagEnd + 1, close - tagEnd - 1);
  out += "</g>";
  out.append(svg, close, std::string::npos);
  return out;
}

SurfacePtr rasteriseSvg(const SvgDrawing& drawing, const RasterPlan& plan, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = "drawing '" + drawing.id() + "': " + why;
    return SurfacePtr();
  };
  if (drawing.bounds().isEmpty()) return fail("empty drawing area");
  if (plan.widthPx < 1 || plan.heightPx < 1 || plan.widthPx > 8192 || plan.heightPx > 8192)
    return fail("raster size out of range");
  auto prepared = withRasterPlan(drawing.svg(), plan);
  if (!prepared) return fail("no <svg> element");
  atThreadExit(SDL_TLSCleanup);  // SDL keeps its error text per thread, also on workers
  SDL_RWops* rw = SDL_RWFromConstMem(prepared->data(), static_cast<int>(prepared->size()));
  if (!rw) return fail(SDL_GetError());
  SurfacePtr loaded(IMG_LoadSVG_RW(rw));
  SDL_RWclose(rw);
  if (!loaded) return fail(std::string("cannot rasterise: ") + IMG_GetError());
  SurfacePtr argb = intoArgb(std::move(loaded));
  if (!argb) return fail(SDL_GetError());
  if (argb->w != plan.widthPx || argb->h != plan.heightPx) {
    // The rasteriser sized the picture itself (only an unusual SVG makes it): fit it.
    SurfacePtr fitted = makeArgbSurface(plan.widthPx, plan.heightPx);
    if (!fitted) return fail(SDL_GetError());
    SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(argb.get(), nullptr, fitted.get(), nullptr);
    return fitted;
  }
  return argb;
}

AlphaMask makeSvgHitMask(const SvgDrawing& drawing) {
  const Rect& b = drawing.bounds();
  AlphaMask mask;
  if (b.isEmpty()) return mask;
  // About 128 cells on the long side: a finger is far larger than a cell.
  mask.cellSize = std::max(1.0, std::max(b.width, b.height) / 128.0);
  int w = std::max(1, static_cast<int>(std::ceil(b.width / mask.cellSize)));
  int h = std::max(1, static_cast<int>(std::ceil(b.height / mask.cellSize)));
  std::string error;
  // Each pixel of the raster is exactly one cell.
  RasterPlan plan{.toRaster = Matrix{1 / mask.cellSize, 0, 0, 1 / mask.cellSize, -b.x / mask.cellSize,
                                     -b.y / mask.cellSize},
                  .widthPx = w,
                  .heightPx = h};
  SurfacePtr s = rasteriseSvg(drawing, plan, &error);
  if (!s) {
    std::fprintf(stderr, "render: hit mask of %s\n", error.c_str());
    return mask;  // empty: the shape's box counts
  }
  mask.width = w;
  mask.height = h;
  mask.alpha.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = surfaceRow(s.get(), y);
    for (int x = 0; x < w; ++x)
      mask.alpha[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  return mask;
}

}  // namespace pf
