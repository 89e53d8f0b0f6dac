// The category bar and the item strip, played through the app: the bar's buttons and labels, the
// pick with its glow and its strip, the top bar's slides and the single tap on the dish.

#include "app_support/dish_session.h"
#include "catalogue/dish_catalogue.h"
#include "platform/display/text_field.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
using testing_app::headlessDevice;
using testing_app::kSlideSeconds;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> labelsOnBar(DishSession& dish) {
  std::vector<std::string> labels;
  for (auto& button : dish.composer().categoryBar().buttons()) {
    auto field = std::dynamic_pointer_cast<pf::Container>(button)->childByName<pf::TextField>("nameTF");
    labels.push_back(field ? field->text() : "?");
  }
  return labels;
}

std::vector<std::string> namesOnBar(DishSession& dish) {
  std::vector<std::string> names;
  for (auto& button : dish.composer().categoryBar().buttons()) names.push_back(button->name());
  return names;
}

}  // namespace

TEST(CategoryBar, OneButtonPerCategoryWithTheLabelsOfItsLanguage) {
  struct Case {
    const char* theme;
    const char* lang;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"burgerThumb",
       "en",
       {"Base", "Patty", "Cheese", "Sauces", "Egg", "Veggies 1", "Veggies 2", "Herbs", "Bread"}},
      {"burgerThumb",
       "ja",
       {"ベース", "パティ", "チーズ", "ソース", "卵", "野菜 1", "野菜 2", "ハーブ", "パン"}},
      {"burgerThumb",
       "fr",
       {"Base", "Petit pâté", "Fromage", "Sauces", "Oeuf", "Légumes 1", "Légumes 2", "Herbes", "Pain"}},
      {"sandwichThumb", "en", {"Base", "Meat", "Veggies1", "Veggies2", "Cheese", "Sauces", "Herbs", "Bread"}},
      {"sandwichThumb", "ru", {"Основа", "Мясо", "Овощи1", "Овощи2", "Сыр", "Соусы", "Зелень", "Хлеб"}},
  };
  for (const Case& c : cases) {
    AppSession app(headlessDevice(c.lang), freshFolder(std::string("bar-") + c.theme + c.lang));
    DishSession dish(app);
    dish.open(c.theme);
    EXPECT_EQ(labelsOnBar(dish), c.labels) << c.theme << " " << c.lang;
    std::vector<std::string> keys;
    for (auto& category : app::findTheme(c.theme)->categories) keys.push_back(category.key());
    EXPECT_EQ(namesOnBar(dish), keys) << c.theme;
    // Device fonts for the Cyrillic and CJK languages, the app's own otherwise.
    bool isDevice = std::string(c.lang) == "ja" || std::string(c.lang) == "ru";
    auto field = std::dynamic_pointer_cast<pf::Container>(dish.composer().categoryBar().buttons()[0])
                     ->childByName<pf::TextField>("nameTF");
    EXPECT_EQ(field->fontMode() == pf::FontMode::Device, isDevice) << c.lang;
    EXPECT_FALSE(field->isSelectable());
    // Nothing is open and nothing glows when the dish opens.
    EXPECT_EQ(dish.composer().prevCategoryBtnName(), "");
    EXPECT_EQ(dish.composer().selectedCategoryName(), "");
    for (auto& b : dish.composer().categoryBar().buttons()) EXPECT_TRUE(b->filters().empty());
  }
}

