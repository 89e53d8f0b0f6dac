// Steps drawn straight on a software target give exactly SDL's pixels; stand-ins stay inside the
// area they may touch.
#include "platform/render/soft_compositor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>

#include "platform/render/pixel_coverage.h"
#include "platform/render/sdl_handles.h"
#include "side_by_side.h"

namespace pf::test {
namespace {

// Gives the whole 32-bit word, top byte included, so comparisons through it are exact in all four
// bytes. Neither x nor y is checked here; callers keep both inside the surface.
uint32_t pixelAt(SDL_Surface* s, int x, int y) {
  return surfaceRow(s, y)[x];
}

// Random texels whose rows have wholly transparent ends of random lengths (some rows wholly
// transparent) and a transparent hole, the transparent texels keeping a colour.
SurfacePtr makeMarginedPixels(int w, int h, std::mt19937& random) {
  // w must be above 0, as it is the divisor for the random margins.
  SurfacePtr s = makeArgbSurface(w, h);
  for (int y = 0; y < h; ++y) {
    // Each margin is 0 to w - 1 and the two may overlap, which is how wholly transparent rows
    // arise: at w = 90, left = 60 and right = 50 clear x < 60 and x >= 40, so the entire row.
    int left = int(random() % uint32_t(w)), right = int(random() % uint32_t(w));
    for (int x = 0; x < w; ++x) {
      // The hole lies strictly between a third and half of the width: for w = 90 it is x 31 to 44,
      // for w = 60 it is x 21 to 29.
      bool isClear = x < left || x >= w - right || (x > w / 3 && x < w / 2);
      uint32_t texel = uint32_t(random());
      // Masking leaves alpha 0 with a random colour, so a blend that let the colour of a clear
      // texel through would show. Setting the lowest alpha bit keeps the other texels at alpha 1
      // or more, so none of them turns transparent by chance.
      surfaceRow(s.get(), y)[x] = isClear ? texel & 0xFFFFFFu : texel | 0x01000000u;
    }
  }
  return s;
}

// Every pair of source and target channel values at every alpha: 256 alphas x 256 source values in
// rows, 256 target values in columns.
struct EveryBlend {
  // The row number holds both values, alpha in its high byte and source in its low one: row 0x80FF
  // has a = 128 and s = 255, giving the texel 0x80FFF900, since 255 * 7 & 255 = 249.
  static constexpr int kW = 256, kH = 256 * 256;
  SurfacePtr source = makeArgbSurface(kW, kH);
  EveryBlend() {
    for (int y = 0; y < kH; ++y) {
      // Green runs through s * 7, and 7 is odd, so over the 256 values of s it still takes every
      // value once, in another order than red. Blue runs backwards. Channels mixed up by a kernel
      // therefore do not go unnoticed.
      uint32_t a = uint32_t(y) >> 8, s = uint32_t(y) & 255;
      for (int x = 0; x < kW; ++x)
        surfaceRow(source.get(), y)[x] = (a << 24) | (s << 16) | ((s * 7 & 255) << 8) | (255 - s);
    }
  }
  // Every row gets the same words; x = 100 gives 0x2C64F49B. The target may be at most 256 wide:
  // from x = 256 on, red would spill into the top byte and 255 - x would go negative. All 32 bits
  // are written whatever the format, so two targets filled here start out equal to memcmp.
  static void fillTarget(SDL_Surface* target) {
    for (int y = 0; y < target->h; ++y)
      for (int x = 0; x < target->w; ++x)
        surfaceRow(target, y)[x] = (uint32_t(x * 3 & 255) << 24) | (uint32_t(x) << 16) |
                                   (uint32_t(x * 5 & 255) << 8) | uint32_t(255 - x);
  }
};

// The parameter is the target's SDL pixel format, and every TEST_P of this suite runs once for
// each format listed at the instantiation.
class SoftCompositorFormats : public ::testing::TestWithParam<uint32_t> {};

// SDL's own blend of every value here is reproduced by every kernel this processor runs, with the
// formula the probe found for SDL; and the compositor draws with it.
TEST_P(SoftCompositorFormats, BlendsEveryValueAsSdlsRendererDoes) {
  EveryBlend every;
  SurfacePtr bySdl(SDL_CreateRGBSurfaceWithFormat(0, EveryBlend::kW, EveryBlend::kH, 32, GetParam()));
  SurfacePtr byCompositor(SDL_CreateRGBSurfaceWithFormat(0, EveryBlend::kW, EveryBlend::kH, 32, GetParam()));
  EveryBlend::fillTarget(bySdl.get());
  RendererPtr sdl(SDL_CreateSoftwareRenderer(bySdl.get()));
  TexturePtr texture = makeTexture(sdl.get(), every.source.get());
  // Null rectangles copy the whole texture over the whole target; both are the same size, so each
  // texel meets exactly one target pixel and nothing is scaled.
  SDL_RenderCopy(sdl.get(), texture.get(), nullptr, nullptr);
  // SDL may keep render commands queued; the flush makes sure the pixels are in the surface before
  // they are compared.
  SDL_RenderFlush(sdl.get());
  // Captures by reference, so each call compares the compositor's surface as it is at that moment.
  // Differing rows are counted rather than asserted one by one, so that a wrong kernel gives one
  // number and not thousands of messages.
  auto differingRows = [&] {
    int differing = 0;
    for (int y = 0; y < EveryBlend::kH; ++y)
      differing +=
          std::memcmp(surfaceRow(bySdl.get(), y), surfaceRow(byCompositor.get(), y), EveryBlend::kW * 4) != 0;
    return differing;
  };

  // Asks for the formula of this target format; it is empty when none of the known ones fits, so
  // it must be checked before it is dereferenced below.
  std::optional<BlendFormula> formula = sdlBlendFormula(GetParam());
  RendererPtr other(SDL_CreateSoftwareRenderer(byCompositor.get()));
  SoftCompositor compositor(other.get(), byCompositor.get());
  // Comes before the skip, so that even where no formula fits, the compositor is still checked to
  // be off.
  ASSERT_EQ(compositor.isOn(), formula.has_value());
  if (!formula)
    GTEST_SKIP() << "SDL blends here by no formula the compositor has (SoftCompositor.IsOnWhereTheAppRuns)";
  for (BlendKernel kernel : availableBlendKernels()) {
    SCOPED_TRACE(blendKernelName(kernel));
    // Kernels blend in place, so the target has to be filled anew for each; otherwise the second
    // would blend over the first one's result.
    EveryBlend::fillTarget(byCompositor.get());
    RowBlend blend = rowBlend(*formula, kernel);
    for (int y = 0; y < EveryBlend::kH; ++y)
      blend(surfaceRow(every.source.get(), y), surfaceRow(byCompositor.get(), y), EveryBlend::kW);
    EXPECT_EQ(differingRows(), 0);
  }

  EveryBlend::fillTarget(byCompositor.get());
  // An SDL texture belongs to the renderer that made it, so the one made for `sdl` cannot serve
  // here.
  TexturePtr otherTexture = makeTexture(other.get(), every.source.get());
  TextureSource source{.texture = otherTexture.get(),
                       .raster = nullptr,
                       .serial = 1,
                       .widthPx = EveryBlend::kW,
                       .heightPx = EveryBlend::kH,
                       .isOpaque = false};
  // The rectangle has the texture's own size and the matrix is the identity, which makes this an
  // unscaled copy like the SDL_RenderCopy above.
  DrawOp op = makeTextureOp(source, Rect{0, 0, double(EveryBlend::kW), double(EveryBlend::kH)}, Matrix{}, 1.0,
                            nullptr);
  ASSERT_TRUE(compositor.draw(op, nullptr));
  EXPECT_EQ(differingRows(), 0);
}

TEST_P(SoftCompositorFormats, CutCopiesMatchSdlsAtEveryPlace) {
  constexpr int kW = 200, kH = 150;
  // A fixed seed makes the same texels and places on each run, so the trial number in a failure is
  // enough to find it again.
  std::mt19937 random(11);
  SurfacePtr pixels = makeArgbSurface(90, 70);
  for (int y = 0; y < pixels->h; ++y)
    for (int x = 0; x < pixels->w; ++x) surfaceRow(pixels.get(), y)[x] = uint32_t(random());
  SurfacePtr opaque = makeArgbSurface(90, 70);
  for (int y = 0; y < opaque->h; ++y)
    for (int x = 0; x < opaque->w; ++x) surfaceRow(opaque.get(), y)[x] = uint32_t(random()) | 0xFF000000u;
  SurfacePtr margined = makeMarginedPixels(90, 70, random);
  SideBySide targets(kW, kH, GetParam());
  // The names bind to SideBySide's members in the order they are declared. Members of the same
  // type swapped there would swap here without a compile error.
  auto& [bySdl, byCompositor, sdl, other, compositor] = targets;
  if (!compositor.isOn())
    GTEST_SKIP() << "SDL blends here by no formula the compositor has (SoftCompositor.IsOnWhereTheAppRuns)";
  // Random texels; opaque ones; rows with transparent ends and holes, drawn with their spans.
  for (SDL_Surface* from : {pixels.get(), opaque.get(), margined.get()}) {
    const bool isOpaque = from == opaque.get();
    TexturePtr sdlTexture = makeTexture(sdl.get(), from);
    // Only the margined texels bring spans; the other two pass an empty list.
    std::vector<RowSpan> spans = from == margined.get() ? measureCoverage(from).rows : std::vector<RowSpan>{};
    // The raster takes over the surface it is given, so it gets a duplicate and `from` stays with
    // its owner.
    RasterTexture raster(other.get(), SurfacePtr(SDL_DuplicateSurface(from)), false, spans);
    for (int trial = 0; trial < 40; ++trial) {
      SCOPED_TRACE(trial);
      EveryBlend::fillTarget(bySdl.get());
      EveryBlend::fillTarget(byCompositor.get());
      // Whole-number offsets, -60 to 199 across and -60 to 149 down, keep texels on pixels while
      // the copy hangs over any edge: at x = -60 only 30 of its 90 columns are on the target, at x
      // = 199 just one.
      Matrix at{1, 0, 0, 1, double(int(random() % 260) - 60), double(int(random() % 210) - 60)};
      // The clip can be empty, as width and height start at 0, and can reach past the target.
      // Braced lists are evaluated left to right, so the random numbers go to the same fields
      // everywhere.
      SDL_Rect clip{int(random() % 120), int(random() % 90), int(random() % 150), int(random() % 120)};
      // A second limit besides the clip: the clip is built into the step, while the cut is handed
      // over when it is drawn.
      SDL_Rect cut{int(random() % 100), int(random() % 80), 60 + int(random() % 100),
                   50 + int(random() % 80)};
      Rect local{0, 0, 90, 70};
      DrawOp bySdlOp = makeTextureOp({.texture = sdlTexture.get(),
                                      .raster = nullptr,
                                      .serial = 1,
                                      .widthPx = 90,
                                      .heightPx = 70,
                                      .isOpaque = isOpaque},
                                     local, at, 1.0, &clip);
      // Same geometry and clip as the step for SDL; only the pixels come from the raster instead
      // of a texture.
      DrawOp ownOp = makeTextureOp({.texture = nullptr,
                                    .raster = &raster,
                                    .serial = 1,
                                    .widthPx = 90,
                                    .heightPx = 70,
                                    .isOpaque = isOpaque},
                                   local, at, 1.0, &clip);
      if (ownOp.quad.call == QuadCall::None) continue;  // wholly outside its clip
      drawOp(sdl.get(), bySdlOp, &cut);
      SDL_RenderFlush(sdl.get());
      ASSERT_TRUE(compositor.draw(ownOp, &cut));
      // Whole rows are compared, so pixels outside the clip and the cut must also have been left
      // as they were filled.
      for (int y = 0; y < kH; ++y)
        ASSERT_EQ(std::memcmp(surfaceRow(bySdl.get(), y), surfaceRow(byCompositor.get(), y), kW * 4), 0) << y;
    }
  }
}

// Holds for every TEST_P of the suite, the one further down included. ARGB8888 has an alpha
// channel in the target, RGB888 has an unused byte in its place.
INSTANTIATE_TEST_SUITE_P(Targets, SoftCompositorFormats,
                         ::testing::Values(uint32_t(SDL_PIXELFORMAT_ARGB8888),
                                           uint32_t(SDL_PIXELFORMAT_RGB888)));

// A stretched stand-in leaves out the pixels that sample transparent ends and changes nothing by it.
TEST(SoftCompositor, StretchedStandInsWithRowSpansDrawWhatTheyDrawWithout) {
  constexpr int kW = 230, kH = 170;
  std::mt19937 random(5);
  SurfacePtr pixels = makeMarginedPixels(60, 45, random);
  std::vector<RowSpan> spans = measureCoverage(pixels.get()).rows;
  SurfacePtr withSpans = makeArgbSurface(kW, kH), without = makeArgbSurface(kW, kH);
  // Declared after the surfaces they draw on, so that they are destroyed before them.
  RendererPtr sdlA(SDL_CreateSoftwareRenderer(withSpans.get()));
  RendererPtr sdlB(SDL_CreateSoftwareRenderer(without.get()));
  SoftCompositor a(sdlA.get(), withSpans.get()), b(sdlB.get(), without.get());
  if (!a.isOn() || !b.isOn())
    GTEST_SKIP() << "SDL blends here by no formula the compositor has (SoftCompositor.IsOnWhereTheAppRuns)";
  RasterTexture spanned(sdlA.get(), SurfacePtr(SDL_DuplicateSurface(pixels.get())), false, spans);
  // Made from the same texels but without spans, so every pixel of the stretch is worked out.
  RasterTexture plain(sdlB.get(), SurfacePtr(SDL_DuplicateSurface(pixels.get())), false);
  Rect local{0, 0, 60, 45};
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE(trial);
    EveryBlend::fillTarget(withSpans.get());
    EveryBlend::fillTarget(without.get());
    // Shrunk to a third up to stretched fourfold, anywhere around the target.
    double scale = 0.3 + (random() % 1000) / 270.0;
    // Height is scaled by a further 0.8 to 1.295, so that the two directions seldom share a step.
    Matrix at{scale,
              0,
              0,
              scale * (0.8 + (random() % 100) / 200.0),
              double(int(random() % 260) - 60),
              double(int(random() % 200) - 60)};
    DrawOp opA = makeTextureOp({.texture = nullptr,
                                .raster = &spanned,
                                .serial = 1,
                                .widthPx = 60,
                                .heightPx = 45,
                                .isOpaque = false,
                                .isStandIn = true},
                               local, at, 1.0, nullptr);
    DrawOp opB = makeTextureOp({.texture = nullptr,
                                .raster = &plain,
                                .serial = 1,
                                .widthPx = 60,
                                .heightPx = 45,
                                .isOpaque = false,
                                .isStandIn = true},
                               local, at, 1.0, nullptr);
    // Checking one step is enough: the other has the same size, transform and clip.
    if (opA.quad.call == QuadCall::None) continue;
    ASSERT_TRUE(a.draw(opA, nullptr));
    ASSERT_TRUE(b.draw(opB, nullptr));
    for (int y = 0; y < kH; ++y)
      ASSERT_EQ(std::memcmp(surfaceRow(withSpans.get(), y), surfaceRow(without.get(), y), kW * 4), 0) << y;
  }
}

// SDL's own stretched copy of `from` at `dst` on `target`, as its software renderer makes one that
// reaches past the target's edge: a nearest stretch into a surface of the copy's size, then a blit
// (blended unless opaque) of that surface.
void stretchLikeSdl(SDL_Surface* from, const SDL_Rect& dst, bool isOpaque, SDL_Surface* target) {
  SurfacePtr stretched = makeArgbSurface(dst.w, dst.h);
  // The mode stays changed on the caller's surface, which is why the raster is duplicated from it
  // beforehand.
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  ASSERT_EQ(SDL_SoftStretch(from, nullptr, stretched.get(), nullptr), 0) << SDL_GetError();
  SDL_SetSurfaceBlendMode(stretched.get(), isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // SDL_BlitSurface writes the clipped rectangle back into its argument, so it gets a copy.
  SDL_Rect at = dst;
  ASSERT_EQ(SDL_BlitSurface(stretched.get(), nullptr, target, &at), 0) << SDL_GetError();
}

// A stretched stand-in gives exactly the pixels of SDL's own stretched copy of the same texels:
// every size from a third to fourfold, anywhere around the target, opaque, blended and with
// transparent row ends. Cut, it gives those pixels inside the cut and leaves the rest alone.
TEST_P(SoftCompositorFormats, StretchedStandInsDrawWhatSdlsOwnStretchDraws) {
  constexpr int kW = 230, kH = 170;
  std::mt19937 random(23);
  SurfacePtr pixels = makeArgbSurface(60, 45);
  for (int y = 0; y < pixels->h; ++y)
    for (int x = 0; x < pixels->w; ++x) surfaceRow(pixels.get(), y)[x] = uint32_t(random());
  SurfacePtr opaque = makeArgbSurface(60, 45);
  for (int y = 0; y < opaque->h; ++y)
    for (int x = 0; x < opaque->w; ++x) surfaceRow(opaque.get(), y)[x] = uint32_t(random()) | 0xFF000000u;
  SurfacePtr margined = makeMarginedPixels(60, 45, random);
  SideBySide targets(kW, kH, GetParam());
  auto& [bySdl, byCompositor, sdl, other, compositor] = targets;
  // Never drawn on: it holds what pixels outside a cut must still show.
  SurfacePtr background(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, GetParam()));
  EveryBlend::fillTarget(background.get());
  ASSERT_TRUE(compositor.isOn());
  int drawn = 0;
  for (SDL_Surface* from : {pixels.get(), opaque.get(), margined.get()}) {
    const bool isOpaque = from == opaque.get();
    std::vector<RowSpan> spans = from == margined.get() ? measureCoverage(from).rows : std::vector<RowSpan>{};
    RasterTexture raster(other.get(), SurfacePtr(SDL_DuplicateSurface(from)), false, spans);
    for (int trial = 0; trial < 40; ++trial) {
      SCOPED_TRACE(trial);
      EveryBlend::fillTarget(bySdl.get());
      EveryBlend::fillTarget(byCompositor.get());
      const double scale = 0.3 + (random() % 1000) / 270.0;
      Matrix at{scale,
                0,
                0,
                scale * (0.8 + (random() % 100) / 200.0),
                double(int(random() % 260) - 60),
                double(int(random() % 200) - 60)};
      SDL_Rect cut{int(random() % 100), int(random() % 80), 60 + int(random() % 150),
                   50 + int(random() % 110)};
      const bool isCut = trial % 2 == 1;
      // The fields go by position: no texture, the raster, serial 1, 60 x 45, then isOpaque and,
      // last, isStandIn.
      DrawOp standIn =
          makeTextureOp({nullptr, &raster, 1, 60, 45, isOpaque, true}, Rect{0, 0, 60, 45}, at, 1.0, nullptr);
      if (standIn.quad.call == QuadCall::None) continue;
      ASSERT_FALSE(standIn.quad.isPlain);
      // SDL's copy is drawn uncut even in odd trials; the cut is applied below, in choosing which
      // surface gives the wanted pixel.
      stretchLikeSdl(from, standIn.quad.dst, isOpaque, bySdl.get());
      ASSERT_TRUE(compositor.draw(standIn, isCut ? &cut : nullptr));
      ++drawn;
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          // Right and bottom edges are exclusive: a cut with x = 10 and w = 60 holds x 10 to 69.
          const bool isInCut = !isCut || (x >= cut.x && x < cut.x + cut.w && y >= cut.y && y < cut.y + cut.h);
          const uint32_t want = isInCut ? pixelAt(bySdl.get(), x, y) : pixelAt(background.get(), x, y);
          ASSERT_EQ(pixelAt(byCompositor.get(), x, y), want) << x << "," << y;
        }
      }
    }
  }
  // Trials that miss the target are skipped, so more than half of the 120 must have drawn for the
  // comparison to mean anything.
  EXPECT_GT(drawn, 60);
}

