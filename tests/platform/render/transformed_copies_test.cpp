// Turned and stretched copies drawn from kept pixels give exactly the pixels SDL's own copies give,
// and are kept only while a frame still shows them.
#include "platform/render/transformed_copies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/render/soft_compositor.h"
#include "side_by_side.h"

namespace pf::test {
namespace {

void fillTarget(SDL_Surface* target, uint32_t seed) {
  for (int y = 0; y < target->h; ++y)
    for (int x = 0; x < target->w; ++x)
      surfaceRow(target, y)[x] = uint32_t(x * 131 + y * 7919 + seed) * 40503u;
}

// Random texels, a band of them opaque, with wholly transparent row ends.
SurfacePtr makeTexels(int w, int h, std::mt19937& random) {
  SurfacePtr s = makeArgbSurface(w, h);
  for (int y = 0; y < h; ++y) {
    int left = int(random() % uint32_t(w / 2));
    for (int x = 0; x < w; ++x) {
      uint32_t texel = uint32_t(random());
      if (x < left) texel &= 0xFFFFFFu;
      if (y > h / 3 && y < h / 2) texel |= 0xFF000000u;
      surfaceRow(s.get(), y)[x] = texel;
    }
  }
  return s;
}

bool sameRows(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(surfaceRow(a, y), surfaceRow(b, y), size_t(a->w) * 4) != 0) return false;
  return true;
}

class TransformedCopiesFormats : public ::testing::TestWithParam<uint32_t> {};

TEST_P(TransformedCopiesFormats, MatchSdlsCopiesAtEveryTurnStretchAndPlace) {
  constexpr int kW = 260, kH = 220;
  std::mt19937 random(23);
  SideBySide targets(kW, kH, GetParam());
  auto& [bySdl, byCompositor, sdl, other, compositor] = targets;
  if (!compositor.isOn())
    GTEST_SKIP() << "SDL blends here by no formula the compositor has (SoftCompositor.IsOnWhereTheAppRuns)";
  int turnsHere = 0, stretchesHere = 0;
  for (int trial = 0; trial < 90; ++trial) {
    SCOPED_TRACE(trial);
    const int texW = 20 + int(random() % 70), texH = 10 + int(random() % 50);
    // Every third trial a stretch instead of a turn, some of them opaque.
    const bool isStretch = trial % 3 == 2;
    const bool isOpaque = isStretch && trial % 2 == 0;
    SurfacePtr texels = makeTexels(texW, texH, random);
    if (isOpaque)
      for (int y = 0; y < texH; ++y)
        for (int x = 0; x < texW; ++x) surfaceRow(texels.get(), y)[x] |= 0xFF000000u;
    const bool isRaster = trial % 2 == 0;
    const SDL_ScaleMode mode = trial % 4 == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    TexturePtr sdlTexture = makeTexture(sdl.get(), texels.get());
    SDL_SetTextureScaleMode(sdlTexture.get(), isRaster ? SDL_ScaleModeLinear : mode);
    TexturePtr ownTexture = makeTexture(other.get(), texels.get());
    SDL_SetTextureScaleMode(ownTexture.get(), mode);
    RasterTexture raster(other.get(), SurfacePtr(SDL_DuplicateSurface(texels.get())), false,
                         measureCoverage(texels.get()).rows);
    // Any turn, shrunk to half or grown to twice, sometimes mirrored, anywhere on or off the target,
    // at fractions of a pixel; stretches mostly inside the target.
    double theta = (random() % 3600) / 3600.0 * 2 * 3.141592653589793;
    double sx = 0.5 + (random() % 1500) / 1000.0,
           sy = (0.5 + (random() % 1500) / 1000.0) * (trial % 5 == 0 ? -1 : 1);
    double tx = (int(random() % 3600) - 600) / 10.0, ty = (int(random() % 3000) - 500) / 10.0;
    Matrix at{
        sx * std::cos(theta), sx * std::sin(theta), -sy * std::sin(theta), sy * std::cos(theta), tx, ty};
    if (isStretch) at = Matrix{sx, 0, 0, std::abs(sy), std::abs(tx) * 0.6, std::abs(ty) * 0.5};
    SDL_Rect clip{int(random() % 100), int(random() % 80), 80 + int(random() % 180),
                  60 + int(random() % 160)};
    const bool isClipped = trial % 4 == 1;
    Rect local{0, 0, double(texW), double(texH)};
    const uint64_t serial = nextTextureSerial();
    DrawOp sdlOp = makeTextureOp({.texture = sdlTexture.get(),
                                  .raster = nullptr,
                                  .serial = serial,
                                  .widthPx = texW,
                                  .heightPx = texH,
                                  .isOpaque = isOpaque},
                                 local, at, 1.0, isClipped ? &clip : nullptr);
    DrawOp ownOp = makeTextureOp({.texture = isRaster ? nullptr : ownTexture.get(),
                                  .raster = isRaster ? &raster : nullptr,
                                  .serial = serial,
                                  .widthPx = texW,
                                  .heightPx = texH,
                                  .isOpaque = isOpaque},
                                 local, at, 1.0, isClipped ? &clip : nullptr);
    if (!TransformedCopies::isTransformedCopy(ownOp)) continue;
    // SDL cuts a stretch by sampling the cut part: such a stretch, or a nearest one, stays SDL's.
    const bool isTurn = ownOp.quad.call == QuadCall::CopyRotated;
    // Three frames: the first is SDL's, the second captures, the third draws what was kept, cut.
    SDL_Rect cut{int(random() % 120), int(random() % 100), 40 + int(random() % 160),
                 40 + int(random() % 140)};
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame);
      const SDL_Rect* frameCut = frame == 2 ? &cut : nullptr;
      fillTarget(bySdl.get(), uint32_t(trial * 3 + frame));
      fillTarget(byCompositor.get(), uint32_t(trial * 3 + frame));
      drawOp(sdl.get(), sdlOp, frameCut);
      SDL_RenderFlush(sdl.get());
      compositor.beginFrame({ownOp});
      bool isHere = compositor.draw(ownOp, frameCut);
      if (isTurn) {
        EXPECT_EQ(isHere, frame > 0);
      } else if (frame == 0) {
        EXPECT_FALSE(isHere);
      }
      (isTurn ? turnsHere : stretchesHere) += isHere;
      if (!isHere) drawOp(other.get(), ownOp, frameCut);
      SDL_RenderFlush(other.get());
      ASSERT_TRUE(sameRows(bySdl.get(), byCompositor.get()));
    }
  }
  EXPECT_GT(turnsHere, 40);
  EXPECT_GT(stretchesHere, 10);
}

