// SVG leaves: rasterised to the exact pixel size they show at, re-rasterised when the scale moves
// a lot or settles, freed with their drawing; hit masks follow the drawn shape.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/render/svg_raster.h"
#include "render_fixture.h"

namespace pf::test {
namespace {

const char* kLeftHalf = "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>";

TEST(SvgRaster, FillsExactlyTheAskedSizeEvenWhenStretched) {
  auto drawing = makeSvg("half", {0, 0, 100, 100}, kLeftHalf);
  SurfacePtr s = rasteriseSvg(*drawing, planStretched(drawing->bounds(), 200, 50));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->h, 50);
  EXPECT_EQ(surfaceRow(s.get(), 25)[98], 0xFFFF0000u);
  EXPECT_EQ(surfaceRow(s.get(), 25)[102] >> 24, 0u);
}

// The rasteriser's RGBA bytes are turned into ARGB words in place; each channel lands in its own.
TEST(SvgRaster, EveryChannelLandsInItsOwnPlace) {
  for (auto [fill, argb] : {std::pair{"#ff0000", 0xFFFF0000u}, std::pair{"#00ff00", 0xFF00FF00u},
                            std::pair{"#0000ff", 0xFF0000FFu}, std::pair{"#1a2b3c", 0xFF1A2B3Cu}}) {
    auto drawing =
        makeSvg("fill", {0, 0, 10, 10},
                std::string("<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"") + fill + "\"/>");
    SurfacePtr s = rasteriseSvg(*drawing, planStretched(drawing->bounds(), 10, 10));
    ASSERT_TRUE(s) << fill;
    EXPECT_EQ(s->format->format, uint32_t(SDL_PIXELFORMAT_ARGB8888)) << fill;
    EXPECT_EQ(surfaceRow(s.get(), 5)[5], argb) << fill;
  }
}

TEST(SvgRaster, PlanSizesTheRootAndCarriesTheContent) {
  RasterPlan plan{.toRaster = Matrix{2, 0, 0, 2, -4, 0}, .widthPx = 16, .heightPx = 8};
  auto out = withRasterPlan(
      "<?xml version=\"1.0\"?><svg width=\"10\" id='a>b' viewBox=\"0 0 1 1\" height=\"5\"><g/></svg>", plan);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out,
            "<?xml version=\"1.0\"?><svg id='a>b' width=\"16\" height=\"8\" viewBox=\"0 0 16 8\" "
            "preserveAspectRatio=\"none\"><g transform=\"matrix(2 0 0 2 -4 0)\"><g/></g></svg>");
  EXPECT_FALSE(withRasterPlan("<html/>", plan));
}

TEST(SvgRaster, PlanForATurnHoldsTheTurnedDrawingOnWholePixels) {
  Rect bounds{10, 0, 100, 50};
  RasterPlan plan = planRaster(bounds, Matrix::fromTransform(0, 0, 1, 1, 90));
  EXPECT_EQ(plan.widthPx, 50);
  EXPECT_EQ(plan.heightPx, 100);
  Point corner = plan.toRaster.apply(Point{10, 50});  // the turned box's top-left corner
  EXPECT_NEAR(corner.x, 0, 1e-9);
  EXPECT_NEAR(corner.y, 0, 1e-9);

  auto drawing =
      makeSvg("bar", bounds, "<rect x=\"10\" y=\"0\" width=\"50\" height=\"50\" fill=\"#ff0000\"/>");
  SurfacePtr s = rasteriseSvg(*drawing, plan);
  ASSERT_TRUE(s);
  EXPECT_EQ(surfaceRow(s.get(), 25)[25], 0xFFFF0000u);  // the left half, turned to the top
  EXPECT_EQ(surfaceRow(s.get(), 75)[25] >> 24, 0u);
}

TEST(SvgRaster, BrokenSvgGivesAMessageNotACrash) {
  SvgDrawing broken("broken", "no svg here", {0, 0, 10, 10});
  std::string error;
  EXPECT_FALSE(rasteriseSvg(broken, planStretched(broken.bounds(), 10, 10), &error));
  EXPECT_NE(error.find("broken"), std::string::npos);
}

class SvgLeafTest : public RenderTest {
 protected:
  int rastersMade() { return renderer_->drawer().stats().svgs.rastersMade; }
};

TEST_F(SvgLeafTest, HitTestFollowsTheDrawnShape) {
  Stage& stage = makeStage(200, 200);
  auto shape = std::make_shared<Shape>(
      makeSvg("disc", {0, 0, 100, 100}, "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#000\"/>"));
  auto button = std::make_shared<Container>();
  button->addChild(shape);
  stage.addChild(button);
  EXPECT_EQ(stage.hitTest({50, 50}), button.get());
  EXPECT_EQ(stage.hitTest({5, 5}), &stage);  // inside the box, outside the disc
}

TEST_F(SvgLeafTest, RasterisedAgainWhenTheScaleChangesALotOrSettles) {
  Stage& stage = makeStage(400, 400);
  auto shape = std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf));
  stage.addChild(shape);
  BitmapData out = drawStage();
  EXPECT_EQ(rastersMade(), 1);
  EXPECT_EQ(out.pixel(49, 50), 0xFFFF0000u);

  shape->setScale(1.1);  // a small change is drawn stretched while it may still be moving
  drawStage();
  EXPECT_EQ(rastersMade(), 1);
  EXPECT_TRUE(renderer_->needsRedraw(stage));  // it has yet to settle
  for (int i = 0; i < kSettleDraws; ++i) drawStage();
  EXPECT_EQ(rastersMade(), 2);  // held still: made again at its size
  EXPECT_FALSE(renderer_->needsRedraw(stage));

  shape->setScale(2);  // a big change is made again at once
  out = drawStage();
  EXPECT_EQ(rastersMade(), 3);
  EXPECT_EQ(out.pixel(99, 150), 0xFFFF0000u);
  EXPECT_EQ(out.pixel(101, 150), 0xFF000000u);

  shape->setScale(2.1);  // an exact draw does not wait for settling
  drawStageExact();
  EXPECT_EQ(rastersMade(), 4);
}

