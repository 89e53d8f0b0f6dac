/*
 * Drives the app through headless sessions to check the home screen's sliding strip of thumbnails
 * and the gallery question raised when a dish opens. The tests start from phone() and a fresh
 * folder, send taps, drags or raw pointer events, then read the result from the shell's scene name
 * and theme key or from the display tree. "Scene 1" is the home screen and "Scene 2" an opened
 * dish. The strip can go on moving after a drag ends, so a test that compares its position calls
 * settleHomeStrip() first.
 */
#include <cmath>
#include <optional>

#include "app_support/app_session.h"
#include "platform/backends/headless/headless_camera_roll.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/storage/key_value_store.h"

using testing_app::AppSession;
using testing_app::freshFolder;

namespace {
pf::HostOptions phone() {
  pf::HostOptions o;
  o.isHeadless = true;
  return o;
}
// The cast is unchecked, so this may be called only on a session whose camera roll is the headless
// one, as with the options from phone().
int questionsShown(AppSession& app) {
  return static_cast<pf::HeadlessCameraRoll*>(app.services().bundle().cameraRoll)->questionsShown();
}
}  // namespace

TEST(HomeScreen, ThumbnailsInCatalogueOrderAndATapOnAStillStripOpensItsDish) {
  AppSession app(phone(), freshFolder("open"));
  auto* strip = dynamic_cast<pf::Container*>(app.find("mainScrollContent"));
  ASSERT_TRUE(strip);
  std::vector<std::string> names;
  for (auto& c : strip->children()) names.push_back(c->name());
  EXPECT_EQ(names, app.shell().catalogueOrder());
  // 1920 is the stage height that phone() gives when no profile or size is set.
  EXPECT_NEAR(strip->height(), 0.5 * 1920, 1e-6);
  app.tap("icecreamThumb");
  EXPECT_EQ(app.shell().currentScene(), "Scene 2");
  EXPECT_EQ(app.shell().themeKey(), "icecreamThumb");
  EXPECT_EQ(app.find("homeContainer"), nullptr);
}

// The strip's container stands at 0.4 H and is W x 0.5 H, each cut to a whole pixel by dropping
// the fraction (717.6 is 717, not 718), on screens whose H makes a fraction of them.
TEST(HomeScreen, TheStripStandsAtTheWholePixelsBelowFourTenthsOfTheScreen) {
  struct Case {
    const char* profile;
    std::optional<std::pair<int, int>> size;
    double w, h;
  };
  const Case cases[] = {{"android-no-fullscreen", std::nullopt, 1080, 1794},   // 0.4 H = 717.6
                        {"ios-phone", std::nullopt, 1170, 2532},               // 1012.8
                        {"desktop-test", std::pair{1080, 1797}, 1080, 1797}};  // 718.8, and 0.5 H = 898.5
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    pf::HostOptions o = phone();
    o.deviceProfile = c.profile;
    // The comma joins both assignments under the one if, so a case without a size keeps its
    // profile's own screen.
    if (c.size) o.stageWidthPx = c.size->first, o.stageHeightPx = c.size->second;
    AppSession app(o, freshFolder("strip-place"));
    // The expected places below are worked out from c.h, so a profile of another height must stop
    // the test here.
    ASSERT_DOUBLE_EQ(app.shell().metrics().height, c.h);
    auto* box = dynamic_cast<pf::Container*>(app.find("homeContainer"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->y(), std::floor(0.4 * c.h));
    // Its rectangle, the first child, is the declared area.
    pf::Rect area = box->childAt(0)->bounds(box);
    EXPECT_EQ(area.width, std::floor(c.w));
    // For the 1797 px screen this is 898, while the strip inside keeps the unrounded 898.5 checked
    // below.
    EXPECT_EQ(area.height, std::floor(0.5 * c.h));
    auto* strip = app.find("mainScrollContent");
    EXPECT_NEAR(strip->height(), 0.5 * c.h, 1e-6);
    EXPECT_NEAR(strip->bounds(nullptr).y, std::floor(0.4 * c.h), 1e-6);
  }
}

TEST(HomeScreen, ATapWhileTheStripGlidesOpensNothing) {
  AppSession app(phone(), freshFolder("glide"));
  // A fast fling to the left, then at once a tap where a thumbnail is.
  app.drag({900, 1150}, {200, 1150}, 0.1);
  // Without this the next check would prove nothing: the tap has to land while the strip is still
  // moving.
  ASSERT_TRUE(app.shell().homeScroll()->isMoving());
  app.tapAt({540, 1150});
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");
  // Once it has come to rest, the thumbnail under the finger opens.
  for (int i = 0; i < 600 && app.shell().homeScroll()->isMoving(); ++i) app.frames(1);
  // The same point as before, so only the strip's rest can explain the different outcome. If 600
  // frames were not enough, the scene check below would fail.
  app.tapAt({540, 1150});
  EXPECT_EQ(app.shell().currentScene(), "Scene 2");
}

