// The real program in a window on a virtual X display, driven with real X input (xdotool): what
// the window shows after each step must be what a headless run of the same binary draws for the
// same input. The stage is 360 x 640 in a window of that size, so both pictures are drawn at one
// pixel per stage pixel; the letterbox step resizes the window to show the stage scaled.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "picture_match.h"
#include "screen_image.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "xvfb_display.h"

using namespace pf::testing;
namespace fs = std::filesystem;

namespace {

constexpr int kStageWidthPx = 360, kStageHeightPx = 640;
constexpr double kWaitMs = 20000;  // for the window to appear and to show a step's outcome
// Two renderers' edges differ by a pixel along rotated rims; a step's visible change is larger.
constexpr int kMostDifferingPixels = 120;

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// The window on the display, driven through xdotool.
class WindowDriver {
 public:
  explicit WindowDriver(std::string display) : env_{{"DISPLAY", std::move(display)}} {}

  // The program's newest visible window.
  bool findWindowOf(pid_t pid) {
    pid_ = pid;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(kWaitMs));
    while (std::chrono::steady_clock::now() < deadline) {
      ToolRun run = xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid)});
      std::istringstream ids(run.output);
      bool isFound = false;
      for (std::string id; ids >> id; isFound = true) windowId_ = id;
      if (isFound) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // The ids of the program's visible windows now.
  std::vector<std::string> visibleWindowsOf(pid_t pid) {
    std::istringstream ids(xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid)}).output);
    std::vector<std::string> found;
    for (std::string id; ids >> id;) found.push_back(id);
    return found;
  }

  // SDL may put a new window in place of its first one (a renderer that needs other window flags);
  // on a slow machine the first can still be found, and is gone a moment later: the program's
  // window is then looked up again.
  WindowGeometry geometry() {
    WindowGeometry g = readGeometry();
    if (g.width <= 0 && pid_ > 0 && findWindowOf(pid_)) g = readGeometry();
    return g;
  }

 private:
  WindowGeometry readGeometry() {
    WindowGeometry g;
    std::istringstream lines(xdotool({"getwindowgeometry", "--shell", windowId_}).output);
    for (std::string line; std::getline(lines, line);) {
      auto value = [&](const char* key, int& out) {
        if (line.rfind(key, 0) == 0) out = std::stoi(line.substr(std::string(key).size()));
      };
      value("X=", g.x), value("Y=", g.y), value("WIDTH=", g.width), value("HEIGHT=", g.height);
    }
    return g;
  }

 public:
  // Points are in the window's coordinates.
  void click(int x, int y) { at(x, y, {"click", "1"}); }
  void drag(int fromX, int fromY, int toX, int toY) {
    WindowGeometry g = geometry();
    std::vector<std::string> args = {
        "mousemove", "--sync", std::to_string(g.x + fromX), std::to_string(g.y + fromY), "mousedown", "1"};
    // About a tenth of a second, as fast as a swipe.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      args.insert(args.end(), {"mousemove", std::to_string(g.x + fromX + (toX - fromX) * i / kSteps),
                               std::to_string(g.y + fromY + (toY - fromY) * i / kSteps), "sleep", "0.012"});
    }
    args.insert(args.end(), {"mouseup", "1"});
    xdotool(args);
  }
  void key(const std::string& name) { xdotool({"key", name}); }
  void resize(int width, int height) {
    xdotool({"windowsize", "--sync", windowId_, std::to_string(width), std::to_string(height)});
  }

 private:
  void at(int x, int y, std::vector<std::string> action) {
    WindowGeometry g = geometry();
    std::vector<std::string> args = {"mousemove", "--sync", std::to_string(g.x + x), std::to_string(g.y + y)};
    args.insert(args.end(), action.begin(), action.end());
    xdotool(args);
  }
  ToolRun xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return runTool(args, env_);
  }

  std::map<std::string, std::string> env_;
  std::string windowId_;
  pid_t pid_ = -1;
};

struct Step {
  std::string name;
  std::string scriptLines;                   // the same input for the headless run
  std::function<void(WindowDriver&)> drive;  // the input as real X events
  // How often the input is given again once the window has come to rest without showing the
  // headless picture: a swipe's fling reaches as far as the machine is fast (the app reads the
  // finger's speed as it handles the events), but swipes enough take the strip to its end.
  int mostRepeats = 0;
};

