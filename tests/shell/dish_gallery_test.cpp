// Every dish as it opens, and the home screen in languages of different scripts, written as
// screenshots under <build>/screenshots/ for people to look at; the checks here are that each shows.
#include "app_session.h"
#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"

using testing_app::AppSession;
using testing_app::freshFolder;
namespace fs = std::filesystem;

namespace {
const fs::path kShots = fs::path(COOKING_BINARY_DIR) / "screenshots";
}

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
    auto status = app.screenshot(kShots / (theme.key + ".png"));
    EXPECT_TRUE(status) << status.message;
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
    auto status = app.screenshot(kShots / (std::string("home-") + lang + ".png"));
    EXPECT_TRUE(status) << status.message;
  }
}
