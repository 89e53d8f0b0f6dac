// Which sound each action of the child plays, and when (capture and the chime: their own test), through the
// headless host and its recording audio (sounds.jsonl): the right sound at the right frame, nothing while a
// tap is refused, the music following the screen, the pause in the background, the dish's sounds stopped with
// the dish, and a missing or spoiled sound file being one line and silence.
#include "feedback/sound_cues.h"

#include <gtest/gtest.h>

#include <functional>

#include "export/picture_export.h"
#include "shell/dish_visit.h"
#include "sound_session.h"

using namespace testing_app;

namespace {

constexpr const char* kBase = "topScrollcontentBase";
constexpr const char* kPatty = "topScrollcontentPatty";
// The fall at 60 frames a second: 0.6 x 60 = 36. The waits built on it add a few frames, so that a
// landing and its thud fall inside them.
constexpr int kFallFrames = 36;  // 0.6 s

pf::HostOptions device(pf::SoundMode sound = pf::SoundMode::On) {
  pf::HostOptions o = headlessDevice();
  o.galleryPermission = pf::GalleryPermissionMode::Granted;
  o.sound = sound;
  return o;
}

// Places `count` base items on the burger, each landed.
void stackBase(AppSession& app, DishSession& dish, int count) {
  // The strip stays open afterwards, so a caller can tap a further base item without picking the
  // category again. Waiting out each fall before the next tap makes the thuds come one by one,
  // numbered by height.
  dish.pick("base");
  for (int i = 0; i < count; ++i) {
    dish.tapItem(kBase, firstItem(app, kBase));
    app.frames(kFallFrames + 2);
  }
}

// One row of the table: `prepare` brings the app to the point where the action is possible, and
// its sounds are not counted; only what `act` causes is compared with `plays`.
struct Case {
  const char* action;
  const char* theme;  // "" : stays home, as launched (the panel up)
  std::function<void(AppSession&, DishSession&)> prepare;
  std::function<void(AppSession&, DishSession&)> act;  // a tap, delivered at once
  std::vector<std::string> plays;                      // sound/channel, in order
  // Zero means the tap's own frame or the next. The test holds every sound of a row to this one
  // offset, so a row whose sounds come at different times would not fit.
  int framesAfterTap = 0;                              // when the (last) sound comes
};

// The rows prepare just what their action needs. A thud's number is the height of the stack, so
// three landed items come before stack_thud_4, and the refusal of an eleventh needs a full stack
// first. The clearing rows place two items because clearing an empty plate is silent.
std::vector<Case> cases() {
  auto none = [](AppSession&, DishSession&) {};
  return {
      {"the panel's play button",
       "",
       none,
       [](AppSession& a, DishSession&) { a.tapNow("appName1.start"); },
       {"play_sweep/interface"}},
      {"a thumbnail",
       "",
       [](AppSession& a, DishSession&) { a.dismissPanel(); },
       [](AppSession& a, DishSession&) { a.tapNow("burgerThumb"); },
       {"tap_pop/interface"}},
      {"a category button",
       "cakeThumb",
       none,
       [](AppSession& a, DishSession&) { a.tapNow("containerBottom.bottomlayer"); },
       {"tap_pop/dish"}},
      {"another variant",
       "cakeThumb",
       [](AppSession&, DishSession& d) { d.pick("bottomlayer"); },
       [](AppSession& a, DishSession&) {
         a.tapNow("topScrollcontentBottomlayer." + firstItem(a, "topScrollcontentBottomlayer", 2));
       },
       {"swap_pop/dish"}},
      {"a blank item",
       "cakeThumb",
       [](AppSession&, DishSession& d) { d.pick("bottomicing"); },
       [](AppSession& a, DishSession&) { a.tapNow("topScrollcontentBottomicing.blank"); },
       {"blank_pop/dish"}},
      {"the first ingredient landing",
       "burgerThumb",
       [](AppSession&, DishSession& d) { d.pick("base"); },
       [](AppSession& a, DishSession&) { a.tapNow(std::string(kBase) + "." + firstItem(a, kBase)); },
       {"stack_thud_1/dish"},
       kFallFrames},
      {"the fourth ingredient landing",
       "burgerThumb",
       [](AppSession& a, DishSession& d) { stackBase(a, d, 3); },
       [](AppSession& a, DishSession&) { a.tapNow(std::string(kBase) + "." + firstItem(a, kBase)); },
       {"stack_thud_4/dish"},
       kFallFrames},
      {"a patty on an empty plate",
       "burgerThumb",
       [](AppSession&, DishSession& d) { d.pick("patty"); },
       [](AppSession& a, DishSession&) { a.tapNow(std::string(kPatty) + "." + firstItem(a, kPatty)); },
       {"gentle_no/dish"}},
      {"an eleventh ingredient",
       "burgerThumb",
       [](AppSession& a, DishSession& d) { stackBase(a, d, app::kMaxStackedItems); },
       [](AppSession& a, DishSession&) { a.tapNow(std::string(kBase) + "." + firstItem(a, kBase)); },
       {"gentle_no/dish"}},
      {"clear last",
       "burgerThumb",
       [](AppSession& a, DishSession& d) { stackBase(a, d, 2); },
       [](AppSession& a, DishSession&) { a.tapNow("clearLastBtn1"); },
       {"whoosh_short/dish"}},
      {"clear all",
       "burgerThumb",
       [](AppSession& a, DishSession& d) { stackBase(a, d, 2); },
       [](AppSession& a, DishSession&) { a.tapNow("clearAllBtn1"); },
       {"whoosh_long/dish"}},
  };
}

TEST(SoundCues, EachActionPlaysItsSoundAtItsFrame) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.action);
    // Each row gets an app of its own, so no stack or open category carries over. An empty theme
    // leaves the launch panel up, which the row for the panel's play button needs.
    AppSession app(device(), freshFolder("cue"), testing_app::builtAssets(),
                   *c.theme ? Start::PanelDismissed : Start::AsLaunched);
    DishSession dish(app);
    if (*c.theme) dish.open(c.theme);
    c.prepare(app, dish);
    app.frames(30);  // earlier sounds are long over
    // The log only grows, so its length now separates the sounds of launching, opening and
    // preparing from those of the action.
    const size_t before = soundLines(app).size();
    // Read before the tap, since the frames run afterwards move the number on.
    const uint64_t tapFrame = app.runtime().frameNumber();
    c.act(app, dish);
    // Three frames past the expected one, so that a late or additional sound is still recorded and
    // breaks the comparison of the whole list.
    app.frames(c.framesAfterTap + 3);
    EXPECT_EQ(playsSince(app, before), c.plays);
    auto lines = soundLinesSince(app, before);
    for (auto& l : lines)
      if (l.event == "play") {
        // The sound may come on the expected frame or the one after: for a landing tapped at frame
        // 100, that is 136 or 137. The log's other events are not held to this.
        EXPECT_GE(l.frame, tapFrame + c.framesAfterTap) << l.sound;
        EXPECT_LE(l.frame, tapFrame + c.framesAfterTap + 1) << l.sound;
      }
  }
}