// Gap, button, gap, ..., button, gap; the gap is 3% of the button symbol's own width, so it is
// the same on a phone and a tablet although the buttons are scaled differently.
TEST(CategoryBar, GapFollowsTheSymbolNotTheScreen) {
  std::vector<double> gaps;
  for (const char* profile : {"android-phone", "android-tablet"}) {
    AppSession app(headlessDevice("en", profile), freshFolder(std::string("gap-") + profile));
    DishSession dish(app);
    dish.open("pizzaThumb");
    auto& buttons = dish.composer().categoryBar().buttons();
    ASSERT_EQ(buttons.size(), 10u);
    const double gap = buttons[0]->x();
    for (size_t i = 1; i < buttons.size(); ++i)
      EXPECT_NEAR(buttons[i]->x() - (buttons[i - 1]->x() + buttons[i - 1]->width()), gap, 1e-6) << i;
    for (auto& b : buttons) EXPECT_NEAR(b->height(), 0.1 * dish.H(), 1e-6);
    // The closing spacer is one gap wide: the row ends one gap after the last button.
    const auto& last = buttons.back();
    EXPECT_NEAR(dish.composer().content()->width(), std::max(dish.W(), last->x() + last->width() + gap),
                1.01);
    gaps.push_back(gap);
  }
  EXPECT_DOUBLE_EQ(gaps[0], gaps[1]);
  EXPECT_GT(gaps[0], 1);
}

// A label on one line sits one sixth of its field's height lower than one that wraps.
TEST(CategoryBar, OneLineLabelsDropBySixthOfTheirField) {
  AppSession app(headlessDevice(), freshFolder("label-drop"));
  DishSession dish(app);
  dish.open("sundaeCakeThumb");
  std::vector<double> oneLine, wrapped;
  double fieldHeight = 0;
  for (auto& button : dish.composer().categoryBar().buttons()) {
    auto field = std::dynamic_pointer_cast<pf::Container>(button)->childByName<pf::TextField>("nameTF");
    fieldHeight = field->height();
    (field->numLines() == 1 ? oneLine : wrapped).push_back(field->y());
  }
  ASSERT_FALSE(oneLine.empty());
  ASSERT_FALSE(wrapped.empty()) << "\"Side Decorations 1\" should wrap";
  for (double y : oneLine) EXPECT_NEAR(y - wrapped[0], fieldHeight / 6, 1e-9);
  for (double y : wrapped) EXPECT_DOUBLE_EQ(y, wrapped[0]);
}

TEST(CategoryPick, GlowTopBarAndStripInTheirPlaces) {
  AppSession app(headlessDevice(), freshFolder("pick"));
  DishSession dish(app);
  dish.open("donutThumb");
  app::AllFoodClass& c = dish.composer();
  EXPECT_FALSE(dish.topBar().isVisible());
  app.tap("containerBottom.syrup");
  // The slide has only begun; the strip is up at once.
  EXPECT_TRUE(dish.topBar().isVisible());
  EXPECT_TRUE(c.isTopbar());
  EXPECT_EQ(c.prevCategoryBtnName(), "syrup");
  EXPECT_EQ(c.selectedCategoryName(), "topScrollcontentsyrups");
  EXPECT_TRUE(app.isShown("topScrollcontentsyrups"));
  app.frames(dish.frames(kSlideSeconds));
  EXPECT_DOUBLE_EQ(dish.topBar().y(), 0.8 * dish.H());
  // Only the picked button glows: white, blur 6, strength 12, one pass.
  for (auto& b : c.categoryBar().buttons()) {
    if (b->name() == "syrup") {
      ASSERT_EQ(b->filters().size(), 1u);
      EXPECT_EQ(b->filters()[0],
                (pf::GlowFilter{
                    .color = 0xFFFFFF, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 12, .quality = 1}));
    } else {
      EXPECT_TRUE(b->filters().empty()) << b->name();
    }
  }
  EXPECT_EQ(c.borderAdded(), dish.button("syrup"));
  // The strip: at (0.01 W, 0.81 H), 0.08 H high, in the newest strip container.
  auto* strip = app.find("topScrollcontentsyrups");
  pf::Rect onStage = strip->visibleBounds(nullptr);
  EXPECT_NEAR(strip->height(), 0.08 * dish.H(), 1e-6);
  EXPECT_NEAR(onStage.y, 0.81 * dish.H(), 1);
  EXPECT_TRUE(c.container()->contains(strip));

  dish.pick("sprinkles");
  EXPECT_FALSE(app.isShown("topScrollcontentsyrups"));
  EXPECT_TRUE(app.isShown("topScrollcontentsprinkles"));
  EXPECT_TRUE(dish.button("syrup")->filters().empty());
  EXPECT_EQ(dish.button("sprinkles")->filters().size(), 1u);
}

