#pragma once
// Fixed 750 x 1000 pictures for the encoder benchmarks: one drawn like the app's dishes (flat
// colours, gradients, anti-aliased outlines over the capture's semi-transparent 0x80FF9900 fill) and
// one covered in fine texture. Deterministic: the same pixels on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/bitmap.h"

namespace bench {

inline constexpr int kPictureWidthPx = 750;
inline constexpr int kPictureHeightPx = 1000;
inline constexpr uint32_t kCaptureFillArgb = 0x80FF9900;

struct Rgba {
  double r, g, b, a;  // 0..1, straight alpha
};

inline Rgba unpack(uint32_t argb) {
  return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
          (argb >> 24) / 255.0};
}

inline uint32_t pack(Rgba c) {
  auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

inline Rgba lerp(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight-alpha "over" of `src` with extra coverage onto the pixel.
inline void blend(pf::BitmapData& bmp, int x, int y, Rgba src, double coverage) {
  double sa = src.a * std::clamp(coverage, 0.0, 1.0);
  if (sa <= 0) return;
  Rgba dst = unpack(bmp.pixel(x, y));
  double outA = sa + dst.a * (1 - sa);
  auto channel = [&](double s, double d) { return (s * sa + d * dst.a * (1 - sa)) / outA; };
  bmp.setPixel(x, y, pack({channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), outA}));
}

// Fills an ellipse with a vertical gradient and a dark anti-aliased outline `outlinePx` wide.
inline void ellipse(pf::BitmapData& bmp, double cx, double cy, double rx, double ry, Rgba top, Rgba bottom,
                    double outlinePx, Rgba outline) {
  int x0 = std::max(0, int(cx - rx - outlinePx - 2)),
      x1 = std::min(bmp.width(), int(cx + rx + outlinePx + 2));
  int y0 = std::max(0, int(cy - ry - outlinePx - 2)),
      y1 = std::min(bmp.height(), int(cy + ry + outlinePx + 2));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // Approximate distance to the ellipse's edge in pixels.
      double d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
      double t = std::clamp((y + 0.5 - (cy - ry)) / (2 * ry), 0.0, 1.0);
      blend(bmp, x, y, lerp(top, bottom, t), 0.5 - d);
      if (outlinePx > 0) blend(bmp, x, y, outline, 0.5 - (std::abs(d) - outlinePx / 2));
    }
  }
}

inline void rect(pf::BitmapData& bmp, int x0, int y0, int x1, int y1, Rgba c) {
  for (int y = std::max(0, y0); y < std::min(bmp.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(bmp.width(), x1); ++x) blend(bmp, x, y, c, 1);
}

// A burger-like dish: plate, buns with gradients, patty, wavy lettuce, cheese, sesame seeds, with
// the capture fill showing (semi-transparent) around it and in a band across the top.
inline pf::BitmapData dishPicture() {
  pf::BitmapData bmp(kPictureWidthPx, kPictureHeightPx, kCaptureFillArgb);
  const Rgba outline{0.25, 0.13, 0.05, 1};
  ellipse(bmp, 375, 820, 340, 110, {0.95, 0.95, 0.97, 1}, {0.78, 0.8, 0.85, 1}, 5, {0.5, 0.5, 0.55, 1});
  ellipse(bmp, 375, 700, 280, 90, {0.85, 0.55, 0.25, 1}, {0.65, 0.38, 0.15, 1}, 5, outline);
  ellipse(bmp, 375, 610, 300, 70, {0.45, 0.22, 0.1, 1}, {0.3, 0.14, 0.06, 1}, 5, outline);
  for (int x = 60; x < 690; ++x) {  // wavy lettuce band
    double top = 540 + 14 * std::sin(x / 18.0);
    for (int y = int(top) - 1; y < 575; ++y) blend(bmp, x, y, {0.35, 0.75, 0.2, 1}, top + 0.5 - y + 1);
  }
  rect(bmp, 120, 480, 630, 540, {1.0, 0.82, 0.1, 1});  // cheese slice
  ellipse(bmp, 375, 380, 290, 200, {0.98, 0.7, 0.35, 1}, {0.8, 0.48, 0.18, 1}, 6, outline);
  for (int i = 0; i < 24; ++i) {  // sesame seeds
    double a = i * 2.399963, r = 40 + 7.5 * i;
    ellipse(bmp, 375 + r * std::cos(a) * 0.9, 330 + r * std::sin(a) * 0.45, 9, 5, {1, 0.96, 0.85, 1},
            {0.92, 0.86, 0.7, 1}, 1.5, outline);
  }
  ellipse(bmp, 290, 280, 70, 30, {1, 1, 1, 0.45}, {1, 1, 1, 0.0}, 0, outline);  // highlight
  return bmp;
}

// Smooth value noise in 0..1 on a lattice `cellPx` apart, from a fixed hash.
inline double valueNoise(double x, double y, double cellPx, uint32_t salt) {
  auto lattice = [salt](int ix, int iy) {
    uint32_t h = uint32_t(ix) * 374761393u + uint32_t(iy) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
  };
  double fx = x / cellPx, fy = y / cellPx;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx), ty = ty * ty * (3 - 2 * ty);
  double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
  double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

// A pizza with textured cheese and crust (noise at several scales down to single-pixel grain),
// pepperoni with outlines, on a speckled cloth over the capture fill.
inline pf::BitmapData texturedPicture() {
  pf::BitmapData bmp(kPictureWidthPx, kPictureHeightPx, kCaptureFillArgb);
  for (int y = 0; y < kPictureHeightPx; ++y) {
    for (int x = 0; x < kPictureWidthPx; ++x) {
      double dx = x + 0.5 - 375, dy = y + 0.5 - 500, d = std::sqrt(dx * dx + dy * dy);
      double texture =
          0.5 * valueNoise(x, y, 40, 1) + 0.3 * valueNoise(x, y, 9, 2) + 0.2 * valueNoise(x, y, 2, 3);
      if (d < 360) {
        double shade = 0.8 + 0.35 * texture;
        Rgba base = d < 320 ? Rgba{1.0 * shade, 0.82 * shade, 0.38 * shade, 1}
                            : Rgba{0.8 * shade, 0.5 * shade, 0.22 * shade, 1};
        blend(bmp, x, y, base, 360.5 - d);
      } else {
        blend(bmp, x, y, {0.95, 0.95, 0.95, 0.6}, texture * 0.5);
      }
    }
  }
  for (int i = 0; i < 14; ++i) {
    double a = i * 2.399963, r = 60 + 17 * i;
    ellipse(bmp, 375 + r * std::cos(a), 500 + r * std::sin(a), 34, 34, {0.8, 0.15, 0.1, 1},
            {0.6, 0.1, 0.08, 1}, 3, {0.35, 0.05, 0.03, 1});
  }
  return bmp;
}

}  // namespace bench
