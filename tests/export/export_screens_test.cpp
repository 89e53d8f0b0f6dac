// The preview, the saving overlay half-way, the alert and the saved pictures of three dishes
// (a burger stacked up, a cake with a toy, the ice-cream scoops as they open), written under
// <build>/screenshots/ for people to look at, each checked against its reference picture (see
// app_support/reference_pictures.h).
#include "app_support/screen_gallery.h"
#include "export_session.h"

using namespace testing_export;

namespace {

struct Pick {
  const char* category;
  const char* strip;
  const char* item;
};

// With no picks the dish is saved just as it opens, as the ice cream is.
struct Dish {
  const char* theme;
  std::vector<Pick> picks;
};

// A mismatch is an EXPECT, so the remaining dishes are still saved and compared.
void expectLooksAsBefore(const pf::BitmapData& picture, const std::string& name) {
  testing_app::PictureVerdict verdict = testing_app::checkReferencePicture(picture, name);
  EXPECT_TRUE(verdict.isMatch) << name << ": " << verdict.message;
}

}  // namespace

TEST(ExportScreens, ThePreviewTheSavingOverlayAndThreeSavedPictures) {
  AppSession app(phone(), freshFolder("export-screens"));
  // Set before the first capture, so that the cake's save spans enough frames to be caught
  // part-way.
  scriptEncoderClock(app, 1);
  DishSession session(app);
  const Dish dishes[] = {
      {"burgerThumb",
       {{"base", "topScrollcontentBase", "topScrollcontentBase_classic"},
        {"patty", "topScrollcontentPatty", "topScrollcontentPatty_beef"},
        {"cheese", "topScrollcontentCheese", "topScrollcontentCheese_cheddar"},
        {"veggies2", "topScrollcontentVegetable", "topScrollcontentVegetable_lettuce"},
        {"bread", "topScrollcontentBurgerbread", "topScrollcontentBurgerbread_sesame"}}},
      {"cakeThumb", {{"toys", "topScrollcontentToys", "toys3"}}},
      {"iceCream2Thumb", {}},
  };
  bool isHalfWayShot = false;
  for (const Dish& dish : dishes) {
    // A std::string, so that == below compares the text and not the pointers.
    const std::string theme = dish.theme;
    session.open(dish.theme);
    for (const Pick& p : dish.picks) {
      session.pick(p.category);
      session.tapItem(p.strip, p.item);
      app.frames(session.frames(kSlideSeconds));
    }
    app.tap("saveBtn");
    app.frames(10);
    if (theme == "burgerThumb") testing_app::expectScreenLooksAsBefore(app, "export-preview");
    // finishAndSave would wait out the save and close the alert by itself; here the frames in
    // between and the alert are needed.
    app.tapNow("captureButton");
    while (runningSaves(app) > 0) {
      app.frames(1);
      auto* text = dynamic_cast<pf::TextField*>(app.find("loadingtextmc.loadingtext"));
      // The percentage is read from the start of the text's second line: "Saving\n47%" would give
      // 47. Without the label or a line break it counts as 0.
      const size_t line = text ? text->text().find('\n') : std::string::npos;
      const int percent = line == std::string::npos ? 0 : std::atoi(text->text().c_str() + line + 1);
      // Progress can jump past 45, so the first frame at or above it is taken, and the flag keeps
      // it to one shot.
      if (!isHalfWayShot && theme == "cakeThumb" && percent >= 45 && app.isShown("savingView")) {
        testing_app::expectScreenLooksAsBefore(app, "export-saving");
        isHalfWayShot = true;
      }
    }
    app.frames(2);
    if (theme == "burgerThumb") testing_app::expectScreenLooksAsBefore(app, "export-saved-alert");
    dismissAlert(app);
    auto files = galleryFiles(app);
    ASSERT_FALSE(files.empty());
    fs::create_directories(testing_app::kScreenshots);
    // The gallery is sorted by name, so back() is this dish's picture only while later saves get
    // later names. Overwriting lets a repeated run replace its earlier copy.
    fs::copy_file(files.back(), testing_app::kScreenshots / ("export-saved-" + theme + ".png"),
                  fs::copy_options::overwrite_existing);
    auto saved = decodeFile(files.back());
    ASSERT_TRUE(saved.isDecoded);
    pf::BitmapData savedPicture(saved.widthPx, saved.heightPx);
    savedPicture.pixels() = saved.argb;
    expectLooksAsBefore(savedPicture, "export-saved-" + theme);
    // The home button is hidden during the preview, so back comes first.
    app.tap("backButton");
    app.tap("homeButton");
    app.frames(2);
  }
  // Fails if no frame of the cake's save met the condition, which would otherwise skip the
  // overlay's check unnoticed.
  EXPECT_TRUE(isHalfWayShot);
}
