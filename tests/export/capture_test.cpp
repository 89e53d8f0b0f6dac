// What the saved picture holds: the dish layer in its own coordinates over a fresh orange fill.
#include <thread>

#include "composer/all_food_class.h"
#include "export_session.h"

using namespace testing_export;

namespace {

constexpr uint32_t kFill = 0x80FF9900;

// A layered dish's variant that shows at open, and another of the same layer that does not.
struct Swap {
  pf::Ref<> shown, other;
};
Swap firstLayerSwap(AppSession& app) {
  auto* composer = app.shell().composer();
  for (auto& layer : composer->layerTable()) {
    Swap s;
    for (auto& variant : layer) (variant->isVisible() ? s.shown : s.other) = variant;
    if (s.shown && s.other) return s;
  }
  ADD_FAILURE() << "no layer with a shown and a hidden variant";
  return {};
}

// Pixels where `a` has the fill and `b` does not, or the other way round.
int fillDifferences(const test_support::DecodedPicture& a, const test_support::DecodedPicture& b) {
  int n = 0;
  for (size_t i = 0; i < a.argb.size() && i < b.argb.size(); ++i)
    if ((a.argb[i] == kFill) != (b.argb[i] == kFill)) ++n;
  return n;
}

}  // namespace

TEST(Capture, IsTheDishLayerAt750By1000WhereverTheDishIsZoomedOrPanned) {
  AppSession app(phone(), freshFolder("capture-zoom"));
  app.openDish("cake1Thumb");
  auto unzoomed = decodeFile(finishAndSave(app));
  ASSERT_TRUE(unzoomed.isDecoded);
  EXPECT_EQ(unzoomed.widthPx, 750);
  EXPECT_EQ(unzoomed.heightPx, 1000);

  // Back to editing, a pinch to zoom in and a drag to pan.
  app.tap("backButton");
  DishSession dish(app);
  const pf::Matrix fitted = dish.zoomall().matrix();
  dish.pinch({0.3 * dish.W(), 0.4 * dish.H()}, 2.5);
  pf::Point from = dish.dishPoint();
  app.drag(from, {from.x + 0.2 * dish.W(), from.y + 0.1 * dish.H()}, 0.5);
  app.frames(60);
  const pf::Matrix zoomedIn = dish.zoomall().matrix();
  ASSERT_GT(zoomedIn.a, 1.5 * fitted.a) << "the pinch zoomed the dish";
  auto zoomed = decodeFile(finishAndSave(app));
  ASSERT_TRUE(zoomed.isDecoded);
  EXPECT_EQ(zoomed.argb, unzoomed.argb) << "zoom and pan never reach the picture";
}

// Without the dish's background the fill shows around the stack, where an item taken off was.
TEST(Capture, ASecondCaptureNoLongerShowsWhatWasTakenOffSince) {
  AppSession app(phone(), freshFolder("capture-again"));
  DishSession dish(app);
  dish.open("burgerThumb");
  hideDishBackground(app);
  dish.pick("base");
  dish.tapItem("topScrollcontentBase", "topScrollcontentBase_classic");
  dish.pick("patty");
  dish.tapItem("topScrollcontentPatty", "topScrollcontentPatty_beef");
  app.frames(dish.frames(kSlideSeconds));
  ASSERT_EQ(dish.composer().stackBuilder().items().size(), 2u);
  auto first = decodeFile(finishAndSave(app));

  // The child takes the patty off again.
  app.tap("backButton");
  app.tap("clearLastBtn1");
  app.frames(2);
  ASSERT_EQ(dish.composer().stackBuilder().items().size(), 1u);
  auto second = decodeFile(finishAndSave(app));

  // The same dish drawn once over a fresh fill: what the second picture must be.
  pf::BitmapData expected(750, 1000, kFill);
  expected.draw(dish.zoomall());
  ASSERT_TRUE(second.isDecoded);
  EXPECT_EQ(second.argb, expected.pixels());
  EXPECT_GT(fillDifferences(first, second), 100) << "where the patty was, the fill shows again";
}

