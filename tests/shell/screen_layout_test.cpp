// Every screen (the grown-ups' gate included) on every device profile and on a table of screen
// shapes from 3:4 to 9:22, in four languages, checked from the tree as the child would meet it: no two tap
// targets overlap, a tap at the middle of each reaches it through the real hit test, every tap target and
// text lies on the screen (rows that scroll and parked panels aside), the panel and the exit question are
// whole and the panel hides the home screen, the banner keeps clear of every tap target and text, and the
// dish's food (every shown part of zoomall but its background) is on the screen at its fitted scale. On the
// 20:9 phone each screen is also written to <build>/screenshots/ and compared with its reference picture.
#include <algorithm>
#include <cmath>
#include <map>

#include "app_support/dish_session.h"
#include "app_support/reference_pictures.h"
#include "gate/grown_ups_gate.h"
#include "platform/device/device_capabilities.h"
#include "platform/device/key_codes.h"
#include "platform/display/text_field.h"
#include "platform/render/capture.h"
#include "platform/render/render_environment.h"
#include "shell/cooking_app.h"

using testing_app::AppSession;
using testing_app::DishSession;
using testing_app::freshFolder;
namespace fs = std::filesystem;

namespace {

// A shape of screen: a device profile as it is, or the default phone with another size.
struct Shape {
  std::string name;
  std::string profile;
  int width = 0, height = 0;  // 0: the profile's own screen
};

// Portrait sizes from the widest supported shape to the narrowest.
constexpr struct {
  int width, height;
} kSizes[] = {{1200, 1600}, {1080, 1620}, {1080, 2160}, {1080, 2340},
              {1080, 2520}, {1080, 2640}, {540, 1320}};

std::vector<Shape> allShapes() {
  std::vector<Shape> shapes;
  for (const pf::DeviceProfile& p : pf::deviceProfiles()) shapes.push_back({p.name, p.name});
  for (auto s : kSizes)
    shapes.push_back(
        {std::to_string(s.width) + "x" + std::to_string(s.height), "android-phone", s.width, s.height});
  return shapes;
}

const char* const kLanguages[] = {"en", "de", "ru", "ja"};

// The profile whose screens are kept as reference pictures.
constexpr const char* kPicturedProfile = "android-phone-20-9";
const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";

// Stores for children's apps forbid adverts placed where a tap meant for the app may land on them:
// 8 dp of a 360 dp wide screen between the banner and anything the child taps.
double bannerMargin(double stageWidth) {
  return 8 * stageWidth / 360;
}
constexpr double kSlack = 0.5;         // px: rounding of positions
constexpr int kAdvertLoadFrames = 30;  // the test adverts load in 0.3 s

bool isTapTarget(const pf::DisplayObject& o) {
  return o.onTap.count() > 0;
}

bool isAncestorOf(const pf::DisplayObject& a, const pf::DisplayObject& b) {
  for (const pf::DisplayObject* p = b.parent(); p; p = p->parent())
    if (p == &a) return true;
  return false;
}

// The clipping window of a row that scrolls (its content is wider than the window), or nullptr.
const pf::Container* scrollingRowOf(const pf::DisplayObject& o) {
  for (const pf::Container* p = o.parent(); p; p = p->parent()) {
    if (!p->clipRect() || p->numChildren() == 0) continue;
    if (p->childAt(0)->width() > p->clipRect()->width + kSlack) return p;
  }
  return nullptr;
}

bool contains(const pf::Rect& outer, const pf::Rect& inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool overlaps(const pf::Rect& a, const pf::Rect& b) {
  return a.x < b.right() - kSlack && b.x < a.right() - kSlack && a.y < b.bottom() - kSlack &&
         b.y < a.bottom() - kSlack;
}

std::string describe(const pf::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)-(%.1f, %.1f)", r.x, r.y, r.right(), r.bottom());
  return text;
}

std::string pathOf(const pf::DisplayObject& o) {
  std::string path = o.name().empty() ? "?" : o.name();
  for (const pf::DisplayObject* p = o.parent(); p && p->parent(); p = p->parent())
    if (!p->name().empty()) path = p->name() + "." + path;
  return path;
}

// The visible tap targets and texts, and every visible object's place in the drawing order.
struct TreeWalk {
  std::vector<pf::DisplayObject*> targets;
  std::vector<pf::TextField*> texts;
  std::map<const pf::DisplayObject*, int> order;

