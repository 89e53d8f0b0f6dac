#include "platform/render/soft_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "platform/render/sdl_handles.h"

namespace pf {

namespace {

SDL_Rect surfaceRect(const SDL_Surface* s) {
  return {0, 0, s->w, s->h};
}

}  // namespace

namespace {

// Draws a probe through SDL's software renderer onto a surface of `targetFormat` and blends the same
// pixels here by each formula, with the fastest kernel: the one whose result equals SDL's is the
// formula this machine's SDL blends with.
std::optional<BlendFormula> probeSdlBlend(uint32_t targetFormat) {
  constexpr int kW = 256, kH = 24;
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH * 2, 32, targetFormat));
  SurfacePtr source = makeArgbSurface(kW, kH);
  if (!target || !source) return std::nullopt;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      uint32_t c = uint32_t(x * 37 + y * 101) * 2654435761u;
      surfaceRow(source.get(), y)[x] = (uint32_t(x) << 24) | (c >> 8);
    }
  }
  for (int y = 0; y < kH * 2; ++y)
    for (int x = 0; x < kW; ++x) surfaceRow(target.get(), y)[x] = uint32_t(x * 131 + y * 7919) * 40503u;
  std::vector<uint32_t> before(size_t(kW) * kH * 2);
  for (int y = 0; y < kH * 2; ++y) std::memcpy(&before[size_t(y) * kW], surfaceRow(target.get(), y), kW * 4);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  if (!renderer) return std::nullopt;
  TexturePtr texture = makeTexture(renderer.get(), source.get());
  if (!texture) return std::nullopt;
  SDL_Rect blended{0, 0, kW, kH}, copied{0, kH, kW, kH};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &blended);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &copied);
  SDL_RenderFlush(renderer.get());
  // The texture's pixels must be readable through a lock for steps to be drawn from them here.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
  bool isReadable = pitch == source->pitch && std::memcmp(pixels, source->pixels, size_t(pitch) * kH) == 0;
  SDL_UnlockTexture(texture.get());
  if (!isReadable) return std::nullopt;
  bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(targetFormat);
  for (BlendFormula formula : kBlendFormulas) {
    std::vector<uint32_t> expected = before;
    for (int y = 0; y < kH; ++y) {
      fastestRowBlend(formula)(surfaceRow(source.get(), y), &expected[size_t(y) * kW], kW);
      copyRowLikeSdl(surfaceRow(source.get(), y), &expected[size_t(kH + y) * kW], kW, hasAlpha);
    }
    bool isSame = true;
    for (int y = 0; y < kH * 2 && isSame; ++y)
      isSame = std::memcmp(&expected[size_t(y) * kW], surfaceRow(target.get(), y), kW * 4) == 0;
    if (isSame) return formula;
  }
  return std::nullopt;
}

}  // namespace

std::optional<BlendFormula> sdlBlendFormula(uint32_t targetFormat) {
  static std::map<uint32_t, std::optional<BlendFormula>> known;
  auto it = known.find(targetFormat);
  if (it == known.end()) it = known.emplace(targetFormat, probeSdlBlend(targetFormat)).first;
  return it->second;
}

namespace {

// The texels of a step: a raster's pixels as they are, or a streaming texture's through a lock.
struct LockedTexture {
  // Leaves `pixels` null when the texels cannot be read, which callers must test. For a raster
  // `texture` stays null as well, so the destructor has nothing to unlock.
  explicit LockedTexture(const DrawOp& op) {
    if (op.raster) {
      SDL_Surface* s = op.raster->pixels();
      if (s) pixels = s->pixels, pitch = s->pitch, width = s->w, height = s->h;
      return;
    }
    texture = op.texture;
    SDL_Texture* t = op.texture;
    uint32_t format = 0;
    int access = 0;
    if (SDL_QueryTexture(t, &format, &access, &width, &height) != 0) return;
    // Only streaming textures can be locked, and the row loops read texels as ARGB8888.
    if (format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) return;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) pixels = nullptr;
  }
  ~LockedTexture() {
    if (pixels && texture) SDL_UnlockTexture(texture);
  }
  const uint32_t* row(int y) const {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + ptrdiff_t(y) * pitch);
  }
  SDL_Texture* texture = nullptr;
  void* pixels = nullptr;
  int pitch = 0, width = 0, height = 0;
};

// The texel under the centre of each of `count` pixels from `first` on, for a stretch of
// `sourceSize` texels onto `destSize` pixels, found as SDL's nearest stretch finds it (in 16.16
// fixed point, so that a centre falling on a texel's edge takes the same side).
void sampleAxis(int sourceSize, int destSize, int first, int count, std::vector<int>& index) {
  index.resize(size_t(count));
  const int64_t step = (int64_t(sourceSize) << 16) / destSize;
  for (int i = 0; i < count; ++i)
    index[size_t(i)] = std::clamp(int((step / 2 + (first + i) * step) >> 16), 0, sourceSize - 1);
}

}  // namespace

