#include "platform/render/quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {

namespace {

uint8_t toByte(double unit) {
  return static_cast<uint8_t>(std::clamp(std::lround(unit * 255), 0L, 255L));
}

// Rotation and scale without skew: the matrix's columns are at right angles.
bool hasNoSkew(const Matrix& m) {
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  return std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * std::max(1.0, sx * sy);
}

void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& local, const Matrix& m,
                   SDL_Color color) {
  Point corners[4] = {m.apply(Point{local.x, local.y}), m.apply(Point{local.right(), local.y}),
                      m.apply(Point{local.x, local.bottom()}), m.apply(Point{local.right(), local.bottom()})};
  const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
    v[i].color = color;
    v[i].tex_coord = {uv[i][0], uv[i][1]};
  }
  const int indices[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

}  // namespace

SDL_Rect pixelRectOf(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.right())), y1 = static_cast<int>(std::lround(r.bottom()));
  return {x0, y0, x1 - x0, y1 - y0};
}

void drawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, int widthPx, int heightPx,
                      const Rect& local, const Matrix& m, double alpha) {
  uint8_t a = toByte(alpha);
  if (a == 0 || local.isEmpty()) return;
  SDL_SetTextureAlphaMod(texture, a);

  if (m.isAxisAligned()) {
    Rect target = m.apply(local);
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect dst = pixelRectOf(target);
    // Drawn at the size it was made: a plain copy at a whole-pixel position.
    if (std::abs(target.width - widthPx) < 1 && std::abs(target.height - heightPx) < 1) {
      dst = {static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)), widthPx,
             heightPx};
    }
    if (dst.w <= 0 || dst.h <= 0) return;
    if (flip == 0) {
      SDL_RenderCopy(renderer, texture, nullptr, &dst);
    } else {
      SDL_RenderCopyEx(renderer, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }

  if (hasNoSkew(m)) {
    // m = translate * rotate(theta) * scale(sx, sy) with sx > 0; a negative sy is a vertical mirror.
    double sx = std::hypot(m.a, m.b);
    double theta = std::atan2(m.b, m.a);
    double cs = std::cos(theta), sn = std::sin(theta);
    double sy = -m.c * sn + m.d * cs;
    Rect r = local;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (sy < 0) {
      // Mirror the rectangle about the x axis and let SDL flip the texture inside it.
      r.y = -(local.y + local.height);
      sy = -sy;
      flip = SDL_FLIP_VERTICAL;
    }
    // The rectangle's top-left corner in the target; SDL rotates the quad about that corner.
    double px = r.x * sx, py = r.y * sy;
    Point origin{m.tx + cs * px - sn * py, m.ty + sn * px + cs * py};
    SDL_FRect dst{static_cast<float>(origin.x), static_cast<float>(origin.y),
                  static_cast<float>(r.width * sx), static_cast<float>(r.height * sy)};
    SDL_FPoint pivot{0, 0};
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, theta * 180 / std::numbers::pi, &pivot, flip);
    return;
  }

  drawTriangles(renderer, texture, local, m, SDL_Color{255, 255, 255, a});
}

void fillQuad(SDL_Renderer* renderer, const Rect& local, const Matrix& m, uint32_t argb, double alpha) {
  uint8_t a = toByte(((argb >> 24) / 255.0) * alpha);
  if (a == 0 || local.isEmpty()) return;
  SDL_Color color{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                  static_cast<uint8_t>(argb), a};
  // Opaque fills replace what is under them: the renderer's plain fill, not its blend.
  SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (m.isAxisAligned()) {
    SDL_Rect dst = pixelRectOf(m.apply(local));
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &dst);
    return;
  }
  drawTriangles(renderer, nullptr, local, m, color);
}

}  // namespace pf
