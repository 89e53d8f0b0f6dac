// Every dish as it opens, the home screen in every language and on the tablet, written as
// screenshots under <build>/screenshots/ for people to look at, each checked against its reference
// picture (see reference_pictures.h); and that the logo's texts fit their shapes.
#include "app_support/app_session.h"
#include "app_support/screen_gallery.h"
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "localisation/language.h"
#include "platform/display/bitmap.h"
#include "platform/display/text_field.h"

using testing_app::AppSession;
using testing_app::expectScreenLooksAsBefore;
using testing_app::freshFolder;
namespace fs = std::filesystem;

TEST(DishGallery, EachDishAsItOpens) {
  pf::HostOptions o;
  o.isHeadless = true;
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  AppSession app(o, freshFolder("gallery"));
  for (const auto& theme : app::themeCatalogue()) {
    app.openDish(theme.key);
    ASSERT_EQ(app.shell().themeKey(), theme.key);
    ASSERT_TRUE(app.shell().composer() && app.shell().composer()->packageDisplay()) << theme.key;
    EXPECT_TRUE(app.isShown("zoomall")) << theme.key;
    expectScreenLooksAsBefore(app, theme.key);
    app.tap("homeButton");
    app.frames(2);
  }
}

// Every language's title and subtitle fit the ribbon and the pill they are set in: the fields are
// the shapes' boxes, the lines are centred in them, and the rounded ends take part of the width.
class HomeScreenInEveryLanguage : public testing::TestWithParam<std::string_view> {};

TEST_P(HomeScreenInEveryLanguage, TitleAndSubtitleFitTheirShapes) {
  const std::string lang(GetParam());
  pf::HostOptions o;
  o.isHeadless = true;
  o.language = lang;
  AppSession app(o, freshFolder("home-" + lang));
  app.frames(2);
  EXPECT_EQ(app.shell().language(), lang);
  expectScreenLooksAsBefore(app, "home-" + lang);

  // The home screen's own title, not the panel's copy of it.
  auto logo = std::dynamic_pointer_cast<pf::Container>(app.shell().placed("logoTxt"));
  ASSERT_TRUE(logo);
  pf::Rect logoArea = logo->bounds(logo.get());
  for (const char* name : {"dressup", "girls"}) {
    SCOPED_TRACE(name);
    auto field = logo->childByName<pf::TextField>(name);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isCentredVertically());
    pf::TextLayoutInfo laid = field->layout();
    EXPECT_EQ(laid.numLines, 1);
    EXPECT_LE(laid.textHeight, field->fieldHeight());
    EXPECT_LE(laid.textWidth, field->fieldWidth() - 0.6 * field->fieldHeight());
    pf::Rect box = field->bounds(logo.get());
    EXPECT_GE(box.x, logoArea.x);
    EXPECT_LE(box.right(), logoArea.right() + 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(DishGallery, HomeScreenInEveryLanguage, testing::ValuesIn(app::kLanguageCodes),
                         [](const testing::TestParamInfo<std::string_view>& param) {
                           std::string name(param.param);
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

// How far in from the left (or right) edge the first dark pixel of row `y` lies: a card's outline.
int marginToOutline(const pf::BitmapData& pixels, int y, bool isFromRight) {
  for (int i = 0; i < pixels.width(); ++i) {
    uint32_t p = pixels.pixel(isFromRight ? pixels.width() - 1 - i : i, y);
    double lightness = (0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255)) / 255;
    if (lightness < 0.45) return i;
  }
  return -1;
}

// The tablet stretches the home background by 1.42 x 1.07, and the strip ends with the margin it
// starts with.
TEST(DishGallery, TabletHomeAndTheStripsRightEnd) {
  pf::HostOptions o;
  o.isHeadless = true;
  o.deviceProfile = "android-tablet";
  AppSession app(o, freshFolder("home-tablet"));
  app.frames(2);
  auto draw = [&app] {
    pf::BitmapData pixels(app.stage().stageWidth(), app.stage().stageHeight(), 0xFFFFFFFF);
    pixels.draw(app.stage());
    return pixels;
  };
  expectScreenLooksAsBefore(app, "home-tablet");
  pf::Rect first = app.find("burgerThumb")->visibleBounds(nullptr);
  int leftMargin = marginToOutline(draw(), int(first.y + first.height / 2), false);

  app.shell().homeScroll()->jumpToRightEnd();
  app.frames(1);
  expectScreenLooksAsBefore(app, "home-tablet-strip-end");
  pf::Rect last = app.find("iceCream2Thumb")->visibleBounds(nullptr);
  int rightMargin = marginToOutline(draw(), int(last.y + last.height / 2), true);
  EXPECT_GT(leftMargin, 10);
  EXPECT_NEAR(rightMargin, leftMargin, 3);
}