TEST(SoundCues, TheSavedPictureChimesOnceItIsInTheGallery) {
  AppSession app(device(), freshFolder("chime"));
  DishSession dish(app);
  dish.open("donutThumb");
  app.tap("saveBtn");
  app.frames(2);
  const size_t before = soundLines(app).size();
  app.tapNow("captureButton");
  // The alert is the sign that the save has ended, and the wait for it is bounded at 300 frames,
  // five seconds' worth. If it never comes, the missing chime fails the comparison below.
  for (int i = 0; i < 300 && app.logLines("alerts.jsonl").empty(); ++i) app.frames(1);
  app.frames(2);
  EXPECT_EQ(playsSince(app, before),
            (std::vector<std::string>{"camera_shutter/dish", "saved_chime/interface"}));
}

TEST(SoundCues, ARefusedTapPlaysNothing) {
  struct Refusal {
    // More than a label: the test looks for the word "permission" in it to choose the gallery
    // mode, so rewording a row can change how it runs.
    const char* what;
    const char* theme;
    std::function<void(AppSession&, DishSession&)> prepare;
    std::function<void(AppSession&, DishSession&)> act;
  };
  auto none = [](AppSession&, DishSession&) {};
  const Refusal refusals[] = {
      {"a thumbnail while the strip sweeps past", "",
       [](AppSession& a, DishSession&) {
         // Five frames after the panel's button the strip of thumbnails is still on its way.
         a.tapNow("appName1.start");
         a.frames(5);
       },
       [](AppSession& a, DishSession&) {
         // Tapped by place and not by name, because the thumbnails are moving. Fractions of the
         // stage keep the spot the same on any screen size.
         a.tapAt({0.5 * a.stage().stageWidth(), 0.65 * a.stage().stageHeight()});
       }},
      {"the open category again", "cakeThumb", [](AppSession&, DishSession& d) { d.pick("toplayer"); },
       [](AppSession& a, DishSession&) { a.tapNow("containerBottom.toplayer"); }},
      {"clear last on an empty plate", "burgerThumb", none,
       [](AppSession& a, DishSession&) { a.tapNow("clearLastBtn1"); }},
      {"clear all on an empty plate", "sandwichThumb", none,
       [](AppSession& a, DishSession&) { a.tapNow("clearAllBtn1"); }},
      {"a category under the saving overlay", "cakeThumb",
       [](AppSession& a, DishSession&) {
         // The overlay must be up before the tap, so the capture is delivered here and the test's
         // own three frames follow it.
         a.tap("saveBtn");
         a.frames(2);
         a.tapNow("captureButton");
       },
       [](AppSession& a, DishSession& d) {
         a.tapAt({0.2 * d.W(), 0.95 * d.H()});
       }},
      {"capture without the gallery permission", "cakeThumb",
       [](AppSession& a, DishSession&) {
         a.tap("denyButton");  // the question of the first dish opened
         a.frames(2);
         a.tap("saveBtn");
         a.frames(2);
       },
       [](AppSession& a, DishSession&) { a.tapNow("captureButton"); }},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    pf::HostOptions o = device();
    // Only the row about the permission starts without it; in the others a question from the
    // gallery would stand in the way of the refusal being tested.
    if (std::string(r.what).find("permission") != std::string::npos)
      o.galleryPermission = pf::GalleryPermissionMode::Denied;
    AppSession app(o, freshFolder("refused"), testing_app::builtAssets(),
                   *r.theme ? Start::PanelDismissed : Start::AsLaunched);
    DishSession dish(app);
    if (*r.theme) dish.open(r.theme);
    r.prepare(app, dish);
    app.frames(3);
    // Taken after the preparation, whose own sounds, such as the panel's sweep or the shutter, are
    // rightly played.
    const size_t before = soundLines(app).size();
    r.act(app, dish);
    // As long as a fall and three frames more, 39 in all, so a sound that came with a delay would
    // be caught too.
    app.frames(kFallFrames + 3);
    std::vector<std::string> plays = playsSince(app, before);
    // A save under its overlay ends with its chime whenever its encoding is done.
    std::erase(plays, "saved_chime/interface");
    EXPECT_EQ(plays, std::vector<std::string>{});
  }
}