  void visit(pf::DisplayObject& o) {
    if (!o.isVisible()) return;
    order[&o] = static_cast<int>(order.size());
    if (isTapTarget(o)) targets.push_back(&o);
    if (auto* t = dynamic_cast<pf::TextField*>(&o); t && !t->text().empty()) texts.push_back(t);
    if (auto* c = dynamic_cast<pf::Container*>(&o))
      for (auto& child : c->children()) visit(*child);
  }
  // Drawn before `cover` and not part of it: hidden under it.
  bool isUnder(const pf::DisplayObject& o, const pf::DisplayObject& cover) const {
    return order.at(&o) < order.at(&cover) && !isAncestorOf(cover, o);
  }
};

// Walks the app as a child does, screen after screen, and checks each one.
class ScreenTour {
 public:
  ScreenTour(const Shape& shape, const std::string& lang)
      : shape_(shape),
        lang_(lang),
        app_(options(shape, lang), freshFolder("layout-" + shape.name + "-" + lang), COOKING_ASSETS_DIR,
             testing_app::Start::AsLaunched, withGate()),
        dish_(app_),
        isPictured_(shape.profile == kPicturedProfile && shape.width == 0 && lang == "en") {}

  // The grown-ups' gate on, so that a tile's tap shows it on every device.
  static pf::AppFactory withGate() {
    app::CookingAppOptions options;
    options.grownUpsGate = true;
    return app::cookingAppFactory(options);
  }

  static pf::HostOptions options(const Shape& shape, const std::string& lang) {
    pf::HostOptions o;
    o.isHeadless = true;
    o.language = lang;
    o.deviceProfile = shape.profile;
    if (shape.width > 0) o.stageWidthPx = shape.width, o.stageHeightPx = shape.height;
    o.galleryPermission = pf::GalleryPermissionMode::Granted;
    o.sound = pf::SoundMode::Off;
    return o;
  }

  void run() {
    // The first visit: the panel over the home screen, once its icons and the banner are in.
    for (int i = 0; i < 120 && app_.shell().moreApps().iconsLoading() > 0; ++i) app_.frames(1);
    app_.frames(kAdvertLoadFrames);
    check("panel");
    app_.tap("img0");
    app_.frames(2);
    EXPECT_TRUE(app_.shell().grownUpsGate() && app_.shell().grownUpsGate()->isShowing()) << where("gate");
    check("gate");
    app_.tap("gateClose");
    app_.frames(2);
    const bool hasBackKey = app_.services().bundle().device->processorFamily() == "ARM";
    if (hasBackKey) {
      backKey();
      check("exit-question");
      app_.tap("btndialogno");
      app_.frames(2);
    }
    tapPlay();
    check("home-first-visit");
    bool isHomeAfterPlayChecked = false;
    for (const app::ThemeDefinition& theme : app::themeCatalogue()) {
      dish_.open(theme.key);
      if (testing::Test::HasFatalFailure()) return;
      check("dish-" + theme.key, true);
      dish_.pick(theme.categories.front().key());
      check("strip-" + theme.key, true);
      if (theme.isStacking()) stackTen(theme);
      if (theme.key == "cakeThumb") finishAndSave();
      goHome();
      if (!isHomeAfterPlayChecked) {
        check("home-after-play");
        isHomeAfterPlayChecked = true;
      }
    }
    // An interstitial on the way home once 90 s have passed (a desktop test run has none).
    while (!sawInterstitial_ && app_.shell().adsHandler().isInitialised()) {
      app_.frames(60 * 30);
      dish_.open("donutThumb");
      goHome();
    }
    if (hasBackKey) {
      backKey();
      check("exit-question-after-play");
    }
  }

 private:
  void backKey() {
    app_.services().hooks().keyDown(pf::keys::kBack);
    app_.frames(2);
  }

  void tapPlay() {
    for (const char* play : {"appName1.start", "appName2.start"}) {
      if (app_.isShown(play)) {
        app_.tap(play);
        break;
      }
    }
    app_.settleHomeStrip();
    // The play button asks for fresh adverts.
    app_.frames(kAdvertLoadFrames);
  }

  void goHome() {
    app_.tap("homeButton");
    app_.frames(2);
    if (app_.isShown("adsOverlay.adInterstitial")) {
      sawInterstitial_ = true;
      check("interstitial");
      app_.tap("adCloseButton");
      app_.frames(2);
    }
  }

  // Ten items and the alert that an eleventh raises. Every stacked item shows the same box, so ten
  // of the base strip's items (a base may go anywhere on the stack) stand as high as any ten.
  void stackTen(const app::ThemeDefinition& theme) {
    const std::string& strip = theme.categories.front().strip;
    auto* row = dynamic_cast<pf::Container*>(app_.find(strip));
    ASSERT_TRUE(row && row->numChildren() > 0) << strip;
    std::vector<std::string> items;
    for (auto& child : row->children())
      if (child->name() != "blank") items.push_back(child->name());
    for (size_t i = 0; i < 10; ++i) {
      dish_.tapItem(strip, items[i % items.size()]);
      app_.frames(6);
    }
    app_.frames(dish_.frames(testing_app::kSlideSeconds));
    EXPECT_EQ(dish_.composer().stackBuilder().items().size(), 10u) << where("stack");
    check("stack-" + theme.key, true);
    dish_.tapItem(strip, items.front());
    app_.frames(2);
    // The stack-full alert: up, and not the base-first one.
    EXPECT_NE(dish_.alertMessage(), "") << where("stack");
    EXPECT_NE(dish_.alertMessage(), dish_.composer().stackBuilder().baseFirstAlert()) << where("stack");
    check("alert-" + theme.key);
    dish_.closeAlert();
  }