TEST(SoftCompositor, StandInsStayInsideTheirClipAndLeaveTheRestToSdl) {
  constexpr int kW = 120, kH = 100;
  SurfacePtr target = makeArgbSurface(kW, kH);
  RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
  SoftCompositor compositor(sdl.get(), target.get());
  if (!compositor.isOn())
    GTEST_SKIP() << "SDL blends here by no formula the compositor has (SoftCompositor.IsOnWhereTheAppRuns)";
  SurfacePtr pixels = makeArgbSurface(40, 30);
  // One opaque colour throughout: whichever texel is sampled, the result is the same, so the test
  // is about where pixels land.
  SDL_FillRect(pixels.get(), nullptr, 0xFF20C040);
  RasterTexture raster(sdl.get(), std::move(pixels), false);
  // Stretched to three times its size, mostly off the target's left and top edges.
  Matrix stretch{3, 0, 0, 3, -50, -20};
  Rect local{0, 0, 40, 30};
  // The stretched leaf covers x -50 to 69 and y -20 to 69, so it fills this clip entirely and each
  // pixel of x 10 to 69, y 5 to 54 must be written.
  SDL_Rect clip{10, 5, 60, 50};
  DrawOp standIn = makeTextureOp({.texture = nullptr,
                                  .raster = &raster,
                                  .serial = 1,
                                  .widthPx = 40,
                                  .heightPx = 30,
                                  .isOpaque = true,
                                  .isStandIn = true},
                                 local, stretch, 1.0, &clip);
  ASSERT_TRUE(compositor.draw(standIn, nullptr));
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      bool isInside = x >= 10 && x < 70 && y >= 5 && y < 55;
      ASSERT_EQ(pixelAt(target.get(), x, y), isInside ? 0xFF20C040u : 0u) << x << "," << y;
    }
  }
  // The same stretch made for its own transform is SDL's to draw, as are faded and turned steps.
  DrawOp exact = makeTextureOp({.texture = nullptr,
                                .raster = &raster,
                                .serial = 1,
                                .widthPx = 40,
                                .heightPx = 30,
                                .isOpaque = true,
                                .isStandIn = false},
                               local, stretch, 1.0, &clip);
  // Only isStandIn differs from the step drawn above; false means nothing was taken on and the
  // step is left to SDL.
  EXPECT_FALSE(compositor.draw(exact, nullptr));
  DrawOp faded = makeTextureOp(
      {.texture = nullptr, .raster = &raster, .serial = 1, .widthPx = 40, .heightPx = 30, .isOpaque = true},
      local, Matrix{}, 0.5, nullptr);
  EXPECT_FALSE(compositor.draw(faded, nullptr));
  // As 0.8² + 0.6² = 1, this turns without scaling, so the refusal comes from the turn alone.
  Matrix turned = Matrix{0.8, 0.6, -0.6, 0.8, 30, 10};
  DrawOp rotated = makeTextureOp(
      {.texture = nullptr, .raster = &raster, .serial = 1, .widthPx = 40, .heightPx = 30, .isOpaque = true},
      local, turned, 1.0, nullptr);
  EXPECT_FALSE(compositor.draw(rotated, nullptr));
}