// A pinch: the scale changes every draw, far beyond 25% in all, and the raster made before it is
// drawn stretched throughout; once the leaf rests it is rasterised anew, once, and the frame is the
// one an exact draw gives.
TEST_F(SvgLeafTest, AScaleInMotionIsDrawnFromTheNearestRasterUntilItRests) {
  Stage& stage = makeStage(400, 400);
  auto shape = std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf));
  shape->setPosition(20, 30);
  stage.addChild(shape);
  drawStage();
  for (int i = 0; i < kSettleDraws; ++i) drawStage();
  ASSERT_EQ(rastersMade(), 1);
  for (double scale : {1.1, 1.3, 1.6, 2.0, 2.5, 3.0, 2.2, 1.5, 2.8}) {
    shape->setScale(scale);
    BitmapData stretched = drawStage();
    EXPECT_EQ(rastersMade(), 1) << scale;
    EXPECT_TRUE(renderer_->needsRedraw(stage));
    // The stretched raster covers what the leaf covers: its left half red, its right half not.
    EXPECT_EQ(stretched.pixel(20 + int(25 * scale), 30 + int(50 * scale)), 0xFFFF0000u) << scale;
    EXPECT_EQ(stretched.pixel(20 + int(75 * scale), 30 + int(50 * scale)), 0xFF000000u) << scale;
  }
  for (int i = 0; i < kSettleDraws; ++i) drawStage();
  BitmapData rested = drawStage();
  EXPECT_EQ(rastersMade(), 2);
  EXPECT_FALSE(renderer_->needsRedraw(stage));

  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface_.get()));
  StageRenderer fresh(sdl.get(), fonts(), StageRendererDef{RasterTiming::Immediate, true, surface_.get()});
  fresh.drawExact(stage);
  BitmapData exact = fresh.readPixels(stage);
  EXPECT_EQ(rested.pixels(), exact.pixels());
}

