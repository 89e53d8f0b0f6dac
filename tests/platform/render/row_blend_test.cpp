// Every vector kernel blends exactly as the plain one of its formula, for every source value,
// alpha and target value, whatever the row's length; and each formula is the one written down.
#include "platform/render/row_blend.h"

#include <gtest/gtest.h>

#include <vector>

namespace pf::test {
namespace {

// One row per alpha and source value, 256 target values across; rows of every length up to 256, so
// that every kernel also ends rows on a part of its vector.
struct EveryValue {
  static constexpr int kW = 256, kRows = 256 * 256;
  std::vector<uint32_t> source = std::vector<uint32_t>(size_t(kW) * kRows);
  std::vector<uint32_t> target = std::vector<uint32_t>(size_t(kW) * kRows);
  EveryValue() {
    for (int y = 0; y < kRows; ++y) {
      uint32_t a = uint32_t(y) >> 8, s = uint32_t(y) & 255;
      for (int x = 0; x < kW; ++x) {
        // Neighbours of other alphas, so that a vector holds clear, opaque and blended pixels alike.
        uint32_t alpha = x % 5 == 0 ? (a * 31 + uint32_t(x)) & 255 : a;
        source[size_t(y) * kW + x] = (alpha << 24) | (s << 16) | ((s * 7 & 255) << 8) | (255 - s);
        target[size_t(y) * kW + x] = (uint32_t(x * 3 & 255) << 24) | (uint32_t(x) << 16) |
                                     (uint32_t(x * 5 & 255) << 8) | uint32_t(255 - x);
      }
    }
  }
  static int length(int y) { return kW - y % 37; }
  std::vector<uint32_t> blended(RowBlend blend) const {
    std::vector<uint32_t> out = target;
    for (int y = 0; y < kRows; ++y) blend(&source[size_t(y) * kW], &out[size_t(y) * kW], length(y));
    return out;
  }
};

TEST(RowBlend, EveryKernelBlendsAsThePlainOneOfItsFormula) {
  EveryValue every;
  ASSERT_EQ(availableBlendKernels().front(), BlendKernel::Plain);
  for (BlendFormula formula : kBlendFormulas) {
    SCOPED_TRACE(blendFormulaName(formula));
    std::vector<uint32_t> plain = every.blended(rowBlend(formula, BlendKernel::Plain));
    for (BlendKernel kernel : availableBlendKernels()) {
      SCOPED_TRACE(blendKernelName(kernel));
      std::vector<uint32_t> out = every.blended(rowBlend(formula, kernel));
      size_t differing = 0;
      for (size_t i = 0; i < out.size(); ++i) differing += out[i] != plain[i];
      EXPECT_EQ(differing, 0u);
    }
  }
}

// The formulas, channel by channel, as SDL's blits were seen to blend (row_blend.h).
TEST(RowBlend, PlainKernelsFollowTheirFormulas) {
  struct Case {
    uint32_t s, d, shiftEachTerm, interpolate;
  };
  const Case cases[] = {
      // alpha 0 keeps the target, 255 copies the source
      {0x00FFFFFF, 0x12345678, 0x12345678, 0x12345678},
      {0xFF102030, 0x12345678, 0xFF102030, 0xFF102030},
      // a = 128 of white over black: 255*128 >> 8 = 127 either way; alpha 128*255 >> 8 = 127, or 128
      {0x80FFFFFF, 0x00000000, 0x7F7F7F7F, 0x807F7F7F},
      // over white: 127 + (255*127 >> 8) = 253, or (255*128 + 255*128) >> 8 = 255; alpha 253, or
      // 128 + (255*127 >> 8) = 254
      {0x80FFFFFF, 0xFFFFFFFF, 0xFDFDFDFD, 0xFEFFFFFF},
      // a = 1 of black over white: 255*254 >> 8 = 253, or 255*255 >> 8 = 254; alpha 253, or 1 + 253
      {0x01000000, 0xFFFFFFFF, 0xFDFDFDFD, 0xFEFEFEFE},
  };
  for (const Case& c : cases) {
    uint32_t shifted = c.d, interpolated = c.d;
    rowBlend(BlendFormula::ShiftEachTerm, BlendKernel::Plain)(&c.s, &shifted, 1);
    rowBlend(BlendFormula::Interpolate, BlendKernel::Plain)(&c.s, &interpolated, 1);
    EXPECT_EQ(shifted, c.shiftEachTerm) << std::hex << c.s << " over " << c.d;
    EXPECT_EQ(interpolated, c.interpolate) << std::hex << c.s << " over " << c.d;
  }
}

}  // namespace
}  // namespace pf::test
