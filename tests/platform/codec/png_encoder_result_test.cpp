/*
 * Encodes bitmaps, decodes the resulting PNG again and compares every pixel with the
 * straight-alpha colours expected. Encoding is spread over the runtime's frames: start() checks
 * its input and either refuses with a message or leaves the encoder running, and the bytes are
 * ready once it no longer runs. The fixture's finish() drives those frames, so a test calls
 * start(), then finish(), and looks at the decoded picture. One parameterised suite covers
 * pictures and another refused inputs; the single tests cover restarting, dropping a running
 * encoder and its memory use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/codec/png_encoder.h"
#include "platform/runtime/runtime.h"
#include "support/png_encoder_decode.h"

using namespace pf;

namespace {

// Adding 127 before dividing by 255 rounds to the nearest level in integers. For 0x80FF9900 the
// alpha is 128: red gives (255 * 128 + 127) / 255 = 128 and green (153 * 128 + 127) / 255 = 77, so
// the result is 0x80804D00.
uint32_t premultiplied(uint32_t argb) {
  uint32_t a = argb >> 24;
  auto channel = [a](uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 |
         channel(argb & 0xFF);
}

// Every alpha with colours that differ per pixel, so nothing lines up by luck.
BitmapData gradientPicture(int width, int height) {
  // Alpha runs from 0 in the first column to 255 in the last, so the width must be at least 2 or
  // the division is by zero. The first column has colours under alpha 0, which a straight source
  // must keep.
  BitmapData bmp(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bmp.setPixel(x, y,
                   uint32_t((x * 255) / (width - 1)) << 24 | uint32_t(y * 7 & 0xFF) << 16 |
                       uint32_t(x * 3 & 0xFF) << 8 | uint32_t((x + y) & 0xFF));
  return bmp;
}

// Premultiplied pixels of every alpha with every colour level up to it, and the straight colours
// they stand for, rounded to the nearest level (worked out here in floating point).
BitmapData everyPremultipliedLevel() {
  // One row per alpha from 1 to 255, with alpha a in row a - 1. Alpha 0 is left out because no
  // straight colour can be worked back from it.
  BitmapData bmp(256, 255);
  for (int a = 1; a <= 255; ++a)
    for (int c = 0; c < 256; ++c) {
      // A premultiplied channel cannot exceed its alpha, so the level stops at a and the columns
      // beyond repeat it. With a = 100 and c = 30 the pixel holds red 30, green 70 and blue 15.
      uint32_t level = uint32_t(std::min(c, a)), other = uint32_t(a) - level;
      bmp.setPixel(c, a - 1, uint32_t(a) << 24 | level << 16 | other << 8 | level / 2);
    }
  return bmp;
}
BitmapData theirStraightColours() {
  BitmapData premultiplied = everyPremultipliedLevel();
  BitmapData bmp(256, 255);
  for (int y = 0; y < 255; ++y)
    for (int x = 0; x < 256; ++x) {
      uint32_t p = premultiplied.pixel(x, y), a = p >> 24;
      // Red 30 at alpha 100 is 30 * 255 / 100 = 76.5, which lround takes up to 77. The limit is
      // written 255L because lround returns a long and std::min needs both arguments of one type.
      auto straight = [a](uint32_t c) { return uint32_t(std::min(255L, std::lround(c * 255.0 / a))); };
      bmp.setPixel(
          x, y,
          a << 24 | straight((p >> 16) & 0xFF) << 16 | straight((p >> 8) & 0xFF) << 8 | straight(p & 0xFF));
    }
  return bmp;
}

class PngEncoderTest : public testing::Test {
 protected:
  // Runs frames until the encoder completes; returns the decoded picture.
  test_support::DecodedPicture finish(AsyncPngEncoder& encoder) {
    // The cap turns an encoder that never completes into a failed expectation instead of a test
    // that hangs.
    for (int frame = 0; frame < 100000 && encoder.isRunning(); ++frame) runtime.runFrame();
    EXPECT_FALSE(encoder.isRunning());
    return test_support::decodePng(encoder.pngBytes());
  }
  // Stage and clock are declared before the runtime because it is built from them, and so they
  // also outlive it.
  Stage stage{100, 100};
  VirtualClock clock;
  Runtime runtime{stage, clock};
};

// The alpha kind says how the source's pixels are to be read; the expected picture is in straight
// alpha either way.
struct ResultCase {
  const char* name;
  BitmapData source;
  AlphaKind alpha;
  BitmapData expected;
};

// Names the case instead of dumping its bitmaps' bytes in the test list.
void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PngEncoderResult : public PngEncoderTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(PngEncoderResult, DecodesToTheStraightColoursOfTheSource) {
  const ResultCase& c = GetParam();
  AsyncPngEncoderDef def;
  def.alpha = c.alpha;
  AsyncPngEncoder encoder(runtime, def);
  ASSERT_TRUE(encoder.start(c.source, 1));
  auto decoded = finish(encoder);
  ASSERT_TRUE(decoded.isDecoded) << decoded.error;
  EXPECT_EQ(decoded.widthPx, c.expected.width());
  EXPECT_EQ(decoded.heightPx, c.expected.height());
  EXPECT_EQ(decoded.argb, c.expected.pixels());
}

// The premultiplied fill goes in as 0x80804D00 and has to come back exactly: green 77 * 255 / 128
// = 153.4 rounds to 153, and red 128 gives 255 again.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PngEncoderResult,
    testing::Values(
        // The capture bitmap's fill: orange at alpha 128 decodes to (255, 153, 0, 128).
        ResultCase{"CaptureFill", BitmapData(750, 1000, 0x80FF9900), AlphaKind::Straight,
                   BitmapData(750, 1000, 0x80FF9900)},
        ResultCase{"CaptureFillPremultiplied", BitmapData(750, 1000, premultiplied(0x80FF9900)),
                   AlphaKind::Premultiplied, BitmapData(750, 1000, 0x80FF9900)},
        ResultCase{"EveryAlpha", gradientPicture(256, 64), AlphaKind::Straight, gradientPicture(256, 64)},
        ResultCase{"EveryPremultipliedLevelRoundsToTheNearest", everyPremultipliedLevel(),
                   AlphaKind::Premultiplied, theirStraightColours()},
        ResultCase{"OnePixel", BitmapData(1, 1, 0x01020304), AlphaKind::Straight,
                   BitmapData(1, 1, 0x01020304)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PngEncoderTest, PremultipliedInputKeepsOpaqueAndClearPixels) {
  AsyncPngEncoderDef def;
  def.alpha = AlphaKind::Premultiplied;
  AsyncPngEncoder encoder(runtime, def);
  BitmapData source(3, 1);
  source.setPixel(0, 0, 0xFF123456);  // opaque: unchanged
  source.setPixel(1, 0, 0x00000000);  // clear
  // Alpha 64 turns white into 0x40404040, and 64 * 255 / 64 gives 255 back. The clear pixel beside
  // it has no alpha to divide by and must stay all zero.
  source.setPixel(2, 0, premultiplied(0x40FFFFFF));
  ASSERT_TRUE(encoder.start(source, 1));
  auto decoded = finish(encoder);
  ASSERT_TRUE(decoded.isDecoded);
  EXPECT_EQ(decoded.argb, (std::vector<uint32_t>{0xFF123456, 0x00000000, 0x40FFFFFF}));
}

TEST_F(PngEncoderTest, ASecondStartWhileRunningIsRefusedAndTheFirstGoesOn) {
  AsyncPngEncoder encoder(runtime);
  BitmapData first(300, 400, 0xFF00FF00);
  ASSERT_TRUE(encoder.start(first, 1));
  first.fill(0xFFFF0000);  // the encoder works on its copy
  EXPECT_TRUE(encoder.isRunning());
  EXPECT_TRUE(encoder.pngBytes().empty());

  // Size and colour differ from the first picture, so anything taken over from the refused call
  // would show in the decoded result.
  ServiceStatus refused = encoder.start(BitmapData(10, 10, 0xFF0000FF), 20);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message.find("already"), std::string::npos) << refused.message;

  auto decoded = finish(encoder);
  ASSERT_TRUE(decoded.isDecoded);
  EXPECT_EQ(decoded.widthPx, 300);
  EXPECT_EQ(decoded.argb, BitmapData(300, 400, 0xFF00FF00).pixels());

  EXPECT_TRUE(encoder.start(BitmapData(10, 10, 0xFF0000FF), 20)) << "a finished encoder starts again";
  EXPECT_EQ(finish(encoder).widthPx, 10);
}

struct BadStart {
  const char* name;
  int widthPx, heightPx;
  double budgetMs;
};

// Each case must be refused by start() itself, with a message and without leaving the encoder
// running.
class PngEncoderBadStart : public PngEncoderTest, public testing::WithParamInterface<BadStart> {};

TEST_P(PngEncoderBadStart, IsRefusedWithAMessage) {
  AsyncPngEncoder encoder(runtime);
  ServiceStatus refused =
      encoder.start(BitmapData(GetParam().widthPx, GetParam().heightPx), GetParam().budgetMs);
  EXPECT_FALSE(refused);
  EXPECT_FALSE(refused.message.empty());
  EXPECT_FALSE(encoder.isRunning());
  // A frame after the refusal shows that nothing left behind by the failed start disturbs the
  // runtime.
  runtime.runFrame();
}

// Comparisons with NaN are false, so a budget that is not a number can slip through a plain test
// for a lower limit and needs its own case.
INSTANTIATE_TEST_SUITE_P(Inputs, PngEncoderBadStart,
                         testing::Values(BadStart{"EmptyBitmap", 0, 0, 20}, BadStart{"NoRows", 10, 0, 20},
                                         BadStart{"BudgetNotANumber", 10, 10, std::nan("")}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PngEncoderTest, CanBeDroppedWhileRunning) {
  auto encoder = std::make_unique<AsyncPngEncoder>(runtime);
  ASSERT_TRUE(encoder->start(BitmapData(200, 200, 0x80FF9900), 1));
  // This frame lets the work begin, so the encoder is dropped after the runtime has already called
  // on it once.
  runtime.runFrame();
  encoder.reset();
  runtime.runFrame();  // no slice runs for the dropped encoder
}

TEST_F(PngEncoderTest, CountsItsWorkingMemory) {
  AsyncPngEncoder encoder(runtime);
  ASSERT_TRUE(encoder.start(BitmapData(750, 1000, 0x80FF9900), 20));
  finish(encoder);
  EXPECT_GT(encoder.peakWorkingBytes(), 0u);
  // The bitmap takes 750 * 1000 * 4 = 3,000,000 bytes, so the reported peak must stay under
  // 750,000.
  EXPECT_LT(encoder.peakWorkingBytes(), 750u * 1000 * 4 / 4) << "a quarter of the bitmap at most";
}

}  // namespace
