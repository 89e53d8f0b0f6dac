/*
 * Plans how SDL should draw a rectangle carried by an affine matrix, and later issues the call
 * that the plan names. Planning takes no renderer and tries the simplest form first: whole-pixel
 * copies or fills for axis-aligned matrices, a rotated copy for textures without skew, and two
 * triangles for the rest. A rectangle that is empty, or that rounds to no pixels, leaves the plan
 * at QuadCall::None, for which the draw functions draw nothing.
 */
#include "platform/render/quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {

namespace {

// Rotation and scale without skew: the matrix's columns are at right angles.
bool hasNoSkew(const Matrix& m) {
  // The columns' dot product is zero at right angles. Its rounding error grows with their lengths,
  // so the tolerance does too: scales of 100 and 50 allow 5e-6.
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  return std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * std::max(1.0, sx * sy);
}

// The pixels around a set of corners, with a margin for the renderer's own rounding.
SDL_Rect boundsAround(const Point* corners, int count, int marginPx) {
  // Starts from the first corner, so `count` must be at least 1.
  double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
    y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
  }
  // Rounds outwards before adding the margin: x from 10.2 to 14.7 with a margin of 1 gives 9 to
  // 16, a width of 7.
  int left = int(std::floor(x0)) - marginPx, top = int(std::floor(y0)) - marginPx;
  int right = int(std::ceil(x1)) + marginPx, bottom = int(std::ceil(y1)) + marginPx;
  return {left, top, right - left, bottom - top};
}

void planTriangles(QuadPlan& plan, const Rect& local, const Matrix& m) {
  // The corner order (top-left, top-right, bottom-left, bottom-right) must match the texture
  // coordinates and indices in drawTriangles.
  Point corners[4] = {m.apply(Point{local.x, local.y}), m.apply(Point{local.right(), local.y}),
                      m.apply(Point{local.x, local.bottom()}), m.apply(Point{local.right(), local.bottom()})};
  for (int i = 0; i < 4; ++i)
    plan.corners[i] = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
  plan.call = QuadCall::Triangles;
  plan.bounds = boundsAround(corners, 4, 1);
}

// With a null texture, as drawFill passes, the vertex colour alone fills the shape; with a texture
// it multiplies the texels.
void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const QuadPlan& plan, SDL_Color color) {
  const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = plan.corners[i];
    v[i].color = color;
    v[i].tex_coord = {uv[i][0], uv[i][1]};
  }
  // The two triangles share the edge from top-right to bottom-left, so together they cover the
  // quad once.
  const int indices[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

}  // namespace

// Rounds the edges and not the size, so rectangles that share an edge meet without a gap: 0.4 to
// 1.6 gives pixels 0 to 2, and a neighbour starting at 1.6 starts at 2.
SDL_Rect pixelRectOf(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.right())), y1 = static_cast<int>(std::lround(r.bottom()));
  return {x0, y0, x1 - x0, y1 - y0};
}