// Picking the open category again changes nothing, even with its strip slid away; after clear all
// or the preview's back it opens afresh, with a new container and a new scroller.
TEST(CategoryPick, TheOpenCategoryAgainDoesNothingUntilReset) {
  struct Case {
    const char* theme;
    const char* reset;  // "" for none
  };
  for (Case c : {Case{"pizzaThumb", ""}, Case{"burgerThumb", "clear all"}, Case{"pizzaThumb", "preview"},
                 Case{"sandwichThumb", "preview"}}) {
    AppSession app(headlessDevice(), freshFolder(std::string("again-") + c.theme));
    DishSession dish(app);
    dish.open(c.theme);
    dish.pick("base");
    auto* container = dish.composer().container();
    auto* scroller = dish.composer().topScroll();
    dish.tapDish();  // slides the bar away
    app.frames(dish.frames(kSlideSeconds));
    EXPECT_FALSE(dish.composer().isTopbar());
    EXPECT_FALSE(app.isShown("topScrollcontentBase"));
    std::string reset = c.reset;
    if (reset == "clear all") {
      app.tap("clearAllBtn1");
    } else if (reset == "preview") {
      dish.composer().enterPreview();
      app.frames(2);
      dish.composer().leavePreview();
    }
    if (!reset.empty()) {
      EXPECT_EQ(dish.composer().prevCategoryBtnName(), "") << c.theme << " " << reset;
      EXPECT_TRUE(dish.button("base")->filters().empty()) << c.theme << " " << reset;
    }
    dish.pick("base");
    if (reset.empty()) {
      EXPECT_EQ(dish.composer().container(), container);
      EXPECT_EQ(dish.composer().topScroll(), scroller);
      EXPECT_FALSE(dish.composer().isTopbar());
      EXPECT_FALSE(app.isShown("topScrollcontentBase"));
      EXPECT_DOUBLE_EQ(dish.topBar().y(), dish.H());
    } else {
      EXPECT_NE(dish.composer().container(), container) << c.theme << " " << reset;
      EXPECT_TRUE(dish.composer().isTopbar());
      EXPECT_TRUE(dish.topBar().isVisible());
      EXPECT_DOUBLE_EQ(dish.topBar().y(), 0.8 * dish.H());
      EXPECT_TRUE(app.isShown("topScrollcontentBase")) << c.theme << " " << reset;
      EXPECT_EQ(dish.button("base")->filters().size(), 1u);
    }
  }
}

// Each item gets one handler for the whole visit: after its strip was opened three times, one tap
// on an item changes the dish once.
TEST(CategoryPick, ReopeningAStripLeavesEachItemOneHandler) {
  AppSession app(headlessDevice(), freshFolder("one-handler"));
  DishSession dish(app);
  dish.open("burgerThumb");
  for (int i = 0; i < 3; ++i) {
    dish.pick("base");
    dish.pick("patty");
  }
  dish.pick("base");
  for (auto& item : app.find("topScrollcontentBase")->as<pf::Container>()->children())
    EXPECT_EQ(item->onTap.count(), 1u) << item->name();
  dish.tapItem("topScrollcontentBase", "topScrollcontentBase_classic");
  app.frames(dish.frames(kSlideSeconds));
  EXPECT_EQ(dish.composer().stackBuilder().items().size(), 1u);
}