// Replays the whole log and gives the music on at its end, or an empty string when none has
// started or the last was stopped. Pauses are not followed.
std::string lastMusic(AppSession& app) {
  std::string music;
  for (auto& l : soundLines(app)) {
    if (l.event == "music") music = l.sound;
    // Only a stop on the music channel counts; the dish's effects are stopped on their own channel
    // when it is left, and that must not clear the music.
    if (l.event == "stop" && l.channel == "music") music = "";
  }
  return music;
}

TEST(SoundCues, TheMusicFollowsTheScreen) {
  AppSession app(device(), freshFolder("music"));
  EXPECT_EQ(lastMusic(app), "music_home");
  DishSession dish(app);
  dish.open("cakeThumb");
  EXPECT_EQ(lastMusic(app), "music_dish");
  app.tap("homeButton");
  app.frames(2);
  EXPECT_EQ(lastMusic(app), "music_home");
  dish.open("pizzaThumb");
  app.tap("saveBtn");
  app.frames(2);
  app.tap("nextButton");  // home, and at once the next dish
  app.waitForDish();
  EXPECT_EQ(lastMusic(app), "music_dish");
  // Launch, cake, home and pizza make four changes. The next button passes through home and may
  // add more, so four is the least and not the exact number.
  int musicChanges = 0;
  for (auto& l : soundLines(app)) musicChanges += l.event == "music";
  EXPECT_GE(musicChanges, 4);
}