// A layered dish's part that goes (a blank item) leaves the fill where it was, too.
TEST(Capture, ASecondCaptureAfterABlankItemNoLongerShowsThePart) {
  AppSession app(phone(), freshFolder("capture-blank"));
  DishSession dish(app);
  dish.open("cakeThumb");
  hideDishBackground(app);
  dish.pick("toys");
  dish.tapItem("topScrollcontentToys", "toys3");
  app.frames(2);
  auto first = decodeFile(finishAndSave(app));
  app.tap("backButton");
  dish.pick("toys");
  dish.tapItem("topScrollcontentToys", "blank");
  app.frames(2);
  auto second = decodeFile(finishAndSave(app));
  pf::BitmapData expected(750, 1000, kFill);
  expected.draw(dish.zoomall());
  EXPECT_EQ(second.argb, expected.pixels());
  EXPECT_GT(fillDifferences(first, second), 100) << "where the toy was, the fill shows again";
}

TEST(Capture, TheFirstCaptureOfTheNextVisitStartsFromTheOrangeFill) {
  AppSession app(phone(), freshFolder("capture-next"));
  app.openDish("pizzaThumb");
  hideDishBackground(app);
  finishAndSave(app);
  app.tap("nextButton");
  app.waitForDish();
  ASSERT_EQ(app.shell().themeKey(), "cake1Thumb");
  hideDishBackground(app);
  ASSERT_TRUE(pictureExport(app)->picture());
  for (uint32_t p : pictureExport(app)->picture()->pixels()) ASSERT_EQ(p, kFill);
  auto picture = decodeFile(finishAndSave(app));
  pf::BitmapData expected(750, 1000, kFill);
  expected.draw(*app.find("zoomall"));
  EXPECT_EQ(picture.argb, expected.pixels()) << "nothing of the pizza shows through";
  EXPECT_GT(std::count(picture.argb.begin(), picture.argb.end(), kFill), 1000);
}

// The picture is drawn while the child looks at the preview; what changes after that is drawn again.
TEST(Capture, ADishChangedAfterItsPictureWasDrawnAheadIsDrawnAgainAtTheTap) {
  AppSession app(phone(), freshFolder("capture-ahead"));
  app.openDish("donutThumb");
  hideDishBackground(app);
  app.tap("saveBtn");
  // The dish's rasters are made on a worker thread, in real time.
  for (int i = 0; i < 1000 && !pictureExport(app)->isPictureCurrent(); ++i) {
    app.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(pictureExport(app)->isPictureCurrent()) << "drawn ahead of the tap";
  auto* zoomall = app.find("zoomall");
  zoomall->setScale(zoomall->scaleX() * 2);
  EXPECT_TRUE(pictureExport(app)->isPictureCurrent()) << "zoom does not reach the picture";

  Swap swap = firstLayerSwap(app);
  ASSERT_TRUE(swap.shown);
  swap.shown->setVisible(false);
  EXPECT_FALSE(pictureExport(app)->isPictureCurrent());
  app.tapNow("captureButton");  // before any frame could draw it ahead again
  waitForSaves(app);
  auto files = galleryFiles(app);
  ASSERT_EQ(files.size(), 1u);
  pf::BitmapData expected(750, 1000, kFill);
  expected.draw(*zoomall);
  EXPECT_EQ(decodeFile(files[0]).argb, expected.pixels());
}

TEST(Capture, TwoSavesInTheSameSecondKeepBothPictures) {
  AppSession app(phone(), freshFolder("capture-twice"));
  app.openDish("donutThumb");
  fs::path first = finishAndSave(app);
  fs::path second = finishAndSave(app);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_TRUE(decodeFile(first).isDecoded);
  EXPECT_TRUE(decodeFile(second).isDecoded);
}