TEST(SingleTap, TogglesTheStripAndIgnoresASecondTapDuringTheSlide) {
  AppSession app(headlessDevice(), freshFolder("single-tap"));
  DishSession dish(app);
  dish.open("cakeThumb");
  dish.pick("toplayer");
  dish.tapDish();
  // The strip vanishes when the slide down starts.
  EXPECT_FALSE(dish.composer().isTopbar());
  EXPECT_FALSE(app.isShown("topScrollcontentToplayer"));
  EXPECT_FALSE(dish.composer().singleTap()->isEnabled());
  app.frames(dish.frames(0.45));  // past a double tap's gap, still sliding
  dish.tapDish();
  EXPECT_FALSE(dish.composer().isTopbar());
  app.frames(dish.frames(kSlideSeconds));
  EXPECT_DOUBLE_EQ(dish.topBar().y(), dish.H());
  EXPECT_TRUE(dish.composer().singleTap()->isEnabled());
  // The strip comes back when the slide up ends, not before.
  dish.tapDish();
  EXPECT_TRUE(dish.composer().isTopbar());
  EXPECT_FALSE(app.isShown("topScrollcontentToplayer"));
  app.frames(dish.frames(kSlideSeconds));
  EXPECT_TRUE(app.isShown("topScrollcontentToplayer"));
  EXPECT_DOUBLE_EQ(dish.topBar().y(), 0.8 * dish.H());
  // The top bar stays visible throughout: slides never change that.
  EXPECT_TRUE(dish.topBar().isVisible());
}

// Before any pick a single tap slides the invisible bar: it stays invisible.
TEST(SingleTap, BeforeAnyPickSlidesTheInvisibleBar) {
  AppSession app(headlessDevice(), freshFolder("single-tap-first"));
  DishSession dish(app);
  dish.open("pizzaThumb");
  dish.tapDish();
  EXPECT_TRUE(dish.composer().isTopbar());
  app.frames(dish.frames(kSlideSeconds));
  EXPECT_FALSE(dish.topBar().isVisible());
  EXPECT_DOUBLE_EQ(dish.topBar().y(), 0.8 * dish.H());
}

// Its first tap is a single tap; the second comes while single taps are off.
TEST(SingleTap, ADoubleTapTogglesTheStripOnce) {
  AppSession app(headlessDevice(), freshFolder("double-tap-toggle"));
  DishSession dish(app);
  dish.open("donutThumb");
  dish.pick("donut");
  auto p = dish.dishPoint();
  app.tapAt(p);
  app.frames(4);
  app.tapAt(p);
  app.frames(dish.frames(kSlideSeconds));
  EXPECT_FALSE(dish.composer().isTopbar());
  EXPECT_DOUBLE_EQ(dish.topBar().y(), dish.H());
  EXPECT_FALSE(app.isShown("topScrollcontentdonuts"));
}

// The bar and a strip scroll under a drag and pick nothing under the finger.
TEST(Scrolling, ADragAlongTheBarOrAStripPicksNothing) {
  AppSession app(headlessDevice(), freshFolder("drag-picks-nothing"));
  DishSession dish(app);
  dish.open("cakeThumb");  // eleven buttons: wider than the screen
  pf::Point from = app.centreOf("containerBottom.middlelayer");
  double contentX = dish.composer().content()->x();
  app.drag(from, {from.x - 0.4 * dish.W(), from.y}, 0.5);
  EXPECT_LT(dish.composer().content()->x(), contentX - 0.2 * dish.W());
  dish.settle(dish.composer().bottomScroll());
  EXPECT_EQ(dish.composer().prevCategoryBtnName(), "");
  EXPECT_FALSE(dish.topBar().isVisible());

  dish.bringIntoView("containerBottom.decorations1", dish.composer().bottomScroll());
  dish.pick("decorations1");
  auto variants = app::findTheme("cakeThumb")->layerForStrip("topScrollcontentDecoration1")->variants();
  auto before = dish.shownAmong(variants);
  pf::Point item = app.centreOf("topScrollcontentDecoration1.decoration13");
  auto* strip = app.find("topScrollcontentDecoration1");
  double stripX = strip->x();
  app.drag(item, {item.x - 0.3 * dish.W(), item.y}, 0.4);
  EXPECT_LT(strip->x(), stripX - 0.1 * dish.W());
  dish.settle(dish.composer().topScroll());
  EXPECT_EQ(dish.shownAmong(variants), before);
  // A tap on a strip still gliding only stops it.
  item = app.centreOf("topScrollcontentDecoration1.decoration15");
  app.drag(item, {item.x + 0.3 * dish.W(), item.y}, 0.15);
  ASSERT_TRUE(dish.composer().topScroll()->isMoving());
  app.tap("topScrollcontentDecoration1.decoration12");
  EXPECT_EQ(dish.shownAmong(variants), before);
}