// Aimed at the app's home screen as a 360 x 640 stage lays it out: the more-apps panel's play
// button at (180, 539), then the first dish button at (80, 330) and the strip of dish buttons along
// y = 470. The swipes take the strip to its end, where it stops however fast the finger was. Each
// step must change the headless picture; the test says so when one does not.
constexpr int kPlayButtonX = 180, kPlayButtonY = 539;
constexpr int kDishButtonX = 80, kDishButtonY = 330;
// After the swipes the strip rests at its end with a thumbnail at the left edge; the letterboxed
// tap aims at its middle, clear of its edge by more than a pixel of rounding in the scaled window.
constexpr int kSwipedDishX = 40;

// Two swipes fling the headless strip to its end; the window swipes until its strip is there.
Step swipeToTheEnd(const char* name) {
  return {name, "drag 340 470 20 470 0.1\nwait 1\ndrag 340 470 20 470 0.1",
          [](WindowDriver& w) { w.drag(340, 470, 20, 470); }, 5};
}

std::vector<Step> steps() {
  return {
      {"play", "tap " + std::to_string(kPlayButtonX) + " " + std::to_string(kPlayButtonY),
       [](WindowDriver& w) { w.click(kPlayButtonX, kPlayButtonY); }},
      {"tap", "tap " + std::to_string(kDishButtonX) + " " + std::to_string(kDishButtonY),
       [](WindowDriver& w) { w.click(kDishButtonX, kDishButtonY); }},
      {"back", "key back", [](WindowDriver& w) { w.key("Escape"); }},
      swipeToTheEnd("swipe"),
  };
}

class WindowHostXvfbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!findOnPath("Xvfb"))
      GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs xvfb): the window was not tested";
    if (!findOnPath("xdotool"))
      GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh installs it): the window was not tested";
    temp_.emplace("window-test");
    folder = temp_->path();
    ASSERT_TRUE(fs::exists(binary)) << binary << " is not built";
  }
  void TearDown() override {
    // What a failed run wrote stays for looking at.
    if (HasFailure() && temp_) temp_->keep();
  }

  std::vector<std::string> commonOptions(const std::string& dataDir) const {
    return {"--size",
            std::to_string(kStageWidthPx) + "x" + std::to_string(kStageHeightPx),
            "--data-dir",
            (folder / dataDir).string(),
            "--ads",
            "off",
            "--analytics",
            "off",
            "--gallery-permission",
            "granted"};
  }

  // The same input in a headless run of the binary: a screenshot after each step, by its name.
  void runHeadless(const std::vector<Step>& steps) {
    std::string script = "wait 1\nscreenshot start.png\n";
    // Long enough for flings and bounces to come to rest.
    for (auto& s : steps) script += s.scriptLines + "\nwait 2\nscreenshot " + s.name + ".png\n";
    script += "tap " + std::to_string(kSwipedDishX) + " " + std::to_string(kDishButtonY) +
              "\nwait 2\nscreenshot letterboxed-tap.png\n";
    runHeadlessScript(script, commonOptions("headless-data"));
  }

  // A headless run of the binary with `options`, writing its screenshots under headless/.
  void runHeadlessScript(const std::string& script, const std::vector<std::string>& options,
                         const std::string& name = "oracle") {
    std::ofstream(folder / (name + ".session")) << script;
    std::vector<std::string> argv = builtProgramCommand(binary);
    argv.insert(argv.end(), {"--headless", "--script", (folder / (name + ".session")).string(), "--out",
                             (folder / "headless").string()});
    argv.insert(argv.end(), options.begin(), options.end());
    fs::path log = folder / (name + ".log");
    ChildProcess run(
        ChildProcessDef{.argv = argv, .setEnv = {{"SDL_VIDEODRIVER", "dummy"}}, .outputFile = log});
    ASSERT_TRUE(run.isStarted()) << run.error();
    ASSERT_EQ(run.waitForExit(60000), 0) << "the headless run failed; see " << log;
  }

  RgbImage expected(const std::string& name) {
    std::string error;
    RgbImage image = readPng(folder / "headless" / (name + ".png"), error);
    EXPECT_FALSE(image.isEmpty()) << error;
    return image;
  }

  RgbImage windowPicture(XvfbDisplay& display, WindowDriver& window, WindowGeometry& g) {
    g = window.geometry();
    std::string error;
    RgbImage screen = readXwdScreen(display.screenFile(), error);
    if (screen.isEmpty() || g.width <= 0 || g.x < 0 || g.y < 0 || g.x + g.width > screen.width ||
        g.y + g.height > screen.height) {
      return {};
    }
    return crop(screen, g.x, g.y, g.width, g.height);
  }

  // Waits until the window shows `want` (the stage at one pixel per pixel, filling the window).
  // `again` (at most `mostRepeats` times) gives the step's input again whenever the window has come
  // to rest (the same picture in a row of captures) showing something else.
  void expectWindowShows(XvfbDisplay& display, WindowDriver& window, const RgbImage& want,
                         const std::string& step, const std::function<void()>& again = {},
                         int mostRepeats = 0) {
    constexpr int kCapturesAtRest = 4;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(kWaitMs));
    RgbImage shown, before;
    int differing = -1, unchanged = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      WindowGeometry g;
      shown = windowPicture(display, window, g);
      differing = shown.isEmpty() ? -1 : differingPixels(want, shown);
      if (differing >= 0 && differing <= kMostDifferingPixels) return;
      unchanged =
          !shown.isEmpty() && !before.isEmpty() && differingPixels(before, shown) <= kMostDifferingPixels
              ? unchanged + 1
              : 0;
      before = shown;
      if (again && mostRepeats > 0 && unchanged >= kCapturesAtRest) {
        again();
        --mostRepeats;
        unchanged = 0;
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(kWaitMs));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!shown.isEmpty()) writePng(shown, folder / ("window-" + step + ".png"));
    ADD_FAILURE() << "after '" << step
                  << "' the window does not show what the headless run drew: " << differing
                  << " pixels differ (at most " << kMostDifferingPixels << " may); see " << folder;
  }

  // The program in a window on `display`, with `options` and `env` added to its environment.
  std::unique_ptr<ChildProcess> startWindow(XvfbDisplay& display, const std::vector<std::string>& options,
                                            std::map<std::string, std::string> env = {}) {
    std::vector<std::string> argv = builtProgramCommand(binary);
    argv.insert(argv.end(), options.begin(), options.end());
    env["DISPLAY"] = display.name();
    env["SDL_VIDEODRIVER"] = "x11";
    return std::make_unique<ChildProcess>(
        ChildProcessDef{.argv = argv, .setEnv = env, .outputFile = folder / "window.log"});
  }

  // The program in a window with `env` added, driven through steps(): after each, and after a
  // resize to a letterbox, it shows what the headless run drew.
  void expectWindowShowsWhatHeadlessDraws(const std::map<std::string, std::string>& env);

  fs::path binary = fs::path(COOKING_BINARY_DIR) / "cooking";
  std::optional<test_support::TempFolder> temp_;
  fs::path folder;
};