TEST(HomeScreen, ADragFromBetweenTwoThumbnailsScrollsTheStripAndATapThereOpensNothing) {
  AppSession app(phone(), freshFolder("gap"));
  auto* strip = app.find("mainScrollContent");
  ASSERT_TRUE(strip);
  // A point of the strip's band that no thumbnail covers: between the first two of the top row.
  pf::Rect first = app.find("burgerThumb")->visibleBounds(nullptr);
  pf::Rect second = app.find("sandwichThumb")->visibleBounds(nullptr);
  ASSERT_LT(first.right(), second.x) << "the thumbnails have no gap between them";
  // Midway between the two facing edges, at half the first thumbnail's height.
  pf::Point gap{(first.right() + second.x) / 2, first.y + first.height / 2};
  pf::DisplayObject* hit = app.stage().hitTest(gap);
  for (auto& thumb : dynamic_cast<pf::Container*>(strip)->children())
    ASSERT_FALSE(dynamic_cast<pf::Container*>(thumb.get())->contains(hit))
        << "the point is on " << thumb->name();

  app.tapAt(gap);
  app.frames(2);
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");

  double leftEnd = strip->bounds(nullptr).x;
  app.drag(gap, {gap.x - 400, gap.y}, 0.5);
  app.settleHomeStrip();
  // Half of the 400 px drag is enough to pass, so the exact distance travelled is not fixed here.
  EXPECT_LT(strip->bounds(nullptr).x, leftEnd - 200);
}

TEST(HomeScreen, TwoQuickTapsOpenOneDish) {
  AppSession app(phone(), freshFolder("two-taps"));
  pf::Point first = app.centreOf("burgerThumb"), second = app.centreOf("icecreamThumb");
  auto& input = app.stage().input();
  // Both taps are complete before any frame is run, so the second arrives with no frame between it
  // and the first.
  input.pointerDown(1, first, 0);
  input.pointerUp(1, first, 10);
  input.pointerDown(2, second, 20);
  input.pointerUp(2, second, 30);
  app.frames(2);
  EXPECT_EQ(app.shell().themeKey(), "burgerThumb");
  app.close();
  // Counted after the session is closed, so a second opening at any point in it would show.
  int opened = 0;
  for (auto& name : app.analyticsEventNames()) opened += name == "Game Opened";
  EXPECT_EQ(opened, 1);
}

TEST(HomeScreen, ReturningHomeRebuildsTheStripAtItsLeftEnd) {
  auto o = phone();
  o.galleryPermission = pf::GalleryPermissionMode::Granted;  // the question would cover the dish
  AppSession app(o, freshFolder("return"));
  double leftEnd = app.find("mainScrollContent")->bounds(nullptr).x;
  app.drag({790, 1000}, {190, 1000}, 1.0);
  app.settleHomeStrip();
  // The strip must really have left its start, or finding it there after the return would say
  // nothing.
  ASSERT_LT(app.find("mainScrollContent")->bounds(nullptr).x, leftEnd - 100);
  app.openDish("iceCream2Thumb");
  app.tap("homeButton");
  app.frames(2);
  EXPECT_EQ(app.shell().currentScene(), "Scene 1");
  // Found by name again, since the strip from before the dish was opened has been replaced.
  EXPECT_NEAR(app.find("mainScrollContent")->bounds(nullptr).x, leftEnd, 1e-6);
}

TEST(GalleryPermission, AskedOncePerInstallationAcrossRuns) {
  auto data = freshFolder("permission-data");
  auto o = phone();
  // Both runs share this data folder while their output folders differ, so it is what carries the
  // record from one to the other.
  o.dataDir = data.string();
  {
    AppSession app(o, freshFolder("permission-run1"));
    app.openDish("burgerThumb");
    EXPECT_EQ(questionsShown(app), 1);
    // Read before the answer is given: the record marks that the question was put, whatever the
    // reply.
    auto* request = app.services().bundle().stores->open("permission").find("request");
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, true);
    app.services().hooks().answerPermission(false);  // refused
    app.tap("homeButton");
    app.frames(2);
    app.openDish("pizzaThumb");
    // Still 1 after a second dish, so a refusal does not bring the question back within the run.
    EXPECT_EQ(questionsShown(app), 1);
  }
  {
    AppSession app(o, freshFolder("permission-run2"));
    app.openDish("burgerThumb");
    // The count belongs to this session's own camera roll, so 0 means that the second run never
    // asked.
    EXPECT_EQ(questionsShown(app), 0);
  }
}

TEST(GalleryPermission, NotAskedAndNotRecordedWhenAlreadyGranted) {
  auto o = phone();
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  AppSession app(o, freshFolder("granted"));
  app.openDish("burgerThumb");
  EXPECT_EQ(questionsShown(app), 0);
  // Checks that the key is absent, which a stored false would not satisfy.
  EXPECT_FALSE(app.services().bundle().stores->open("permission").has("request"));
}