namespace {
// The burger package with its Base strip replaced by one plain item `widthPx` wide and 160 high,
// so that at H = 2000 (strip 0.08 H = 160 high) the strip is exactly that wide on the screen.
fs::path burgerWithStripWidth(const std::string& name, double widthPx) {
  return testing_app::assetsWithEditedPackage(name, "burgerView", [widthPx](nlohmann::json& package) {
    nlohmann::json rect = {{"x", 0}, {"y", 0}, {"w", widthPx}, {"h", 160}, {"fill", "#ffcc66"}};
    nlohmann::json shape = {{"type", "shape"}, {"rects", nlohmann::json::array({rect})}};
    nlohmann::json item = {{"type", "container"},
                           {"name", "topScrollcontentBase_classic"},
                           {"children", nlohmann::json::array({shape})}};
    testing_app::packagePart(package, "topScrollcontentBase")["children"] = nlohmann::json::array({item});
  });
}
}  // namespace

// A strip is seen from 0.01 W in to 0.01 W before the right edge (1058.4 of 1080). One wider than
// that scrolls (it follows the finger, then rests at its right end); one narrower, which shows
// whole, does not move at all.
TEST(ItemStrip, ScrollsOnlyWhenWiderThanItsWindow) {
  struct Case {
    int stageHeightPx;  // the strip is 0.08 of it high
    double itemWidth;   // the one item's width, 160 high
    double width;       // the strip's width on the screen
  };
  // At 1920 the strip is scaled by 0.96, a scale that no binary fraction holds.
  const Case cases[] = {
      {2000, 1080, 1080}, {2000, 1059, 1059}, {2000, 1058, 1058}, {1920, 1125, 1080}, {1920, 1102, 1057.92}};
  const double window = 1080 - 2 * 0.01 * 1080;
  for (const Case& c : cases) {
    const double width = c.width;
    SCOPED_TRACE(std::to_string(c.stageHeightPx) + " high, item " + std::to_string(c.itemWidth));
    pf::HostOptions o = headlessDevice("en", "desktop-test");
    o.stageWidthPx = 1080;
    o.stageHeightPx = c.stageHeightPx;
    std::string name = "strip-width-" + std::to_string(int(c.itemWidth));
    AppSession app(o, freshFolder(name), burgerWithStripWidth(name, c.itemWidth));
    DishSession dish(app);
    dish.open("burgerThumb");
    dish.pick("base");
    auto* strip = app.find("topScrollcontentBase");
    ASSERT_NEAR(strip->width(), width, 1e-9);
    pf::Point p = app.centreOf("topScrollcontentBase");
    double x = strip->x();
    bool moved = false;
    dish.down(0, p);
    for (int i = 1; i <= 10; ++i) {
      dish.move(0, {p.x - 20 * i, p.y});
      moved = moved || strip->x() != x;
    }
    dish.up(0, {p.x - 200, p.y});
    EXPECT_EQ(moved, width > window) << width;
    // Dragged past its right end, it springs back to that end: its last pixel at the window's.
    dish.settle(dish.composer().topScroll());
    // One that scrolls comes to rest at its right end, one margin (0.01 W) before the screen's edge;
    // one that does not is where it was.
    const double rightEnd = x - (width - window);
    EXPECT_NEAR(strip->x(), width > window ? rightEnd : x, 1e-9) << width;
  }
}