  void finishAndSave() {
    app_.tap("saveBtn");
    app_.frames(2);
    check("preview", true);
    // The overlay shows at the tap; the encoding may be done a frame or two later.
    app_.tapNow("captureButton");
    check("saving");
    for (int i = 0; i < 600 && app_.isShown("savingView"); ++i) app_.frames(1);
    // The encoding takes as many frames as the machine needs: the capture button's bounce is
    // over by the time the alert is looked at, however few that was.
    app_.frames(60);
    check("saved-alert");
    dish_.closeAlert();
    app_.tap("backButton");
    app_.frames(2);
  }

  std::string where(const std::string& screen) const { return shape_.name + " " + lang_ + " " + screen; }

  // What a screen offers the child: the tap targets and texts that show and are not hidden under
  // something that takes the screen over (an alert, an interstitial, the saving overlay, the
  // more-apps panel), parked parts aside.
  struct Screen {
    TreeWalk tree;
    std::vector<const pf::DisplayObject*> covers;
    pf::Rect area;
    bool isCovered(const pf::DisplayObject& o) const {
      return std::any_of(covers.begin(), covers.end(), [&](auto* c) { return tree.isUnder(o, *c); });
    }
    // What shows of `o` on the screen, measured once.
    const pf::Rect& shown(const pf::DisplayObject& o) const {
      auto [at, isNew] = shownAreas.try_emplace(&o);
      if (isNew) at->second = pf::visibleAreaOnStage(o);
      return at->second;
    }
    mutable std::map<const pf::DisplayObject*, pf::Rect> shownAreas;
  };

  Screen look() {
    Screen s;
    s.area = {0, 0, double(app_.stage().stageWidth()), double(app_.stage().stageHeight())};
    s.tree.visit(app_.stage());
    for (const char* name : {"systemOverlay", "adsOverlay.adInterstitial", "savingView", "grownUpsGateView"})
      if (auto* o = app_.find(name); o && o->isVisibleOnStage() && !o->visibleBounds(nullptr).isEmpty())
        s.covers.push_back(o);
    if (app_.shell().moreApps().isShown()) s.covers.push_back(app_.shell().placed("containerMoreApp").get());
    auto isHidden = [&s](auto* o) { return s.isCovered(*o) || s.shown(*o).isEmpty(); };
    std::erase_if(s.tree.targets, isHidden);
    std::erase_if(s.tree.texts, isHidden);
    return s;
  }

  void check(const std::string& screen, bool isDishShown = false) {
    SCOPED_TRACE(where(screen));
    const Screen s = look();
    expectTargetsApartAndReachable(s);
    expectOnTheScreen(s);
    expectClearOfTheBanner(s);
    expectPanelAndQuestionWhole(s);
    if (isDishShown) expectFoodOnTheScreen(s);
    if (isPictured_) expectPictureAsBefore(screen);
  }

  void expectTargetsApartAndReachable(const Screen& s) {
    const auto& targets = s.tree.targets;
    for (auto* t : targets) {
      const pf::Point middle = s.shown(*t).center();
      pf::DisplayObject* hit = app_.stage().hitTest(middle);
      pf::DisplayObject* reached = hit;
      while (reached && !isTapTarget(*reached)) reached = reached->parent();
      EXPECT_EQ(reached, t) << "a tap at the middle of " << pathOf(*t) << " reaches "
                            << (reached ? pathOf(*reached) : std::string("nothing")) << " (hit "
                            << (hit ? pathOf(*hit) : "") << ")";
    }
    for (size_t i = 0; i < targets.size(); ++i)
      for (size_t j = i + 1; j < targets.size(); ++j) {
        auto *a = targets[i], *b = targets[j];
        if (isAncestorOf(*a, *b) || isAncestorOf(*b, *a)) continue;
        const pf::Rect &ra = s.shown(*a), &rb = s.shown(*b);
        EXPECT_FALSE(overlaps(ra, rb))
            << pathOf(*a) << " " << describe(ra) << " overlaps " << pathOf(*b) << " " << describe(rb);
      }
  }