// The processors the app is built and tested for blend by a formula the compositor has, so their
// frames are drawn here: x86_64 by SDL's SSE blit, aarch64 by its plain C one.
TEST(SoftCompositor, IsOnWhereTheAppRuns) {
#if defined(__x86_64__) || defined(__aarch64__)
  for (uint32_t format : {uint32_t(SDL_PIXELFORMAT_ARGB8888), uint32_t(SDL_PIXELFORMAT_RGB888)}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    // Other tests skip when no formula is found; here that is a failure, so their skips cannot go
    // unnoticed on these processors.
    std::optional<BlendFormula> formula = sdlBlendFormula(format);
    ASSERT_TRUE(formula.has_value()) << "SDL blends by a formula the compositor does not have";
#if defined(__x86_64__)
    EXPECT_EQ(*formula, BlendFormula::ShiftEachTerm) << blendFormulaName(*formula);
#else
    EXPECT_EQ(*formula, BlendFormula::Interpolate) << blendFormulaName(*formula);
#endif
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format));
    RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
    EXPECT_TRUE(SoftCompositor(sdl.get(), target.get()).isOn());
  }
#else
  GTEST_SKIP() << "not a processor the app is built for";
#endif
}

TEST(SoftCompositor, IsOffWithoutASoftwareTarget) {
  SurfacePtr target = makeArgbSurface(8, 8);
  RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
  // The renderer is a working one; the missing surface alone has to keep the compositor off.
  EXPECT_FALSE(SoftCompositor(sdl.get(), nullptr).isOn());
  // RGB565 has two bytes a pixel, while the row kernels work on 32-bit words.
  SurfacePtr wide(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
  RendererPtr wideSdl(SDL_CreateSoftwareRenderer(wide.get()));
  EXPECT_FALSE(SoftCompositor(wideSdl.get(), wide.get()).isOn());
}

}  // namespace
}  // namespace pf::test
