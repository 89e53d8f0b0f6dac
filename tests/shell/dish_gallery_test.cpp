// Every dish as it opens, and the home screen in languages of different scripts, written as
// screenshots under <build>/screenshots/ for people to look at, each checked against its reference
// picture (see reference_pictures.h).
#include "app_session.h"
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "reference_pictures.h"

using testing_app::AppSession;
using testing_app::freshFolder;
namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";

// Writes the screenshot `name` for people to look at and checks it against its reference.
void expectScreenLooksAsBefore(AppSession& app, const std::string& name) {
  pf::BitmapData picture = app.picture();
  auto status = app.savePicture(picture, kShots / (name + ".png"));
  EXPECT_TRUE(status) << status.message;
  testing_app::PictureVerdict verdict = testing_app::checkReferencePicture(picture, name);
  EXPECT_TRUE(verdict.isMatch) << name << ": " << verdict.message;
}

}  // namespace

TEST(DishGallery, EachDishAsItOpens) {
  pf::HostOptions o;
  o.isHeadless = true;
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  AppSession app(o, freshFolder("gallery"));
  for (const auto& theme : app::themeCatalogue()) {
    app.openDish(theme.key);
    ASSERT_EQ(app.shell().target(), theme.key);
    ASSERT_TRUE(app.shell().composer() && app.shell().composer()->packageDisplay()) << theme.key;
    EXPECT_TRUE(app.isShown("zoomall")) << theme.key;
    expectScreenLooksAsBefore(app, theme.key);
    app.tap("homeButton");
    app.frames(2);
  }
}

TEST(DishGallery, HomeScreenInEveryScript) {
  for (const char* lang : {"en", "tr", "ru", "ja", "zh-TW", "ko"}) {
    pf::HostOptions o;
    o.isHeadless = true;
    o.language = lang;
    AppSession app(o, freshFolder(std::string("home-") + lang));
    app.frames(2);
    EXPECT_EQ(app.shell().language(), lang);
    expectScreenLooksAsBefore(app, std::string("home-") + lang);
  }
}