// Every strip that scrolls, swiped by a finger to its right end, ends one margin (0.01 W) before the
// right edge, as it starts one margin in at its left end: its last item stands whole on the screen.
TEST(ItemStrip, AtItsRightEndTheLastItemStandsWholeOneMarginFromTheEdge) {
  int scrolling = 0;
  for (const app::ThemeDefinition& theme : app::themeCatalogue()) {
    AppSession app(headlessDevice(), freshFolder("strip-end-" + theme.key));
    DishSession dish(app);
    dish.open(theme.key);
    const double w = dish.W(), margin = 0.01 * w;
    for (const app::CategoryDefinition& category : theme.categories) {
      SCOPED_TRACE(theme.key + " " + category.strip);
      dish.pick(category.key());
      auto* strip = dynamic_cast<pf::Container*>(app.find(category.strip));
      ASSERT_TRUE(strip);
      if (strip->width() < w) continue;
      ++scrolling;
      EXPECT_NEAR(strip->localToGlobal({0, 0}).x, margin, 1e-6) << "the strip's left end";
      for (int swipe = 0; swipe < 12; ++swipe) {
        const pf::Rect shown = pf::visibleAreaOnStage(*strip);
        const double before = strip->localToGlobal({0, 0}).x;
        app.drag({shown.x + 0.8 * shown.width, shown.center().y},
                 {shown.x + 0.1 * shown.width, shown.center().y}, 0.3);
        dish.settle(dish.composer().topScroll());
        if (std::abs(strip->localToGlobal({0, 0}).x - before) < 0.5) break;
      }
      EXPECT_NEAR(strip->bounds(nullptr).right(), w - margin, 1e-6) << "the strip's right end";
      pf::DisplayObject* last = nullptr;
      for (auto& item : strip->children())
        if (!last || item->visibleBounds(nullptr).right() > last->visibleBounds(nullptr).right())
          last = item.get();
      ASSERT_TRUE(last);
      EXPECT_NEAR(pf::visibleAreaOnStage(*last).width, last->visibleBounds(nullptr).width, 0.5)
          << last->name() << " is cut";
      EXPECT_LE(last->visibleBounds(nullptr).right(), w - margin + 0.5) << last->name();
    }
  }
  EXPECT_GT(scrolling, 0) << "no strip scrolls";
}

namespace {
// The middle of the gap between two neighbouring children of a row, on the stage.
pf::Point gapBetween(pf::DisplayObject& left, pf::DisplayObject& right) {
  pf::Rect a = pf::visibleAreaOnStage(left), b = pf::visibleAreaOnStage(right);
  return {(a.right() + b.x) / 2, (a.center().y + b.center().y) / 2};
}
}  // namespace