TEST(SoundCues, EffectsOnlyPlaysNoMusicAndOffRecordsNothing) {
  for (pf::SoundMode mode : {pf::SoundMode::Effects, pf::SoundMode::Off}) {
    AppSession app(device(mode), freshFolder("sound-mode"));
    DishSession dish(app);
    dish.open("burgerThumb");
    stackBase(app, dish, 2);
    app.tap("clearAllBtn1");
    // A second for the long whoosh before the dish is left.
    app.frames(60);
    app.tap("homeButton");
    app.frames(2);
    auto lines = soundLines(app);
    if (mode == pf::SoundMode::Off) {
      // The streamed text is evaluated only when the expectation fails, that is when there is a
      // line, so front() is never called on an empty list.
      EXPECT_TRUE(lines.empty()) << lines.size() << " lines, the first: " << lines.front().event;
      continue;
    }
    // From the launch on, in order: the panel, the thumbnail, the base category, two landings and
    // the clearing. The home button adds nothing.
    EXPECT_EQ(playsSince(app, 0),
              (std::vector<std::string>{"play_sweep/interface", "tap_pop/interface", "tap_pop/dish",
                                        "stack_thud_1/dish", "stack_thud_2/dish", "whoosh_long/dish"}));
    for (auto& l : lines) EXPECT_NE(l.event, "music");
  }
}

TEST(SoundCues, TheBackgroundPausesEverythingOnEveryDeviceAndTheReturnResumesIt) {
  for (const char* arch : {"x86_64", "aarch64"}) {  // the app's own handlers: ARM only
    SCOPED_TRACE(arch);
    pf::HostOptions o = device();
    o.architecture = arch;
    AppSession app(o, freshFolder("background"));
    DishSession dish(app);
    dish.open("burgerThumb");
    // Clearing an empty plate is refused without a sound, so one item has to be there for the
    // whoosh.
    stackBase(app, dish, 1);
    app.frames(20);  // the thud is over
    app.tapNow("clearAllBtn1");
    // Six frames in, the whoosh is still sounding, so the pause has an effect to hold as well as
    // the music.
    app.frames(6);
    const size_t before = soundLines(app).size();
    ASSERT_TRUE(app.services().hooks().deactivate());
    dish.pick("base");  // a sound asked for in the background is never heard
    // Two seconds pass in the background, yet the resume below still names the whoosh: its time
    // stood still as well.
    app.frames(120);
    ASSERT_TRUE(app.services().hooks().activate());
    app.frames(1);
    auto lines = soundLinesSince(app, before);
    // Exactly the pause and the resume: the tap in the background left no line, neither then nor
    // on the return.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].event, "pause");
    EXPECT_EQ(lines[0].sounds, (std::vector<std::string>{"music_dish", "whoosh_long"}));
    EXPECT_EQ(lines[1].event, "resume");
    EXPECT_EQ(lines[1].sounds, lines[0].sounds) << "what sounded goes on where it was";
  }
}

TEST(SoundCues, LeavingTheDishStopsItsSoundsAndAFallingItemNeverThuds) {
  AppSession app(device(), freshFolder("unload"));
  DishSession dish(app);
  dish.open("burgerThumb");
  stackBase(app, dish, 2);
  // Lets the second thud end; otherwise it would be named beside the whoosh in the stop line.
  app.frames(20);
  app.tapNow("clearLastBtn1");                                   // the short whoosh
  app.tapNow(std::string(kBase) + "." + firstItem(app, kBase));  // falling
  // Three of the fall's 36 frames are over when the dish is left, so the thud would be due 33
  // frames later, well within the 41 waited below.
  app.frames(3);
  const size_t before = soundLines(app).size();
  app.tapNow("homeButton");
  app.frames(kFallFrames + 5);
  auto lines = soundLinesSince(app, before);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].event, "stop");
  EXPECT_EQ(lines[0].channel, "dish");
  EXPECT_EQ(lines[0].sounds, (std::vector<std::string>{"whoosh_short"}));
  // The list must be empty altogether, so the home button has to be silent too.
  EXPECT_EQ(playsSince(app, before), std::vector<std::string>{}) << "no thud after the dish is gone";
}

