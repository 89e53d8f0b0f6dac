#include "platform/render/capture.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/occlusion.h"
#include "platform/render/tree_drawer.h"

namespace pf {

void compositePremultipliedOver(const uint32_t* layer, BitmapData& target) {
  auto& pixels = target.pixels();
  for (size_t i = 0; i < pixels.size(); ++i) {
    uint32_t l = layer[i];
    uint32_t la = l >> 24;
    if (la == 0) continue;
    if (la == 255) {
      pixels[i] = l;
      continue;
    }
    uint32_t b = pixels[i];
    double layerAlpha = la / 255.0;
    double baseAlpha = (b >> 24) / 255.0;
    double baseWeight = baseAlpha * (1 - layerAlpha);
    double outAlpha = layerAlpha + baseWeight;
    uint32_t out = static_cast<uint32_t>(outAlpha * 255 + 0.5) << 24;
    for (int shift : {16, 8, 0}) {
      double lc = std::min((l >> shift) & 0xFF, la);
      double bc = (b >> shift) & 0xFF;
      double c = (lc + bc * baseWeight) / outAlpha;
      out |= static_cast<uint32_t>(std::clamp(c + 0.5, 0.0, 255.0)) << shift;
    }
    pixels[i] = out;
  }
}

void drawIntoBitmap(BitmapData& target, const DisplayObject& source, const Matrix& extra,
                    FontLibrary& fonts) {
  if (target.width() == 0 || target.height() == 0) return;
  // Blending onto transparent black leaves premultiplied colour, which composites exactly.
  SurfacePtr layer = makeArgbSurface(target.width(), target.height());
  if (!layer) {
    std::fprintf(stderr, "render: capture: %s\n", SDL_GetError());
    return;
  }
  RendererPtr renderer(SDL_CreateSoftwareRenderer(layer.get()));
  if (!renderer) {
    std::fprintf(stderr, "render: capture: %s\n", SDL_GetError());
    return;
  }
  {
    TreeDrawer drawer(renderer.get(), fonts, TreeDrawerDef{RasterTiming::Immediate});
    drawer.beginPass(Rect{0, 0, double(target.width()), double(target.height())}, PassKind::Exact);
    drawer.drawContent(source, extra, 1.0);
    drawer.endPass();
    std::vector<DrawOp> ops = drawer.takeOps();
    dropHiddenOps(ops);
    drawOps(renderer.get(), ops);
    SDL_RenderFlush(renderer.get());
  }
  std::vector<uint32_t> packed(static_cast<size_t>(target.width()) * target.height());
  for (int y = 0; y < target.height(); ++y)
    std::copy_n(surfaceRow(layer.get(), y), target.width(),
                packed.data() + static_cast<size_t>(y) * target.width());
  compositePremultipliedOver(packed.data(), target);
}

}  // namespace pf