// A drag that starts between two buttons or two items scrolls the row like one on a button; a tap
// there reaches nothing: no category, no item, not the dish behind.
// A swipe along the bar glides on and slows down; while it visibly moves a tap only stops it, and
// once it crawls at under a pixel a frame, which looks still, a tap picks the button under the
// finger as it would at rest (about a second into a glide of two).
TEST(Scrolling, ATapOnTheBarOnceItLooksStillPicksItsCategory) {
  AppSession app(headlessDevice(), freshFolder("bar-crawl"));
  DishSession dish(app);
  dish.open("cakeThumb");  // eleven buttons: wider than the screen
  pf::KineticScroller* bar = dish.composer().bottomScroll();
  pf::DisplayObject* row = dish.composer().content();
  const pf::Point from = app.centreOf("containerBottom.middlelayer");
  app.drag(from, {from.x - 0.3 * dish.W(), from.y}, 0.2);
  ASSERT_TRUE(bar->isMoving());

  // While it visibly moves: the tap stops the bar and opens nothing.
  app.frames(6);
  ASSERT_TRUE(bar->isMoving());
  app.tapAt(from);
  EXPECT_EQ(dish.composer().prevCategoryBtnName(), "");
  EXPECT_FALSE(bar->isMoving());

  app.drag(from, {from.x - 0.3 * dish.W(), from.y}, 0.2);
  const double againMs = app.runtime().nowMs();
  double previousX = row->x(), stillAfterMs = -1;
  for (int frame = 0; frame < 600 && bar->isMoving(); ++frame) {
    app.frames(1);
    if (std::abs(row->x() - previousX) < 1) {
      stillAfterMs = app.runtime().nowMs() - againMs;
      break;
    }
    previousX = row->x();
  }
  ASSERT_GT(stillAfterMs, 0);
  ASSERT_TRUE(bar->isMoving()) << "still crawling";
  EXPECT_LT(stillAfterMs, 1500) << "looks still well within the glide";
  pf::DisplayObject* button = app.stage().hitTest(from);
  while (button && button->parent() != row) button = button->parent();
  ASSERT_TRUE(button) << "a button lies under the finger";
  const std::string key = button->name();
  app.tapAt(from);
  dish.settle(bar);
  EXPECT_EQ(dish.composer().prevCategoryBtnName(), key);
  EXPECT_TRUE(dish.topBar().isVisible());
}

TEST(Scrolling, ADragFromAGapScrollsAndATapThereHitsNothing) {
  AppSession app(headlessDevice(), freshFolder("gap-drag"));
  DishSession dish(app);
  dish.open("donutThumb");
  dish.pick("syrup");
  struct Row {
    const char* what;
    pf::DisplayObject* first;
    pf::DisplayObject* second;
    pf::DisplayObject* moving;
    pf::KineticScroller* scroller;
  };
  auto* strip = app.find("topScrollcontentsyrups")->as<pf::Container>().get();
  auto* bar = dish.composer().content();
  const Row rows[] = {
      {"item strip", strip->childAt(1).get(), strip->childAt(2).get(), strip, dish.composer().topScroll()},
      {"category bar", bar->childAt(1).get(), bar->childAt(2).get(), bar, dish.composer().bottomScroll()}};
  const auto variants = app::findTheme("donutThumb")->layerForStrip("topScrollcontentsyrups")->variants();
  for (const Row& row : rows) {
    pf::Point gap = gapBetween(*row.first, *row.second);
    ASSERT_GT(pf::visibleAreaOnStage(*row.second).x - pf::visibleAreaOnStage(*row.first).right(), 2)
        << row.what;
    const auto shown = dish.shownAmong(variants);
    app.tapAt(gap);
    app.frames(dish.frames(kSlideSeconds));
    EXPECT_EQ(dish.composer().prevCategoryBtnName(), "syrup") << row.what;
    EXPECT_TRUE(dish.composer().isTopbar()) << row.what << ": the tap reached the dish";
    EXPECT_EQ(dish.shownAmong(variants), shown) << row.what;
    const double x = row.moving->x();
    app.drag(gap, {gap.x + 0.3 * dish.W(), gap.y}, 0.5);
    // The bar was at its left end: it follows the finger past it, then springs back.
    EXPECT_NE(row.moving->x(), x) << row.what;
    dish.settle(row.scroller);
    app.drag(gap, {gap.x - 0.3 * dish.W(), gap.y}, 0.5);
    dish.settle(row.scroller);
    EXPECT_LT(row.moving->x(), x - 0.1 * dish.W()) << row.what;
    EXPECT_EQ(dish.composer().prevCategoryBtnName(), "syrup") << row.what;
    EXPECT_EQ(dish.shownAmong(variants), shown) << row.what;
  }
}
