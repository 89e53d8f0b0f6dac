// The press bounce and the applied mark through the app: a bounce shows (the button grows about its
// middle) and, once over, leaves the tree exactly as a run without bounces leaves it; the item
// applied last is marked in its strip until another is.
#include "feedback/press_bounce.h"

#include <gtest/gtest.h>

#include "catalogue/category_key.h"
#include "composer/applied_marks.h"
#include "platform/headless/tree_dump.h"
#include "shell/cooking_app.h"
#include "sound_session.h"

using namespace testing_app;

namespace {

// No test here answers the gallery's question, so the permission is granted from the start.
pf::HostOptions device() {
  pf::HostOptions o = headlessDevice();
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  return o;
}

// A child's visit of two dishes, one step at a time; the same steps for both sessions.
std::vector<std::function<void(AppSession&, DishSession&)>> steps() {
  // Each step gets the session it acts on as arguments and captures nothing, so one list can drive
  // both sessions. The order matters: each step relies on the screen the one before it left.
  return {
      [](AppSession&, DishSession& d) { d.open("cakeThumb"); },
      [](AppSession&, DishSession& d) { d.pick("toplayer"); },
      [](AppSession& a, DishSession& d) {
        d.tapItem("topScrollcontentToplayer", firstItem(a, "topScrollcontentToplayer", 2));
      },
      [](AppSession&, DishSession& d) { d.pick("topicing"); },
      [](AppSession& a, DishSession&) { a.tap("saveBtn"); },
      [](AppSession& a, DishSession&) { a.tap("backButton"); },
      [](AppSession& a, DishSession&) { a.tap("homeButton"); },
      [](AppSession&, DishSession& d) { d.open("burgerThumb"); },
      [](AppSession&, DishSession& d) { d.pick("base"); },
      [](AppSession& a, DishSession& d) {
        d.tapItem("topScrollcontentBase", firstItem(a, "topScrollcontentBase"));
      },
      [](AppSession& a, DishSession&) { a.tap("clearLastBtn1"); },
  };
}

// The two sessions run in lockstep and differ only in the bounce option and their folders, so a
// difference between the dumps points to the bounce. The trees are compared after every step, and
// the ASSERT ends the test at the first that differs.
TEST(PressBounce, OnceOverTheTreeIsExactlyAsWithoutBounces) {
  app::CookingAppOptions withBounces, withoutBounces;
  withBounces.hasPressBounces = true;
  withoutBounces.hasPressBounces = false;
  AppSession bouncing(device(), freshFolder("bounces-on"), testing_app::builtAssets(), Start::PanelDismissed,
                      app::cookingAppFactory(withBounces));
  AppSession still(device(), freshFolder("bounces-off"), testing_app::builtAssets(), Start::PanelDismissed,
                   app::cookingAppFactory(withoutBounces));
  DishSession bouncingDish(bouncing), stillDish(still);
  int step = 0;
  for (auto& s : steps()) {
    SCOPED_TRACE("step " + std::to_string(step++));
    s(bouncing, bouncingDish);
    s(still, stillDish);
    // The bounce's milliseconds become frames at 60 a second, cut to a whole number, plus two to
    // spare: 250 ms would give 15 + 2 = 17. The session without bounces gets the same count, or
    // whatever else moves would be at another point of its course.
    bouncing.frames(int(app::kBounceMs / 1000 * 60) + 2);
    still.frames(int(app::kBounceMs / 1000 * 60) + 2);
    // Every position, scale and bound of the tree, to the last bit.
    ASSERT_EQ(pf::dumpDisplayTree(bouncing.stage(), {}), pf::dumpDisplayTree(still.stage(), {}));
  }
}

TEST(PressBounce, AButtonGrowsAboutItsMiddleAndComesBack) {
  AppSession app(device(), freshFolder("bounce-shows"));
  DishSession dish(app);
  dish.open("donutThumb");
  ASSERT_GE(dish.composer().categoryNames().size(), 2u);
  pf::DisplayObject& button = *dish.button(app::categoryKey(dish.composer().categoryNames()[1]));
  const double scale = button.scaleX();
  // Measured in the parent's coordinates, where the button's own scale and position both show:
  // growing from a corner would move this centre.
  const pf::Point middle = button.bounds(button.parent()).center();
  app.tapNow("containerBottom." + button.name());
  double largest = 0;
  // Twelve frames, 0.2 s at 60 a second, have to hold the whole bounce: the peak is looked for
  // among them, and the scale must be back after the last. A longer bounce needs a longer loop.
  for (int i = 0; i < 12; ++i) {
    app.frames(1);
    largest = std::max(largest, button.scaleX() / scale);
    const pf::Point now = button.bounds(button.parent()).center();
    EXPECT_NEAR(now.x, middle.x, 1e-6);
    EXPECT_NEAR(now.y, middle.y, 1e-6);
  }
  // The scale is read only once a frame and the peak may fall between two frames, hence the
  // tolerance.
  EXPECT_NEAR(largest, 1 + app::kBounceGrowth, 0.01);
  EXPECT_EQ(button.scaleX(), scale) << "exactly where it started";
}

// Gives the strip's item that has the mark among its children, or null when none has. With more
// than one it records a failure and gives the last. The strip must name a container in the tree.
pf::Container* itemWithMark(AppSession& app, const std::string& strip) {
  auto* row = dynamic_cast<pf::Container*>(app.find(strip));
  pf::Container* marked = nullptr;
  int marks = 0;
  for (auto& item : row->children())
    if (auto* box = dynamic_cast<pf::Container*>(item.get());
        box && box->childByName(app::kAppliedMarkName)) {
      marked = box;
      ++marks;
    }
  EXPECT_LE(marks, 1) << strip;
  return marked;
}

TEST(AppliedMark, TheItemAppliedLastIsMarkedInItsStripUntilAnotherIs) {
  AppSession app(device(), freshFolder("mark"));
  DishSession dish(app);
  dish.open("panCakeThumb");
  const auto& names = dish.composer().categoryNames();
  ASSERT_GE(names.size(), 2u);
  const std::string first = dish.composer().categoryBar().setCategoryItem(app::categoryKey(names[0]))->name();
  const std::string second =
      dish.composer().categoryBar().setCategoryItem(app::categoryKey(names[1]))->name();
  dish.pick(app::categoryKey(names[0]));
  EXPECT_EQ(itemWithMark(app, first), nullptr) << "nothing applied yet";
  dish.tapItem(first, firstItem(app, first, 1));
  EXPECT_EQ(itemWithMark(app, first)->name(), firstItem(app, first, 1));
  // itemWithMark also fails on two marks in a strip, so this shows that the mark moved and was not
  // merely added.
  dish.tapItem(first, firstItem(app, first, 2));
  EXPECT_EQ(itemWithMark(app, first)->name(), firstItem(app, first, 2));
  dish.pick(app::categoryKey(names[1]));
  dish.tapItem(second, firstItem(app, second, 1));
  EXPECT_EQ(itemWithMark(app, second)->name(), firstItem(app, second, 1));
  EXPECT_EQ(itemWithMark(app, first)->name(), firstItem(app, first, 2)) << "each strip keeps its own";
  // The mark takes no tap of its own: a tap on it is a tap on its item.
  auto* mark = itemWithMark(app, second)->childByName(app::kAppliedMarkName).get();
  EXPECT_FALSE(mark->isMouseEnabled());
}

TEST(AppliedMark, TheStackMarksItsLastIngredientAndClearAllTakesTheMarkOff) {
  AppSession app(device(), freshFolder("mark-stack"));
  DishSession dish(app);
  dish.open("sandwichThumb");
  dish.pick("base");
  const std::string strip = dish.composer().categoryBar().setCategoryItem("base")->name();
  dish.tapItem(strip, firstItem(app, strip, 1));
  ASSERT_NE(itemWithMark(app, strip), nullptr);
  EXPECT_EQ(itemWithMark(app, strip)->name(), firstItem(app, strip, 1));
  // Forty frames outlast the 0.6 s fall (36 frames), so the clearing meets an ingredient that has
  // landed.
  app.frames(40);
  app.tap("clearAllBtn1");
  EXPECT_EQ(itemWithMark(app, strip), nullptr);
}

}  // namespace