SoftCompositor::SoftCompositor(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target) {
  if (!renderer || !target || SDL_MUSTLOCK(target) || target->format->BytesPerPixel != 4) return;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return;
  uint32_t format = target->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return;
  std::optional<BlendFormula> formula = sdlBlendFormula(format);
  if (formula) blend_ = fastestRowBlend(*formula);
  isOn_ = formula.has_value();
}

bool SoftCompositor::draw(const DrawOp& op, const SDL_Rect* cut) {
  if (isOn_ && TransformedCopies::isTransformedCopy(op)) return drawTransformed(op, cut);
  if (!isOn_ || (!op.texture && !op.raster) || op.alpha != 255 || op.quad.call != QuadCall::Copy)
    return false;
  bool isStretched = !op.quad.isPlain;
  if (isStretched && !op.isStandIn) return false;
  SDL_Rect area = intersectRects(op.bounds, surfaceRect(target_));
  if (op.hasClip) area = intersectRects(area, op.clip);
  if (cut) area = intersectRects(area, *cut);
  if (SDL_GetRenderTarget(renderer_)) return false;
  LockedTexture source(op);
  if (!source.pixels) return false;
  if (!isStretched && (source.width != op.quad.dst.w || source.height != op.quad.dst.h)) return false;
  if (hasSdlDrawn_) {
    SDL_RenderFlush(renderer_);
    hasSdlDrawn_ = false;
  }
  area = intersectRects(area, op.quad.dst);
  if (isEmptyRect(area)) return true;
  bool hasAlpha = target_->format->Amask != 0;
  int fromX = area.x - op.quad.dst.x, fromY = area.y - op.quad.dst.y;
  // A blend of a wholly transparent texel leaves the target as it is: each row's transparent ends
  // are left out.
  const RowSpan* spans = nullptr;
  if (!op.isOpaque && op.raster && op.raster->rowSpans().size() == size_t(source.height))
    spans = op.raster->rowSpans().data();
  if (!isStretched) {
    for (int y = 0; y < area.h; ++y) {
      int begin = fromX, end = fromX + area.w;
      if (spans) {
        begin = std::max(begin, spans[fromY + y].begin);
        end = std::min(end, spans[fromY + y].end);
        if (begin >= end) continue;
      }
      const uint32_t* src = source.row(fromY + y) + begin;
      uint32_t* dst = surfaceRow(target_, area.y + y) + area.x + (begin - fromX);
      if (op.isOpaque) {
        copyRowLikeSdl(src, dst, end - begin, hasAlpha);
      } else {
        blend_(src, dst, end - begin);
      }
    }
    return true;
  }
  // Nearest texels: a stand-in shows for a few frames of a gesture, where speed matters more.
  sampleAxis(source.width, op.quad.dst.w, fromX, area.w, columns_);
  sampleAxis(source.height, op.quad.dst.h, fromY, area.h, rows_);
  row_.resize(size_t(area.w));
  const int* columns = columns_.data();
  uint32_t* samples = row_.data();
  const int width = area.w;
  int sampledRow = -1;
  int first = 0, last = width;  // the pixels of the sampled row whose texels show
  for (int y = 0; y < area.h; ++y) {
    uint32_t* dst = surfaceRow(target_, area.y + y) + area.x;
    const int sourceRow = rows_[size_t(y)];
    const uint32_t* texels = source.row(sourceRow);
    // A magnified row samples the texel row of the one before: its samples are copied again.
    if (sourceRow != sampledRow) {
      sampledRow = sourceRow;
      if (spans) {
        // Columns only grow along the row: the pixels sampling inside the span are one run.
        first = int(std::lower_bound(columns, columns + width, spans[sourceRow].begin) - columns);
        last = int(std::lower_bound(columns + first, columns + width, spans[sourceRow].end) - columns);
      }
      for (int x = first; x < last; ++x) samples[x] = texels[columns[x]];
    }
    if (first >= last) continue;
    if (op.isOpaque) {
      copyRowLikeSdl(samples + first, dst + first, last - first, hasAlpha);
    } else {
      blend_(samples + first, dst + first, last - first);
    }
  }
  return true;
}

bool SoftCompositor::drawTransformed(const DrawOp& op, const SDL_Rect* cut) {
  if (SDL_GetRenderTarget(renderer_)) return false;
  // SDL cuts these only at the clip and the target's edges.
  SDL_Rect area = surfaceRect(target_);
  if (op.hasClip) area = intersectRects(area, op.clip);
  if (cut) area = intersectRects(area, *cut);
  // A raster's texture is made linear (sdl_handles.h); other textures say how they sample.
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  if (!op.raster && SDL_GetTextureScaleMode(op.texture, &scaleMode) != 0) return false;
  LockedTexture source(op);
  if (!source.pixels) return false;
  if (hasSdlDrawn_) {
    SDL_RenderFlush(renderer_);
    hasSdlDrawn_ = false;
  }
  TexelView texels{
      .pixels = source.pixels, .pitch = source.pitch, .width = source.width, .height = source.height};
  return transformed_.draw(op, texels, scaleMode, area, target_, blend_);
}

}  // namespace pf