// The installed files with some sounds missing or cut short; every other file is the build's own.
fs::path assetsWithSpoiledSounds(const std::string& name, const std::vector<std::string>& missing,
                                 const std::vector<std::string>& cutShort) {
  fs::path dir = freshFolder("assets-" + name);
  // Everything but the sounds is linked, which spares copying it. The sounds must be real copies,
  // because shortening a link would shorten the build's own file.
  for (auto& entry : fs::directory_iterator(COOKING_ASSETS_DIR))
    if (entry.path().filename() != "sounds") fs::create_symlink(entry.path(), dir / entry.path().filename());
  fs::create_directories(dir / "sounds");
  for (auto& entry : fs::directory_iterator(fs::path(COOKING_ASSETS_DIR) / "sounds")) {
    const std::string stem = entry.path().stem().string();
    // Sounds are named by their stem, without the extension: "tap_pop" leaves out tap_pop.ogg.
    if (std::find(missing.begin(), missing.end(), stem) != missing.end()) continue;
    fs::copy_file(entry.path(), dir / "sounds" / entry.path().filename());
    // Half the size of the original, measured on the source file, so the file is there and begins
    // properly but ends too soon.
    if (std::find(cutShort.begin(), cutShort.end(), stem) != cutShort.end())
      fs::resize_file(dir / "sounds" / entry.path().filename(), fs::file_size(entry.path()) / 2);
  }
  return dir;
}

TEST(SoundCues, AMissingAndACutShortSoundAreOneLineEachAndTheAppGoesOn) {
  fs::path assets = assetsWithSpoiledSounds("spoiled", {"tap_pop"}, {"swap_pop"});
  // Started before the app, so that lines written while it loads its sounds are caught. The inner
  // block closes the app before the text is read, so its shutdown is included.
  testing::internal::CaptureStderr();
  {
    AppSession app(device(), freshFolder("spoiled"), assets);
    DishSession dish(app);
    dish.open("cakeThumb");
    dish.pick("toplayer");
    // Three changes ask for the shortened sound three times, and opening the dish and the category
    // asks for the missing one twice; still each may be reported only once.
    for (int skip : {1, 2, 3}) {
      dish.tapItem("topScrollcontentToplayer", firstItem(app, "topScrollcontentToplayer", skip));
      app.frames(2);
    }
    EXPECT_EQ(dish.shownAmong({firstItem(app, "topScrollcontentToplayer", 3)}).size(), 1u)
        << "the dish changes as ever";
    // Only the panel's sweep is left: the taps and the changes of layer would have played the two
    // spoiled sounds, and a sound that cannot be played is not recorded as one.
    EXPECT_EQ(playsSince(app, 0), (std::vector<std::string>{"play_sweep/interface"}));
    EXPECT_EQ(lastMusic(app), "music_dish");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  std::vector<std::string> soundLinesOnStderr;
  std::stringstream in(err);
  // Other parts of the app may write to stderr as well, so only lines that begin with "sound:" are
  // counted.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("sound:", 0) == 0) soundLinesOnStderr.push_back(line);
  ASSERT_EQ(soundLinesOnStderr.size(), 2u) << err;
  EXPECT_NE(err.find("tap_pop.ogg"), std::string::npos) << err;
  EXPECT_NE(err.find("swap_pop.ogg is cut short"), std::string::npos) << err;
}

TEST(SoundCues, TheTableGivesEveryActionOneEffectOfTheCatalogue) {
  for (const app::SoundCue& cue : app::kSoundCues) {
    // Addresses are compared, not contents: looking up the action must lead back to this very row,
    // so a second row for the same action would fail here.
    EXPECT_EQ(&app::soundCue(cue.action), &cue);
    EXPECT_EQ(app::soundDefinition(cue.sound).kind, app::SoundKind::Effect);
    EXPECT_NE(cue.channel, pf::SoundChannel::Music);
  }
  pf::SoundLibrary library = app::soundLibrary();
  // Ten thuds and nine others: the sweep, three pops, the refusal, two whooshes, the shutter and
  // the chime.
  EXPECT_EQ(library.effects.size(), 19u);  // the thud has ten heights
  EXPECT_EQ(library.music, (std::vector<std::string>{"music_home", "music_dish"}));
}

}  // namespace