QuadPlan planTexturedQuad(int widthPx, int heightPx, const Rect& local, const Matrix& m) {
  QuadPlan plan;
  if (local.isEmpty()) return plan;

  if (m.isAxisAligned()) {
    Rect target = m.apply(local);
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect dst = pixelRectOf(target);
    // Drawn at the size it was made: a plain copy at a whole-pixel position.
    bool isSameSize = std::abs(target.width - widthPx) < 1 && std::abs(target.height - heightPx) < 1;
    if (isSameSize) {
      // The size comes from the texture, not from rounded edges. A width of 10.3 rasterised to 11
      // pixels and placed at 0.6 would round to 1 and 11, squeezing 11 texels into 10 pixels.
      dst = {static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)), widthPx,
             heightPx};
    }
    if (dst.w <= 0 || dst.h <= 0) return plan;
    plan.dst = dst;
    plan.bounds = dst;
    plan.flip = static_cast<SDL_RendererFlip>(flip);
    plan.call = flip == 0 ? QuadCall::Copy : QuadCall::CopyFlipped;
    plan.isPlain = flip == 0 && isSameSize;
    return plan;
  }

  if (hasNoSkew(m)) {
    // m = translate * rotate(theta) * scale(sx, sy) with sx > 0; a negative sy is a vertical mirror.
    double sx = std::hypot(m.a, m.b);
    double theta = std::atan2(m.b, m.a);
    double cs = std::cos(theta), sn = std::sin(theta);
    // Turns the second column back by theta to get its signed length. For a=0, b=1, c=1, d=0 theta
    // is 90 degrees and sy is -1, a mirror.
    double sy = -m.c * sn + m.d * cs;
    Rect r = local;
    if (sy < 0) {
      // Mirror the rectangle about the x axis and let SDL flip the texture inside it.
      r.y = -(local.y + local.height);
      // The two negations cancel: local y 2 to 5 with sy -1 lands on -5 to -2, and so does the
      // mirrored rectangle with sy 1. Only the texture's direction is left for the flip to
      // correct.
      sy = -sy;
      plan.flip = SDL_FLIP_VERTICAL;
    }
    // The rectangle's top-left corner in the target; SDL rotates the quad about that corner.
    double px = r.x * sx, py = r.y * sy;
    Point origin{m.tx + cs * px - sn * py, m.ty + sn * px + cs * py};
    plan.rotatedDst = {static_cast<float>(origin.x), static_cast<float>(origin.y),
                       static_cast<float>(r.width * sx), static_cast<float>(r.height * sy)};
    plan.angleDeg = theta * 180 / std::numbers::pi;
    plan.call = QuadCall::CopyRotated;
    Point corners[4] = {m.apply(Point{local.x, local.y}), m.apply(Point{local.right(), local.y}),
                        m.apply(Point{local.x, local.bottom()}),
                        m.apply(Point{local.right(), local.bottom()})};
    // SDL turns the whole texture into a new surface and places it with its own rounding.
    plan.bounds = boundsAround(corners, 4, 2);
    return plan;
  }

  planTriangles(plan, local, m);
  return plan;
}

// SDL's rectangle fill cannot be turned, so rotations go to triangles along with skews.
QuadPlan planFill(const Rect& local, const Matrix& m) {
  QuadPlan plan;
  if (local.isEmpty()) return plan;
  if (m.isAxisAligned()) {
    SDL_Rect dst = pixelRectOf(m.apply(local));
    if (dst.w <= 0 || dst.h <= 0) return plan;
    plan.call = QuadCall::Fill;
    plan.dst = dst;
    plan.bounds = dst;
    plan.isPlain = true;
    return plan;
  }
  planTriangles(plan, local, m);
  return plan;
}

void drawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const QuadPlan& plan, uint8_t alpha) {
  if (alpha == 0) return;
  SDL_SetTextureAlphaMod(texture, alpha);
  switch (plan.call) {
    case QuadCall::Copy:
      SDL_RenderCopy(renderer, texture, nullptr, &plan.dst);
      break;
    case QuadCall::CopyFlipped:
      SDL_RenderCopyEx(renderer, texture, nullptr, &plan.dst, 0, nullptr, plan.flip);
      break;
    case QuadCall::CopyRotated: {
      // The pivot is relative to the destination rectangle. A null one would mean its centre, but
      // planTexturedQuad worked out the position for a turn about the corner.
      SDL_FPoint pivot{0, 0};
      SDL_RenderCopyExF(renderer, texture, nullptr, &plan.rotatedDst, plan.angleDeg, &pivot, plan.flip);
      break;
    }
    case QuadCall::Triangles:
      // SDL_RenderGeometry ignores the texture's alpha modulation set above, so the alpha travels
      // in the vertices.
      drawTriangles(renderer, texture, plan, SDL_Color{255, 255, 255, alpha});
      break;
    case QuadCall::Fill:
    case QuadCall::None:
      break;
  }
}

void drawFill(SDL_Renderer* renderer, const QuadPlan& plan, uint32_t argb) {
  uint8_t a = static_cast<uint8_t>(argb >> 24);
  if (a == 0) return;
  SDL_Color color{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                  static_cast<uint8_t>(argb), a};
  // Set before either call because untextured triangles take the renderer's blend mode too.
  SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (plan.call == QuadCall::Fill) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &plan.dst);
  } else if (plan.call == QuadCall::Triangles) {
    drawTriangles(renderer, nullptr, plan, color);
  }
}

}  // namespace pf
