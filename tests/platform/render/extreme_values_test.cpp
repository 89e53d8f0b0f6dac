// Sizes far outside what any artwork uses (set by code, or by a package of an older reader) are
// clamped where they are drawn: the frame is drawn, nothing overflows.
#include <cmath>
#include <functional>

#include "render_fixture.h"

namespace pf::test {
namespace {

// Pairs a test name with a factory for one display object whose size, scale or filter values are
// extreme. The parameterised test calls the factory in its body, after the fixture's SetUp, puts
// the object on a 200 x 200 stage and draws it by both the normal and the exact path. The
// factories keep objects from being built while the suite is being registered.
struct ExtremeCase {
  const char* name;
  std::function<Ref<>()> make;
};

Ref<TextField> wideText(double width, double height, double size, bool isWrapped) {
  auto t = std::make_shared<TextField>();
  t->setFieldSize(width, height);
  t->setWordWrap(isWrapped);
  TextFormat f;
  f.size = size;
  f.font = "Body";
  t->setTextFormat(f);
  t->setDefaultFormat(f);
  t->setText("a long line of text that has to wrap somewhere");
  return t;
}

// The filter sits on the container, not on the shape, so the halo belongs to the group.
Ref<> glowing(GlowFilter glow) {
  auto c = std::make_shared<Container>();
  c->addChild(makeRectShape({10, 10, 40, 40}, 0xFFFF0000));
  c->setFilters({glow});
  return c;
}

class ExtremeValues : public RenderTest, public testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeValues, DrawWithoutOverflow) {
  Stage& stage = makeStage(200, 200);
  Ref<> obj = GetParam().make();
  stage.addChild(obj);
  BitmapData first = drawStage();
  BitmapData second = drawStageExact();
  // The sizes are fixed by the stage; the main point is that both draws above return at all.
  EXPECT_EQ(first.width(), 200);
  EXPECT_EQ(second.height(), 200);
  // Null for the glow and shape cases. Even a field 1e-300 wide must report a line.
  if (auto* text = dynamic_cast<TextField*>(obj.get())) {
    EXPECT_GE(text->numLines(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeValues,
    testing::Values(ExtremeCase{"TextFieldWideAsADoubleGoes", [] { return wideText(1e300, 40, 12, true); }},
                    ExtremeCase{"TextFieldWideUnwrapped", [] { return wideText(1e300, 1e300, 12, false); }},
                    ExtremeCase{"TextFieldThinAsAHair", [] { return wideText(1e-300, 40, 12, true); }},
                    ExtremeCase{"TextHugeLetters", [] { return wideText(100, 40, 1e300, true); }},
                    ExtremeCase{"GlowBlurredBeyondMeasure",
                                [] {
                                  // Both blurs and the strength are 1e300. Converting such a
                                  // double to an int is undefined in C++, so clamping has to come
                                  // before any conversion.
                                  return glowing(GlowFilter{0xFF0000, 1, 1e300, 1e300, 1e300, 3});
                                }},
                    ExtremeCase{"GlowOfNegativeQuality",
                                [] {
                                  // Only the quality is extreme here; blur and strength are
                                  // ordinary.
                                  return glowing(GlowFilter{0xFF0000, 1, 6, 6, 2, -1000000});
                                }},
                    ExtremeCase{"ShapeScaledBeyondMeasure",
                                [] {
                                  auto s = makeRectShape({0, 0, 10, 10}, 0xFF00FF00);
                                  // The drawn side is 10 * 1e300 = 1e301, still finite as a double
                                  // but far outside the range of int pixel coordinates.
                                  s->setScale(1e300);
                                  return Ref<>(s);
                                }}),
    [](const testing::TestParamInfo<ExtremeCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace pf::test