TEST_F(SvgLeafTest, TurnedLeafGetsATurnedRasterOnceItHoldsStill) {
  Stage& stage = makeStage(300, 300);
  auto shape = std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf));
  shape->setPosition(150, 50);
  stage.addChild(shape);
  drawStage();
  shape->setRotation(90);  // turning: the upright raster is drawn turned
  BitmapData turning = drawStage();
  EXPECT_EQ(rastersMade(), 1);
  for (int i = 0; i < kSettleDraws; ++i) drawStage();
  EXPECT_EQ(rastersMade(), 2);  // held still: rasterised turned
  BitmapData settled = drawStage();
  // The left half, turned clockwise about the corner, lies below it on the left: x 50..150, y 50..100.
  for (const BitmapData* out : {&turning, &settled}) {
    EXPECT_EQ(out->pixel(100, 75), 0xFFFF0000u);
    EXPECT_EQ(out->pixel(100, 125), 0xFF000000u);
    EXPECT_EQ(out->pixel(160, 75), 0xFF000000u);
  }
}

TEST_F(SvgLeafTest, SteadyAlphaDrawsTheSameFromAFadedCopy) {
  Stage& stage = makeStage(200, 200, 0x0000FF);
  auto shape = std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf));
  shape->setAlpha(0.4);
  stage.addChild(shape);
  uint32_t modulated = drawStage().pixel(20, 20);
  EXPECT_EQ(renderer_->drawer().stats().svgs.fadedTexturesHeld, 0);
  drawStage();
  uint32_t faded = drawStage().pixel(20, 20);
  EXPECT_EQ(renderer_->drawer().stats().svgs.fadedTexturesHeld, 1);
  for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(faded, shift), channel(modulated, shift), 2);
  EXPECT_NEAR(red(faded), 102, 2);
}

TEST_F(SvgLeafTest, ShapesSharingADrawingAtOneScaleShareItsRaster) {
  Stage& stage = makeStage(400, 400);
  auto drawing = makeSvg("half", {0, 0, 100, 100}, kLeftHalf);
  for (int i = 0; i < 3; ++i) {
    auto s = std::make_shared<Shape>(drawing);
    s->setX(i * 120);
    stage.addChild(s);
  }
  drawStage();
  EXPECT_EQ(rastersMade(), 1);
}

TEST_F(SvgLeafTest, FreedDrawingsReleaseTheirTexturesAndOffscreenLeavesAreNotRasterised) {
  Stage& stage = makeStage(200, 200);
  {
    auto shape = std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf));
    stage.addChild(shape);
    drawStage();
    EXPECT_EQ(renderer_->drawer().stats().svgs.texturesHeld, 1);
    stage.removeChild(shape.get());
  }
  drawStage();
  EXPECT_EQ(renderer_->drawer().stats().svgs.texturesHeld, 0);

  auto parked = std::make_shared<Shape>(makeSvg("parked", {0, 0, 100, 100}, kLeftHalf));
  parked->setPosition(-400, -800);
  stage.addChild(parked);
  drawStage();
  EXPECT_EQ(rastersMade(), 1);
}

TEST_F(SvgLeafTest, BackgroundRastersArriveForTheNextDraw) {
  Stage& stage = makeStage(200, 200);
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface_.get()));
  StageRenderer background(sdl.get(), fonts(), StageRendererDef{RasterTiming::Background});
  stage.addChild(std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf)));
  background.drawExact(stage);
  EXPECT_EQ(background.readPixels(stage).pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(background.drawer().stats().svgs.rastersMade, 1);
}

// Holding back a first frame: the listing asks for the rasters and draws nothing; once they are in
// it says so, and the next draw shows them whole.
TEST_F(SvgLeafTest, ListingTheNextFrameAsksForItsRastersAndDrawsNothing) {
  Stage& stage = makeStage(200, 200);
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface_.get()));
  StageRenderer background(sdl.get(), fonts(), StageRendererDef{RasterTiming::Background});
  stage.addChild(std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf)));
  SDL_FillRect(surface_.get(), nullptr, 0xFF123456u);
  EXPECT_FALSE(background.isNextFrameComplete(stage));
  bool isComplete = false;
  for (int i = 0; i < 500 && !isComplete; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    isComplete = background.isNextFrameComplete(stage);
  }
  EXPECT_TRUE(isComplete);
  EXPECT_EQ(surfaceRow(surface_.get(), 10)[10], 0xFF123456u);
  EXPECT_EQ(background.drawer().stats().svgs.rastersMade, 1);
  background.draw(stage);
  EXPECT_EQ(surfaceRow(surface_.get(), 10)[10], 0xFFFF0000u);
}

// A first frame is held back only for the rasters that show: one an opaque step hides may still
// be on its way, and those that show are made first.
TEST_F(SvgLeafTest, ANextFrameWaitsOnlyForTheRastersThatShow) {
  Stage& stage = makeStage(200, 200);
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface_.get()));
  StageRenderer background(sdl.get(), fonts(), StageRendererDef{RasterTiming::Background});
  // Slow to rasterise: a large drawing of many soft circles, under an opaque card.
  std::string circles;
  for (int i = 0; i < 60; ++i)
    circles += "<circle cx=\"" + std::to_string(i * 37 % 400) + "\" cy=\"" + std::to_string(i * 53 % 400) +
               "\" r=\"90\" fill=\"#3060c0\" fill-opacity=\"0.3\"/>";
  auto hidden = std::make_shared<Shape>(makeSvg("hidden", {0, 0, 400, 400}, circles));
  hidden->setScale(5);
  stage.addChild(hidden);
  stage.addChild(makeRectShape({0, 0, 200, 200}, 0xFF206040));
  auto shown = std::make_shared<Shape>(makeSvg("half", {0, 0, 100, 100}, kLeftHalf));
  shown->setPosition(0, 150);
  stage.addChild(shown);
  bool isComplete = false;
  for (int i = 0; i < 2000 && !isComplete; ++i) {
    isComplete = background.isNextFrameComplete(stage);
    if (!isComplete) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(isComplete);
  EXPECT_FALSE(background.drawer().areRastersMade()) << "the hidden raster was made before the frame";
  background.draw(stage);
  EXPECT_TRUE(background.wasFrameComplete());
  EXPECT_EQ(surfaceRow(surface_.get(), 160)[10], 0xFFFF0000u);
  EXPECT_EQ(surfaceRow(surface_.get(), 100)[100], 0xFF206040u);
}

// A renderer slow to set up takes over the rasters another one listed for the same view, those it
// has taken in and those still with its workers: they are not made again, and its first frame shows
// them all, as it would have drawn them alone.
TEST_F(SvgLeafTest, AnotherRenderersRastersAreTakenOverNotMadeAgain) {
  Stage& stage = makeStage(200, 200, 0x102030);
  auto addLeaf = [&](int i) {
    auto shape = std::make_shared<Shape>(makeSvg("leaf" + std::to_string(i), {0, 0, 100, 100}, kLeftHalf));
    shape->setPosition(20 + 40 * i, 10 + 40 * i);
    shape->setAlpha(i == 2 ? 0.5 : 1.0);
    stage.addChild(shape);
  };
  SurfacePtr offscreen = makeArgbSurface(200, 200);
  RendererPtr listing(SDL_CreateSoftwareRenderer(offscreen.get()));
  auto lister = std::make_unique<StageRenderer>(listing.get(), fonts(),
                                                StageRendererDef{.rasterTiming = RasterTiming::Background});
  auto listUntilMade = [&] {
    lister->isNextFrameComplete(stage);
    for (int i = 0; i < 1000 && !lister->drawer().areRastersMade(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  for (int i = 0; i < 3; ++i) addLeaf(i);
  listUntilMade();
  EXPECT_TRUE(lister->isNextFrameComplete(stage));  // taken in
  addLeaf(3);
  listUntilMade();  // made, still with the workers

  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface_.get()));
  StageRenderer taker(sdl.get(), fonts(), StageRendererDef{RasterTiming::Background, true, surface_.get()});
  taker.adoptRasters(*lister);
  lister.reset();
  taker.draw(stage);
  EXPECT_TRUE(taker.wasFrameComplete());
  EXPECT_EQ(taker.drawer().stats().svgs.rastersMade, 4);
  EXPECT_EQ(taker.readPixels(stage).pixels(), drawStageExact().pixels());
}

}  // namespace
}  // namespace pf::test