// The window's log: which renderer it drew with, and why.
std::string logOf(const fs::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(WindowHostXvfbTest, WindowShowsWhatTheSameInputDrawsHeadless) {
  expectWindowShowsWhatHeadlessDraws({});
  // Xvfb has no GPU: its only GL is Mesa's software one, which the window leaves for SDL's
  // software renderer.
  std::string log = logOf(folder / "window.log");
  if (log.find("llvmpipe") != std::string::npos || log.find("softpipe") != std::string::npos) {
    EXPECT_NE(log.find("renderer software"), std::string::npos) << log;
  }
}

// GL asked for by name: each frame is drawn where it changed into the stage texture, which is
// copied whole to the back buffer before each present.
TEST_F(WindowHostXvfbTest, GlAskedForByNameShowsWhatTheSameInputDrawsHeadless) {
  expectWindowShowsWhatHeadlessDraws({{"SDL_RENDER_DRIVER", "opengl"}});
  std::string log = logOf(folder / "window.log");
  if (log.find("renderer opengl") == std::string::npos) GTEST_SKIP() << "no GL here: " << log;
}

// The window a child sees first is the one that takes its taps: the renderer is made before it
// shows (a GL renderer replaces the window it is made for), with GL tried and put aside as with GL
// kept.
TEST_F(WindowHostXvfbTest, TheFirstWindowShownIsTheOneThatStays) {
  XvfbDisplay display(folder / "x", "1280x1024");
  ASSERT_TRUE(display.isReady()) << display.error();
  for (const char* driver : {"", "opengl"}) {
    SCOPED_TRACE(std::string("SDL_RENDER_DRIVER=") + driver);
    std::map<std::string, std::string> env;
    if (*driver) env["SDL_RENDER_DRIVER"] = driver;
    auto app = startWindow(display, commonOptions("window-data"), env);
    ASSERT_TRUE(app->isStarted()) << app->error();
    WindowDriver window(display.name());
    std::vector<std::string> first;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(kWaitMs));
    while (first.empty() && std::chrono::steady_clock::now() < deadline) {
      first = window.visibleWindowsOf(app->pid());
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(first.size(), 1u) << "see " << folder / "window.log";
    // Once the window says what it shows, it has every part it will have.
    while (logOf(folder / "window.log").find(" showing the ") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(window.visibleWindowsOf(app->pid()), first) << logOf(folder / "window.log");
    app->terminate();
    EXPECT_EQ(app->waitForExit(kWaitMs), 0);
  }
}

void WindowHostXvfbTest::expectWindowShowsWhatHeadlessDraws(const std::map<std::string, std::string>& env) {
  std::vector<Step> plan = steps();
  runHeadless(plan);
  if (HasFatalFailure()) return;
  RgbImage previous = expected("start");
  for (auto& s : plan) {
    RgbImage next = expected(s.name);
    ASSERT_GT(differingPixels(previous, next), kMostDifferingPixels)
        << "step '" << s.name << "' does not change the headless picture, so it proves nothing: aim it at "
        << "something the first scene shows";
    previous = next;
  }

  XvfbDisplay display(folder / "x", "1280x1024");
  ASSERT_TRUE(display.isReady()) << display.error();
  std::vector<std::string> argv = builtProgramCommand(binary);
  for (auto& o : commonOptions("window-data")) argv.push_back(o);
  std::map<std::string, std::string> setEnv = env;
  setEnv["DISPLAY"] = display.name();
  setEnv["SDL_VIDEODRIVER"] = "x11";
  ChildProcess app(ChildProcessDef{.argv = argv, .setEnv = setEnv, .outputFile = folder / "window.log"});
  ASSERT_TRUE(app.isStarted()) << app.error();
  WindowDriver window(display.name());
  ASSERT_TRUE(window.findWindowOf(app.pid())) << "no window appeared; see " << folder / "window.log";
  WindowGeometry g = window.geometry();
  ASSERT_EQ(g.width, kStageWidthPx) << "a stage that fits the screen is shown at its own size";
  ASSERT_EQ(g.height, kStageHeightPx);

  expectWindowShows(display, window, expected("start"), "start");
  for (auto& s : plan) {
    s.drive(window);
    expectWindowShows(
        display, window, expected(s.name), s.name, [&] { s.drive(window); }, s.mostRepeats);
  }

  // Wider than the stage's aspect and smaller: the stage is scaled by 0.75 between black bars,
  // and a click on the scaled button still reaches it.
  constexpr int kWideWidthPx = 540, kWideHeightPx = 480, kBarPx = 135;
  window.resize(kWideWidthPx, kWideHeightPx);
  RgbImage wide;
  int cellDifference = 255;
  // Waits until the scaled stage between the bars looks like `want`.
  auto waitForScaled = [&](const RgbImage& want) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(kWaitMs));
    while (std::chrono::steady_clock::now() < deadline) {
      wide = windowPicture(display, window, g);
      if (!wide.isEmpty() && wide.width == kWideWidthPx && wide.height == kWideHeightPx) {
        cellDifference = largestCellDifference(
            want, crop(wide, kBarPx, 0, kWideWidthPx - 2 * kBarPx, kWideHeightPx), 9, 16);
        if (cellDifference <= 24) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  };
  waitForScaled(expected(plan.back().name));
  ASSERT_EQ(wide.width, kWideWidthPx) << "the window was not resized";
  EXPECT_LE(cellDifference, 24) << "the scaled stage does not look like the stage";
  int litBarPixels = 0;
  for (int y = 0; y < wide.height; ++y)
    for (int x = 0; x < wide.width; ++x)
      if ((x < kBarPx || x >= kWideWidthPx - kBarPx) && wide.at(x, y) != 0) ++litBarPixels;
  EXPECT_EQ(litBarPixels, 0) << "the bars beside the stage are black";
  if (HasFailure()) writePng(wide, folder / "window-letterboxed.png");

  // The window goes back to the stage's size only once the click has shown its dish: a resize
  // read in the same batch of events as a click still waiting would place the click by the new size.
  window.click(kBarPx + int(kSwipedDishX * 0.75), int(kDishButtonY * 0.75));
  waitForScaled(expected("letterboxed-tap"));
  window.resize(kStageWidthPx, kStageHeightPx);
  expectWindowShows(display, window, expected("letterboxed-tap"), "letterboxed-tap");

  app.terminate();
  EXPECT_EQ(app.waitForExit(kWaitMs), 0) << "closing the window ends the program cleanly";
}

// The window takes the desktop's language, reported as the device would: de_DE gives "de", which
// the analytics record and whose title the home screen shows.
TEST_F(WindowHostXvfbTest, DesktopLocaleIsTheDeviceLanguage) {
  runHeadlessScript("wait 1\nscreenshot home-de.png\n", {"--lang", "de", "--size", "360x640", "--ads", "off"},
                    "german");
  runHeadlessScript("wait 1\nscreenshot home-en.png\n", {"--lang", "en", "--size", "360x640", "--ads", "off"},
                    "english");
  if (HasFatalFailure()) return;
  RgbImage german = expected("home-de");
  ASSERT_GT(differingPixels(expected("home-en"), german), kMostDifferingPixels)
      << "the German home screen looks like the English one, so the comparison proves nothing";

  XvfbDisplay display(folder / "x", "1280x1024");
  ASSERT_TRUE(display.isReady()) << display.error();
  fs::path dataDir = folder / "german-data";
  auto app = startWindow(display, {"--size", "360x640", "--ads", "off", "--data-dir", dataDir.string()},
                         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}});
  ASSERT_TRUE(app->isStarted()) << app->error();
  WindowDriver window(display.name());
  ASSERT_TRUE(window.findWindowOf(app->pid())) << "no window appeared; see " << folder / "window.log";
  expectWindowShows(display, window, german, "german-home");
  app->terminate();
  ASSERT_EQ(app->waitForExit(kWaitMs), 0);

  std::ifstream analytics(dataDir / "analytics.jsonl");
  std::string text((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("ZEPH - Device Language : de\""), std::string::npos) << text;
}

// A device held sideways gives the portrait-only app its portrait stage; the landscape window shows
// it turned with its top at the left edge, and a click lands where the turned stage shows it.
TEST_F(WindowHostXvfbTest, LandscapeDeviceShowsThePortraitStageTurned) {
  std::vector<std::string> options = {
      "--device", "android-landscape",    "--size", "640x360", "--ads", "off", "--analytics",
      "off",      "--gallery-permission", "granted"};
  std::vector<std::string> headless = options;
  headless.insert(headless.end(), {"--data-dir", (folder / "headless-data").string()});
  // The panel of the first home visit is dismissed first, as the child does.
  runHeadlessScript("wait 1\ntap " + std::to_string(kPlayButtonX) + " " + std::to_string(kPlayButtonY) +
                        "\nwait 2\nscreenshot start.png\ntap " + std::to_string(kDishButtonX) + " " +
                        std::to_string(kDishButtonY) + "\nwait 2\nscreenshot tap.png\n",
                    headless);
  if (HasFatalFailure()) return;
  RgbImage start = expected("start");
  ASSERT_EQ(start.width, kStageWidthPx) << "the stage is portrait";
  ASSERT_EQ(start.height, kStageHeightPx);

  XvfbDisplay display(folder / "x", "1280x1024");
  ASSERT_TRUE(display.isReady()) << display.error();
  std::vector<std::string> windowed = options;
  windowed.insert(windowed.end(), {"--data-dir", (folder / "window-data").string()});
  auto app = startWindow(display, windowed);
  ASSERT_TRUE(app->isStarted()) << app->error();
  WindowDriver window(display.name());
  ASSERT_TRUE(window.findWindowOf(app->pid())) << "no window appeared; see " << folder / "window.log";
  WindowGeometry g = window.geometry();
  ASSERT_EQ(g.width, kStageHeightPx) << "the window is the landscape screen";
  ASSERT_EQ(g.height, kStageWidthPx);

  // The stage point (x, y) lies at (y, stage width - x) in the window.
  window.click(kPlayButtonY, kStageWidthPx - kPlayButtonX);
  expectWindowShows(display, window, turnedLeft(start), "landscape-start");
  window.click(kDishButtonY, kStageWidthPx - kDishButtonX);
  expectWindowShows(display, window, turnedLeft(expected("tap")), "landscape-tap");
  app->terminate();
  EXPECT_EQ(app->waitForExit(kWaitMs), 0);
}

// The same picture in the window's gallery as in a headless run's of the same input: the cupcake,
// opened from the end of the strip, with another cup and another cake picked from the bar, finished
// and captured.
TEST_F(WindowHostXvfbTest, ThePictureSavedInTheWindowIsTheOneAHeadlessRunSaves) {
  // Where the 360 x 640 stage puts things: the cupcake's thumbnail once the strip is at its end,
  // the bar's "Cup" and "Cake" buttons, the third and fourth items of a strip, the finish button
  // (top right) and the capture button (bottom centre).
  constexpr int kCupcakeX = 40, kCupcakeY = 334, kFinishX = 334, kFinishY = 89, kCaptureX = 180,
                kCaptureY = 601;
  constexpr int kCupX = 72, kCakeX = 208, kBarY = 608, kThirdItemX = 144, kFourthItemX = 199, kItemY = 544;
  auto click = [](const char* name, int x, int y) {
    return Step{.name = name,
                .scriptLines = "tap " + std::to_string(x) + " " + std::to_string(y),
                .drive = [x, y](WindowDriver& w) { w.click(x, y); }};
  };
  std::vector<Step> plan = {
      click("play", kPlayButtonX, kPlayButtonY),  swipeToTheEnd("strip-end"),
      click("cupcake", kCupcakeX, kCupcakeY),     click("cups", kCupX, kBarY),
      click("third-cup", kThirdItemX, kItemY),    click("cakes", kCakeX, kBarY),
      click("fourth-cake", kFourthItemX, kItemY), click("preview", kFinishX, kFinishY),
  };
  std::string script = "wait 1\nscreenshot start.png\n";
  for (auto& s : plan) script += s.scriptLines + "\nwait 2\nscreenshot " + s.name + ".png\n";
  // The alert shows once the picture is in the gallery; its encoding takes as many frames as the
  // machine is slow.
  script += "tap " + std::to_string(kCaptureX) + " " + std::to_string(kCaptureY) + "\nwaitfor alertButton\n";
  runHeadlessScript(script, commonOptions("headless-data"));
  if (HasFatalFailure()) return;
  std::vector<fs::path> oracle;
  for (auto& e : fs::directory_iterator(folder / "headless" / "gallery")) oracle.push_back(e.path());
  ASSERT_EQ(oracle.size(), 1u) << "the headless run saved one picture";
  std::string error;
  RgbImage picture = readPng(oracle[0], error);
  ASSERT_FALSE(picture.isEmpty()) << error;
  EXPECT_EQ(picture.width, 750);
  EXPECT_EQ(picture.height, 1000);

  XvfbDisplay display(folder / "x", "1280x1024");
  ASSERT_TRUE(display.isReady()) << display.error();
  auto app = startWindow(display, commonOptions("window-data"));
  ASSERT_TRUE(app->isStarted()) << app->error();
  WindowDriver window(display.name());
  ASSERT_TRUE(window.findWindowOf(app->pid())) << "no window appeared; see " << folder / "window.log";
  expectWindowShows(display, window, expected("start"), "start");
  for (auto& s : plan) {
    s.drive(window);
    expectWindowShows(
        display, window, expected(s.name), s.name, [&] { s.drive(window); }, s.mostRepeats);
    // A strip still gliding by less than a pixel withholds taps: let it come to rest, as the
    // headless run's wait does.
    if (s.name == "strip-end") std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  }
  window.click(kCaptureX, kCaptureY);

  const fs::path gallery = folder / "window-data" / "gallery";
  std::vector<fs::path> saved;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(kWaitMs));
  while (saved.empty() && std::chrono::steady_clock::now() < deadline) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(gallery, ec)) saved.push_back(e.path());
    if (saved.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(saved.size(), 1u) << "the window saved one picture in " << gallery;
  auto bytes = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_TRUE(bytes(saved[0]) == bytes(oracle[0])) << "the same pixels, encoded the same way";
  RgbImage shown = readPng(saved[0], error);
  EXPECT_EQ(differingPixels(picture, shown), 0) << error;

  app->terminate();
  EXPECT_EQ(app->waitForExit(kWaitMs), 0) << "closing the window ends the program cleanly";
}

}  // namespace