INSTANTIATE_TEST_SUITE_P(Targets, TransformedCopiesFormats,
                         ::testing::Values(uint32_t(SDL_PIXELFORMAT_ARGB8888),
                                           uint32_t(SDL_PIXELFORMAT_RGB888)));

struct TurnedFixture {
  SurfacePtr target = makeArgbSurface(120, 120);
  SurfacePtr texels = makeArgbSurface(40, 20);
  TexelView view{};
  TransformedCopies copies{size_t(1) << 20};
  RowBlend blend = rowBlend(BlendFormula::ShiftEachTerm, BlendKernel::Plain);
  TurnedFixture() {
    SDL_FillRect(texels.get(), nullptr, 0xFF336699);
    view = {.pixels = texels->pixels, .pitch = texels->pitch, .width = 40, .height = 20};
  }
  DrawOp turned(double degrees, uint64_t serial = 7) const {
    double t = degrees * 3.141592653589793 / 180;
    Matrix at{std::cos(t), std::sin(t), -std::sin(t), std::cos(t), 50, 40};
    return makeTextureOp({.texture = reinterpret_cast<SDL_Texture*>(1),
                          .raster = nullptr,
                          .serial = serial,
                          .widthPx = 40,
                          .heightPx = 20,
                          .isOpaque = false},
                         Rect{0, 0, 40, 20}, at, 1.0, nullptr);
  }
  bool frame(const DrawOp& op) {
    copies.beginFrame({op});
    return copies.draw(op, view, SDL_ScaleModeLinear, SDL_Rect{0, 0, 120, 120}, target.get(), blend);
  }
};

TEST(TransformedCopies, AreKeptOnlyWhileAFrameShowsThemAndWithinTheirBudget) {
  TurnedFixture f;
  // A turn that changes every frame is never captured.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.frame(f.turned(10 + i)));
  EXPECT_EQ(f.copies.copiesHeld(), 0u);
  // A still one is, from its second frame on, and dropped with the first frame that does not list it.
  EXPECT_FALSE(f.frame(f.turned(30)));
  EXPECT_TRUE(f.frame(f.turned(30)));
  EXPECT_TRUE(f.frame(f.turned(30)));
  EXPECT_EQ(f.copies.copiesHeld(), 1u);
  EXPECT_GT(f.copies.bytesHeld(), 0u);
  f.copies.beginFrame({f.turned(30, 8)});
  EXPECT_EQ(f.copies.copiesHeld(), 0u);
  EXPECT_EQ(f.copies.bytesHeld(), 0u);
  // New pixels (a new serial) are captured afresh; a copy that would pass the budget is left to SDL.
  TransformedCopies tight(1000);
  tight.beginFrame({f.turned(30)});
  tight.beginFrame({f.turned(30)});
  EXPECT_FALSE(tight.draw(f.turned(30), f.view, SDL_ScaleModeLinear, SDL_Rect{0, 0, 120, 120}, f.target.get(),
                          f.blend));
  // Faded turns and plain copies are not this part's.
  EXPECT_FALSE(TransformedCopies::isTransformedCopy(
      makeTextureOp({.texture = reinterpret_cast<SDL_Texture*>(1),
                     .raster = nullptr,
                     .serial = 7,
                     .widthPx = 40,
                     .heightPx = 20,
                     .isOpaque = false},
                    Rect{0, 0, 40, 20}, Matrix{0.8, 0.6, -0.6, 0.8, 5, 5}, 0.5, nullptr)));
  EXPECT_FALSE(
      TransformedCopies::isTransformedCopy(makeTextureOp({.texture = reinterpret_cast<SDL_Texture*>(1),
                                                          .raster = nullptr,
                                                          .serial = 7,
                                                          .widthPx = 40,
                                                          .heightPx = 20,
                                                          .isOpaque = false},
                                                         Rect{0, 0, 40, 20}, Matrix{}, 1.0, nullptr)));
}

}  // namespace
}  // namespace pf::test