  void expectOnTheScreen(const Screen& s) {
    for (auto* t : s.tree.targets) {
      const pf::Rect bounds = t->visibleBounds(nullptr);
      if (scrollingRowOf(*t)) continue;
      EXPECT_TRUE(contains(s.area, bounds))
          << pathOf(*t) << " " << describe(bounds) << " is cut by the screen's edge";
    }
    for (auto* t : s.tree.texts) {
      const pf::Rect bounds = t->visibleBounds(nullptr);
      if (scrollingRowOf(*t)) continue;
      EXPECT_TRUE(contains(s.area, bounds)) << "text " << pathOf(*t) << " \"" << t->text() << "\" "
                                            << describe(bounds) << " is cut by the screen's edge";
    }
  }

  void expectClearOfTheBanner(const Screen& s) {
    auto* banner = app_.find("adsOverlay.adBanner");
    if (!banner || !banner->isVisibleOnStage() || s.isCovered(*banner)) return;
    const pf::Rect band = banner->visibleBounds(nullptr);
    const double m = bannerMargin(s.area.width);
    const pf::Rect kept{band.x - m, band.y - m, band.width + 2 * m, band.height + 2 * m};
    for (auto* t : s.tree.targets) {
      if (t == banner || isAncestorOf(*banner, *t)) continue;
      EXPECT_FALSE(overlaps(kept, s.shown(*t))) << pathOf(*t) << " " << describe(s.shown(*t)) << " is within "
                                                << m << " px of the banner " << describe(band);
    }
    for (auto* t : s.tree.texts) {
      if (isAncestorOf(*banner, *t)) continue;
      EXPECT_FALSE(overlaps(band, s.shown(*t)))
          << "text " << pathOf(*t) << " \"" << t->text() << "\" " << describe(s.shown(*t))
          << " lies under the banner " << describe(band);
    }
  }

  // The panel, when it shows, hides the home screen, and its parts are whole; so is the question.
  void expectPanelAndQuestionWhole(const Screen& s) {
    auto& shell = app_.shell();
    if (shell.moreApps().isShown()) {
      auto panel = std::dynamic_pointer_cast<pf::Container>(shell.placed("containerMoreApp"));
      EXPECT_TRUE(contains(panel->visibleBounds(nullptr), s.area))
          << "the home screen shows beside the panel " << describe(panel->visibleBounds(nullptr));
      for (auto& part : panel->children()) {
        if (!part->isVisible() || part->name() == "background" || part->name() == "backdrop") continue;
        EXPECT_TRUE(contains(s.area, part->visibleBounds(nullptr)))
            << "panel part " << part->name() << " " << describe(part->visibleBounds(nullptr)) << " is cut";
      }
    }
    if (shell.exitDialog().isShown()) {
      const pf::Rect dialog = shell.placed("containerMoreApp1")->visibleBounds(nullptr);
      EXPECT_TRUE(contains(s.area, dialog)) << "the exit question " << describe(dialog) << " is cut";
    }
  }

  // The dish's food (every shown part of zoomall but the room behind it), at its fitted scale.
  void expectFoodOnTheScreen(const Screen& s) {
    for (auto& part : dish_.zoomall().children()) {
      if (!part->isVisible() || part->name() == "background") continue;
      EXPECT_TRUE(contains(s.area, part->visibleBounds(nullptr)))
          << "food part " << part->name() << " " << describe(part->visibleBounds(nullptr)) << " is cut";
    }
  }

  void expectPictureAsBefore(const std::string& screen) {
    // Drawn as AppSession::picture draws, by one capture kept for the session, whose rasters the
    // next screen's picture uses again.
    pf::Stage& stage = app_.stage();
    if (!capture_)
      capture_ = std::make_unique<pf::CaptureRenderer>(
          stage.stageWidth(), stage.stageHeight(), app_.host().render().fonts(), pf::RasterTiming::Immediate);
    pf::BitmapData picture(stage.stageWidth(), stage.stageHeight(), 0xFF000000u | stage.backgroundColor);
    capture_->draw(picture, stage);
    const std::string name = "layout-20x9-" + screen;
    auto status = app_.savePicture(picture, kShots / (name + ".png"));
    EXPECT_TRUE(status) << status.message;
    // The saving overlay's percentage follows the machine's clock: written, not compared.
    if (screen == "saving") return;
    testing_app::PictureVerdict verdict = testing_app::checkReferencePicture(picture, name);
    EXPECT_TRUE(verdict.isMatch) << name << ": " << verdict.message;
  }

  Shape shape_;
  std::string lang_;
  AppSession app_;
  DishSession dish_;
  bool isPictured_;
  bool sawInterstitial_ = false;
  std::unique_ptr<pf::CaptureRenderer> capture_;  // before the app goes
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}

class ScreenLayout : public testing::TestWithParam<Shape> {};

TEST_P(ScreenLayout, EveryScreenInEveryLanguage) {
  for (const char* lang : kLanguages) ScreenTour(GetParam(), lang).run();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout, testing::ValuesIn(allShapes()), [](const auto& param) {
  std::string n = param.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace
