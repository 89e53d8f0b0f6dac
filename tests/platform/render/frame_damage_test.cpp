// Drawing only what changed, leaving out what is hidden and copying opaque rasters without
// blending all give the pixels that drawing everything, blended, gives.
#include <gtest/gtest.h>

#include <random>

#include "platform/display/clip.h"
#include "platform/render/occlusion.h"
#include "render_fixture.h"

namespace pf::test {
namespace {

class FrameDamageTest : public RenderTest {
 protected:
  // Draws the frame as a window does (only what changed), then everything again: both must match.
  void expectFrameMatchesWholeRedraw(const char* step) {
    SCOPED_TRACE(step);
    renderer_->draw(*stage_);
    BitmapData changed = renderer_->readPixels(*stage_);
    renderer_->repaint();
    BitmapData whole = renderer_->readPixels(*stage_);
    int differing = 0;
    for (size_t i = 0; i < whole.pixels().size(); ++i) differing += changed.pixels()[i] != whole.pixels()[i];
    EXPECT_EQ(differing, 0);
  }

  static Ref<Shape> makeBlob(const std::string& id, const std::string& colour, double opacity = 1) {
    char body[256];
    std::snprintf(body, sizeof body,
                  "<ellipse cx=\"40\" cy=\"30\" rx=\"38\" ry=\"27\" fill=\"%s\" fill-opacity=\"%g\"/>"
                  "<rect x=\"30\" y=\"5\" width=\"20\" height=\"8\" fill=\"#ffffff\" fill-opacity=\"0.5\"/>",
                  colour.c_str(), opacity);
    return std::make_shared<Shape>(makeSvg(id, {0, 0, 80, 60}, body));
  }

  static Ref<Shape> makeOpaqueCard(const std::string& id, double w, double h) {
    char body[160];
    std::snprintf(body, sizeof body,
                  "<rect width=\"%g\" height=\"%g\" fill=\"#3366aa\"/><circle cx=\"10\" cy=\"10\" r=\"6\" "
                  "fill=\"#ffcc00\"/>",
                  w, h);
    return std::make_shared<Shape>(makeSvg(id, {0, 0, w, h}, body));
  }
};

// Leaves move, turn, fade, scale, hide, change order and leave, over an opaque card and inside a
// clipping container; after every step the frame drawn from the changes is the whole frame.
TEST_F(FrameDamageTest, EveryKindOfChangeDrawsTheSamePixelsAsTheWholeFrame) {
  Stage& stage = makeStage(240, 200, 0x204060);
  auto card = makeOpaqueCard("card", 120, 90);
  card->setPosition(20, 20);
  stage.addChild(card);
  auto window = std::make_shared<Container>();
  window->setClipRect(Rect{0, 0, 150, 120});
  window->setPosition(60, 50);
  stage.addChild(window);
  std::vector<Ref<Shape>> blobs;
  const char* colours[] = {"#e05050", "#50c050", "#5050e0", "#d0a020"};
  for (int i = 0; i < 4; ++i) {
    auto blob = makeBlob("blob" + std::to_string(i), colours[i], i == 2 ? 0.6 : 1.0);
    blob->setPosition(10 + 30 * i, 15 + 20 * i);
    (i % 2 ? static_cast<Container&>(*window) : static_cast<Container&>(stage)).addChild(blob);
    blobs.push_back(blob);
  }
  auto bar = makeRectShape({0, 170, 240, 30}, 0x99FFFFFF);
  stage.addChild(bar);
  expectFrameMatchesWholeRedraw("first frame");

  struct Step {
    const char* name;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"moved by a fraction", [&] { blobs[0]->setX(blobs[0]->x() + 7.4); }},
      {"moved inside the clip", [&] { blobs[1]->setY(blobs[1]->y() + 33); }},
      {"turned", [&] { blobs[2]->setRotation(23); }},
      {"turned again", [&] { blobs[2]->setRotation(41); }},
      {"faded", [&] { blobs[3]->setAlpha(0.45); }},
      {"scaled", [&] { blobs[0]->setScale(1.7); }},
      {"hidden", [&] { blobs[3]->setVisible(false); }},
      {"brought to the front", [&] { stage.addChild(blobs[0]); }},
      {"clip moved", [&] { window->setX(window->x() - 25); }},
      {"opaque card over a blob", [&] { card->setPosition(0, 10); }},
      {"removed", [&] { blobs[2]->removeFromParent(); }},
      {"background colour", [&] { stage.backgroundColor = 0x402010; }},
  };
  for (const Step& step : steps) {
    step.change();
    expectFrameMatchesWholeRedraw(step.name);
    expectFrameMatchesWholeRedraw(step.name);  // and once more, settled
  }
}

// A still stage draws nothing; a small move draws only around the old and the new place.
TEST_F(FrameDamageTest, OnlyTheAreasThatChangedAreDrawnAgain) {
  Stage& stage = makeStage(400, 400, 0x102030);
  stage.addChild(makeOpaqueCard("wide", 400, 400));
  auto blob = makeBlob("small", "#e05050");
  blob->setPosition(100, 100);
  stage.addChild(blob);
  renderer_->draw(stage);
  ASSERT_EQ(renderer_->lastDamage().size(), 1u);
  EXPECT_EQ(areaOf(renderer_->lastDamage()[0]), 400 * 400);

  renderer_->draw(stage);
  EXPECT_TRUE(renderer_->lastDamage().empty());

  blob->setX(110);
  renderer_->draw(stage);
  int64_t area = 0;
  for (const SDL_Rect& r : renderer_->lastDamage()) {
    area += areaOf(r);
    EXPECT_TRUE(containsRect(SDL_Rect{100, 100, 91, 61}, r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
  EXPECT_GT(area, 0);
}

// An opaque layer that covers the stage hides everything under it, however it changes; a
// see-through one hides nothing.
TEST_F(FrameDamageTest, WhatAnOpaqueLayerCoversIsLeftOut) {
  Stage& stage = makeStage(200, 200, 0x000000);
  auto under = makeBlob("under", "#e05050");
  stage.addChild(under);
  auto cover = makeOpaqueCard("cover", 260, 240);
  cover->setPosition(-30, -20);
  stage.addChild(cover);
  auto above = makeBlob("above", "#50c050", 0.5);
  stage.addChild(above);
  renderer_->draw(stage);
  ASSERT_EQ(renderer_->drawnOps().size(), 2u);  // the cover and the leaf above it
  EXPECT_TRUE(renderer_->drawnOps()[0].isOpaque);

  under->setRotation(30);
  renderer_->draw(stage);
  EXPECT_TRUE(renderer_->lastDamage().empty());

  cover->setAlpha(0.99);
  renderer_->draw(stage);
  EXPECT_EQ(renderer_->drawnOps().size(), 4u);  // background, the leaf under, the cover, the leaf above
}

// What stays the same at the bottom of whole frames (a card, turned, faded and blended leaves under
// a moving one) is kept as a layer and copied: frames drawn from it, whole or only where they
// changed, are those drawn step by step; a change inside the layer draws it again.
TEST_F(FrameDamageTest, ALayerOfWhatStaysTheSameDrawsTheSamePixelsAsEveryStep) {
  Stage& stage = makeStage(240, 200, 0x204060);
  auto card = makeOpaqueCard("card", 120, 90);
  card->setPosition(20, 20);
  stage.addChild(card);
  std::vector<Ref<Shape>> under;
  const char* colours[] = {"#e05050", "#50c050", "#5050e0"};
  for (int i = 0; i < 3; ++i) {
    auto blob = makeBlob("under" + std::to_string(i), colours[i], i == 1 ? 0.6 : 1.0);
    blob->setPosition(15 + 45 * i, 30 + 25 * i);
    stage.addChild(blob);
    under.push_back(blob);
  }
  under[0]->setRotation(27);
  under[2]->setAlpha(0.7);
  auto moving = makeBlob("moving", "#d0a020", 0.8);
  stage.addChild(moving);
  auto expectWholeFrameMatches = [&](const char* step, bool isWhole) {
    SCOPED_TRACE(step);
    if (isWhole) renderer_->invalidate();
    renderer_->draw(stage);
    BitmapData drawn = renderer_->readPixels(stage);
    renderer_->repaint();
    BitmapData everyStep = renderer_->readPixels(stage);
    int differing = 0;
    for (size_t i = 0; i < drawn.pixels().size(); ++i)
      differing += drawn.pixels()[i] != everyStep.pixels()[i];
    EXPECT_EQ(differing, 0);
  };
  // The turned leaf and the faded one get rasters of their own once they have held still.
  for (int i = 0; i < kSettleDraws + 2; ++i) expectWholeFrameMatches("settling", true);
  for (int frame = 0; frame < 12; ++frame) {
    moving->setPosition(10 + 17 * frame, 140 - 9 * frame);
    expectWholeFrameMatches("moving on top", frame % 3 != 2);
    if (frame >= 1) {  // the first one keeps what the layer holds from then on
      EXPECT_EQ(renderer_->layerSteps(), renderer_->drawnOps().size() - 1) << frame;
    }
  }
  under[1]->setX(under[1]->x() + 6);  // inside the layer: drawn step by step, then kept anew
  expectWholeFrameMatches("changed under", true);
  EXPECT_EQ(renderer_->layerSteps(), 0u);
  moving->setX(30);
  expectWholeFrameMatches("moving again", true);
  moving->setX(60);
  expectWholeFrameMatches("and again", true);
  EXPECT_GT(renderer_->layerSteps(), 0u);
  stage.backgroundColor = 0x402010;
  expectWholeFrameMatches("background colour", true);
  EXPECT_EQ(renderer_->layerSteps(), 0u);
}

// A target that keeps nothing between presents (a GL back buffer, played here by a surface painted
// over before every frame): frames are drawn only where they changed, into a stage texture, and the
// whole of it is shown each time: what drawing every step gives, and once all has settled what an
// exact draw gives.
TEST_F(FrameDamageTest, AStageTextureDrawsOnlyTheChangesForATargetThatKeepsNothing) {
  Stage& stage = makeStage(240, 200, 0x204060);
  auto card = makeOpaqueCard("card", 120, 90);
  card->setPosition(20, 20);
  stage.addChild(card);
  auto blob = makeBlob("blob", "#e05050", 0.7);
  stage.addChild(blob);
  auto turned = makeBlob("turned", "#5050e0");
  turned->setPosition(150, 60);
  turned->setRotation(30);
  stage.addChild(turned);
  SurfacePtr shown = makeArgbSurface(240, 200);
  RendererPtr sdl(SDL_CreateSoftwareRenderer(shown.get()));
  StageRenderer kept(sdl.get(), fonts(), StageRendererDef{RasterTiming::Immediate, false, nullptr});
  auto showsEveryStep = [&] {
    BitmapData drawn = kept.readPixels(stage);
    SDL_FillRect(shown.get(), nullptr, 0xFFFF00FFu);
    kept.repaint();
    EXPECT_EQ(drawn.pixels(), kept.readPixels(stage).pixels());
  };
  for (int frame = 0; frame < 14; ++frame) {
    SCOPED_TRACE(frame);
    blob->setPosition(10 + 9 * frame, 100 - 5 * frame);
    if (frame == 9) turned->setRotation(55);
    SDL_FillRect(shown.get(), nullptr, 0xFFFF00FFu);  // what a presented back buffer may hold
    kept.draw(stage);
    ASSERT_FALSE(kept.lastDamage().empty());
    if (frame > 0 && frame != 9) {
      int64_t area = 0;
      for (const SDL_Rect& r : kept.lastDamage()) area += areaOf(r);
      EXPECT_LT(area, 240 * 200 / 2);
    }
    showsEveryStep();
  }
  for (int i = 0; i <= kSettleDraws; ++i) kept.draw(stage);
  SDL_FillRect(shown.get(), nullptr, 0xFFFF00FFu);
  kept.draw(stage);
  EXPECT_TRUE(kept.lastDamage().empty());  // nothing changed: nothing to show
  kept.invalidate();
  kept.draw(stage);
  EXPECT_EQ(kept.readPixels(stage).pixels(), drawStageExact().pixels());
}

// Copying an opaque raster without blending gives the pixels blending it gives, over opaque and
// over transparent pixels alike.
TEST_F(FrameDamageTest, OpaqueRastersCopiedWithoutBlendingMatchBlending) {
  for (uint32_t under : {0xFF8040C0u, 0x00000000u, 0x80FFFFFFu}) {
    SCOPED_TRACE(under);
    SurfacePtr card = makeArgbSurface(64, 48);
    std::mt19937 random(5);
    for (int y = 0; y < card->h; ++y)
      for (int x = 0; x < card->w; ++x) surfaceRow(card.get(), y)[x] = 0xFF000000u | (random() & 0xFFFFFF);
    auto drawWith = [&](bool isMarkedOpaque) {
      SurfacePtr target = makeArgbSurface(100, 100);
      SDL_FillRect(target.get(), nullptr, under);
      RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
      TexturePtr texture = makeTexture(sdl.get(), card.get());
      TextureSource source{.texture = texture.get(),
                           .raster = nullptr,
                           .serial = nextTextureSerial(),
                           .widthPx = card->w,
                           .heightPx = card->h,
                           .isOpaque = isMarkedOpaque};
      for (Matrix m : {Matrix{1, 0, 0, 1, 10, 10}, Matrix{1.37, 0, 0, 0.8, 20.3, 50.6}}) {
        DrawOp op = makeTextureOp(source, Rect{0, 0, 64, 48}, m, 1.0, nullptr);
        EXPECT_EQ(op.isOpaque, isMarkedOpaque);
        drawOp(sdl.get(), op);
      }
      SDL_RenderFlush(sdl.get());
      std::vector<uint32_t> pixels(100 * 100);
      for (int y = 0; y < 100; ++y) std::copy_n(surfaceRow(target.get(), y), 100, pixels.data() + y * 100);
      return pixels;
    };
    EXPECT_EQ(drawWith(true), drawWith(false));
  }
}

}  // namespace
}  // namespace pf::test
