// What the display layer asks of the renderer reaches the environment of the stage an object is
// on, or the one its caller names; objects on no stage fall back without keeping the fallback.
#include <gtest/gtest.h>

#include "platform/display/bitmap_capture.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

using namespace pf;

namespace {

// Answers every request with a mark of its own and counts what it was asked.
class MarkingEnvironment final : public DisplayEnvironment {
 public:
  explicit MarkingEnvironment(uint32_t mark) : mark_(mark) {}
  // Fills the whole bitmap and ignores the object, so any pixel tells which environment did the
  // drawing.
  void drawIntoBitmap(BitmapData& target, const DisplayObject&, const Matrix&) override {
    ++draws;
    target.fill(mark_);
  }
  std::unique_ptr<BitmapCapture> makeCapture(int, int) override {
    ++captures;
    return nullptr;
  }
  // The interface makes this method const, which is why its counter has to be mutable.
  AlphaMask makeHitMask(const SvgDrawing&) const override {
    ++masks;
    return AlphaMask{1, 1, 1000, {0}};  // hits nothing
  }
  // The fixed 7 lines show that an environment answered at all, and the mark given as text width
  // shows which one. A double holds a 32-bit mark exactly.
  TextLayoutInfo measureText(const TextField&) const override { return {7, double(mark_), 1}; }
  std::vector<char32_t> missingGlyphs(const TextField&) const override { return {}; }
  const std::string& deviceLanguage() const override { return language_; }

  int draws = 0, captures = 0;
  mutable int masks = 0;

 private:
  uint32_t mark_;
  std::string language_ = "xx";
};

std::shared_ptr<const SvgDrawing> square() {
  return std::make_shared<SvgDrawing>("square", "<svg/>", Rect{0, 0, 10, 10});
}

}  // namespace

TEST(DisplayEnvironment, ObjectsReachTheEnvironmentOfTheirOwnStage) {
  MarkingEnvironment one(0xFF000001), two(0xFF000002);
  // The stages are given pointers to the environments, which are declared first and so outlive
  // them.
  Stage first(100, 100, &one), second(100, 100, &two);
  auto field = std::make_shared<TextField>();
  auto holder = std::make_shared<Container>();
  holder->addChild(field);
  second.addChild(holder);

  EXPECT_EQ(field->environment(), &two);
  // The field has no direct link to the stage; the environment is found through its holder.
  EXPECT_EQ(field->numLines(), 7);
  EXPECT_EQ(field->layout().textWidth, 0xFF000002);
  EXPECT_EQ(field->layout(&one).textWidth, 0xFF000001) << "a named environment wins";
  BitmapData picture(4, 4);
  picture.draw(*holder);
  EXPECT_EQ(picture.pixel(0, 0), 0xFF000002u);
  EXPECT_EQ(two.draws, 1);
  EXPECT_EQ(one.draws, 0);

  // Adding the holder to another stage moves it, with no removal from the second stage first.
  first.addChild(holder);
  EXPECT_EQ(field->environment(), &one);
  holder->removeFromParent();
  EXPECT_EQ(field->environment(), nullptr);
  // The answer was 7 while the field was on a stage, so a layout measured there must not be kept
  // after it leaves.
  EXPECT_EQ(field->numLines(), 1) << "on no stage: the estimate";
  picture.draw(*holder);  // nothing draws it: the pixels stay
  EXPECT_EQ(picture.pixel(0, 0), 0xFF000002u);
}

TEST(DisplayEnvironment, ACaptureComesFromTheEnvironmentNamedAndPlainWithout) {
  MarkingEnvironment env(0xFF0000FF);
  (void)BitmapCapture::make(&env, 8, 8);
  EXPECT_EQ(env.captures, 1);
  // With no environment to ask, make itself has to supply a capture that is ready at once.
  auto plain = BitmapCapture::make(nullptr, 8, 8);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->isPrepared());
  Stage stage(8, 8, &env);
  auto leaf = std::make_shared<Shape>();
  stage.addChild(leaf);
  BitmapData picture(8, 8);
  // The leaf has no content of its own, so the marked pixel can come only from the environment's
  // drawing.
  plain->draw(picture, *leaf);  // the plain way: BitmapData::draw, through the leaf's stage
  EXPECT_EQ(picture.pixel(3, 3), 0xFF0000FFu);
}

TEST(DisplayEnvironment, AHitMaskIsMadeOnceByAStageAndNeverFromNothing) {
  MarkingEnvironment env(0);
  auto drawing = square();
  auto offStage = std::make_shared<Shape>(drawing);
  // This must be asked before any stage has made a mask, since the drawing is shared. The point
  // (5, 5) lies inside the 10 by 10 box, so the box alone gives a hit.
  EXPECT_TRUE(offStage->hitsContent({5, 5})) << "without an environment the box is all there is";
  EXPECT_FALSE(drawing->hasHitMask()) << "and nothing is kept from asking without one";

  Stage stage(100, 100, &env);
  auto onStage = std::make_shared<Shape>(drawing);
  stage.addChild(onStage);
  EXPECT_FALSE(onStage->hitsContent({5, 5})) << "the environment's mask";
  // The same shape and point as the hit above, but now a miss, because the mask made for the other
  // shape is stored in the shared drawing.
  EXPECT_FALSE(offStage->hitsContent({5, 5})) << "kept with the drawing, for every shape showing it";
  EXPECT_FALSE(onStage->hitsContent({6, 6}));
  // Three questions at two points, by two shapes, were answered since the stage came in, all from
  // one mask.
  EXPECT_EQ(env.masks, 1);
}
