// Headless sessions end to end: taps through the real hit test, drags, pinches, screenshots and
// dumps under the output folder, and clear failures naming the script line.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/headless/headless_host.h"
#include "platform/runtime/runtime.h"
#include "support/temp_folder.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// What the test app saw, kept after the app is gone.
struct Seen {
  std::map<std::string, int> taps;
  std::map<int, Point> firstPoint, lastPoint;
  int mostFingers = 0;
};

Ref<Container> makeButton(const std::string& name, Rect r, uint32_t argb, Seen& seen) {
  auto b = std::make_shared<Container>();
  b->setName(name);
  auto face = std::make_shared<Shape>();
  face->addRect({{0, 0, r.width, r.height}, argb});
  b->addChild(face);
  b->setPosition(r.x, r.y);
  b->onTap.subscribe(b.get(), [&seen, name](PointerEvent&) { ++seen.taps[name]; }).detach();
  return b;
}

class TestApp : public App {
 public:
  TestApp(AppContext& c, Seen& seen) : stage_(c.stage) {
    stage_.backgroundColor = 0xFFFFFF;
    stage_.addChild(makeButton("counter", {20, 20, 160, 80}, 0xFFFF0000, seen));
    auto label = std::make_shared<TextField>();
    label->setName("label");
    label->setText("hello");
    stage_.addChild(label);
    // An "ok" low in the stack, and the panel's own "ok" above it.
    stage_.addChild(makeButton("ok", {20, 300, 100, 50}, 0xFF00FF00, seen));
    auto panel = std::make_shared<Container>();
    panel->setName("panel");
    panel->addChild(makeButton("ok", {220, 300, 100, 50}, 0xFF0000FF, seen));
    panel->onTap
        .subscribe(panel.get(),
                   [&seen](PointerEvent& e) { ++seen.taps[std::string("panel>") + e.target->name()]; })
        .detach();
    stage_.addChild(panel);
    // A button under a cover: the cover takes the finger.
    stage_.addChild(makeButton("under", {20, 500, 100, 50}, 0xFF888888, seen));
    stage_.addChild(makeButton("cover", {0, 480, 200, 100}, 0x80000000, seen));
    auto hidden = makeButton("hidden", {250, 500, 50, 50}, 0xFF000000, seen);
    hidden->setVisible(false);
    stage_.addChild(hidden);
    stage_.addChild(makeButton("quit", {250, 700, 100, 50}, 0xFF444444, seen));
    // Three "play" buttons, topmost first: one parked off the stage, one in a hidden block, and
    // the one that shows, in the block beneath both.
    for (const char* block : {"shownBlock", "hiddenBlock"}) {
      auto b = std::make_shared<Container>();
      b->setName(block);
      b->addChild(makeButton("play", {block[0] == 's' ? 220.0 : 20.0, 380, 80, 50}, 0xFF8000FF, seen));
      b->onTap.subscribe(b.get(), [&seen, block](PointerEvent&) { ++seen.taps[block]; }).detach();
      b->setVisible(block[0] == 's');
      stage_.addChild(b);
    }
    stage_.addChild(makeButton("play", {-500, 380, 80, 50}, 0xFF8000FF, seen));
    // Shows a second (60 frames) after the app starts, as a saved picture's alert shows late.
    auto late = makeButton("late", {250, 600, 50, 50}, 0xFF00FFFF, seen);
    late->setVisible(false);
    stage_.addChild(late);
    showLate_ = std::make_unique<Timer>(c.runtime, 1000, 1);
    connections_ += showLate_->onTick.subscribe(this, [late] { late->setVisible(true); });
    showLate_->start();
    Runtime* runtime = &c.runtime;  // the context itself is transient
    connections_ += stage_.childByName("quit")->onTap.subscribe(
        this, [runtime](PointerEvent&) { runtime->requestQuit(); });

    connections_ += stage_.onPointerDown.subscribe(this, [this, &seen](PointerEvent& e) {
      seen.firstPoint[e.pointerId] = e.stagePoint;
      seen.mostFingers = std::max(seen.mostFingers, stage_.input().pointersDown());
    });
    connections_ += stage_.onPointerMove.subscribe(
        this, [&seen](PointerEvent& e) { seen.lastPoint[e.pointerId] = e.stagePoint; });
  }
  ~TestApp() override { stage_.removeAllChildren(); }
  std::string currentScene() const override { return "test scene"; }

 private:
  Stage& stage_;
  Connections connections_;
  std::unique_ptr<Timer> showLate_;
};

class SessionTest : public ::testing::Test {
 protected:
  int run(const std::string& script) {
    std::ofstream(dir_ / "test.session") << script;
    HeadlessHostDef def;
    def.options.isHeadless = true;
    def.options.scriptPath = (dir_ / "test.session").string();
    def.options.outDir = (dir_ / "out").string();
    def.options.stageWidthPx = 400;
    def.options.stageHeightPx = 800;
    def.assets = pf::assetFolder(COOKING_ASSETS_DIR);
    def.makeApp = [this](AppContext& c) { return std::make_unique<TestApp>(c, seen_); };
    std::ostringstream log;
    int code = runHeadlessSession(def, log);
    log_ = log.str();
    return code;
  }
  fs::path out(const std::string& file) const { return dir_ / "out" / file; }

  test_support::TempFolder dir_{"session"};
  Seen seen_;
  std::string log_;
};

TEST_F(SessionTest, TapsDragsAndWritesAScreenshotAndADump) {
  ASSERT_EQ(run("tap counter\n"
                "tap counter\n"
                "tap panel.ok\n"
                "tap ok\n"
                "tap 300 150\n"
                "drag 300 200 300 260 0.25\n"
                "wait 0.5\n"
                "screenshot shots/one.png\n"
                "dump tree.json\n"),
            0)
      << log_;
  EXPECT_EQ(seen_.taps["counter"], 2);
  EXPECT_EQ(seen_.taps["panel>ok"], 2);  // "ok" alone finds the topmost one: the panel's
  EXPECT_EQ(seen_.taps.count("ok"), 1u);
  EXPECT_EQ(seen_.taps["ok"], 2);
  EXPECT_NEAR(seen_.lastPoint[0].y, 260, 1e-9);

  SDL_Surface* shot = IMG_Load(out("shots/one.png").string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 400);
  EXPECT_EQ(shot->h, 800);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  auto pixel = [&](int x, int y) { return static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]; };
  EXPECT_EQ(pixel(100, 60), 0xFFFF0000u);  // the counter
  EXPECT_EQ(pixel(300, 60), 0xFFFFFFFFu);  // the background
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);

  std::ifstream in(out("tree.json"));
  auto dump = nlohmann::json::parse(in);
  EXPECT_EQ(dump["scene"], "test scene");
  // 5 taps of 3 frames, a drag of 1 + 15 + 1 frames, 30 frames of waiting.
  EXPECT_EQ(dump["frame"], 5 * 3 + 17 + 30);
  EXPECT_NEAR(dump["clockMs"].get<double>(), (5 * 3 + 17 + 30) * 1000.0 / 60, 1e-3);
  const auto& root = dump["root"];
  EXPECT_EQ(root["type"], "stage");
  const auto& counter = root["children"][0];
  EXPECT_EQ(counter["name"], "counter");
  EXPECT_EQ(counter["type"], "container");
  EXPECT_EQ(counter["bounds"],
            (nlohmann::json{{"x", 20.0}, {"y", 20.0}, {"width", 160.0}, {"height", 80.0}}));
  for (const char* key :
       {"visible", "x", "y", "width", "height", "scaleX", "scaleY", "rotation", "alpha", "filters"})
    EXPECT_TRUE(counter.contains(key)) << key;
  EXPECT_EQ(root["children"][1]["text"], "hello");
  EXPECT_EQ(counter["children"][0]["type"], "shape");
}

TEST_F(SessionTest, CoveredObjectIsNotReached) {
  ASSERT_EQ(run("tap under\n"), 0) << log_;
  EXPECT_EQ(seen_.taps["cover"], 1);
  EXPECT_EQ(seen_.taps.count("under"), 0u);
  EXPECT_NE(log_.find("reaches 'cover'"), std::string::npos) << log_;
}

TEST_F(SessionTest, PinchPutsTwoFingersDownAndSpreadsThem) {
  ASSERT_EQ(run("pinch 200 400 2 0.5\n"), 0) << log_;
  EXPECT_EQ(seen_.mostFingers, 2);
  double start = seen_.firstPoint[1].x - seen_.firstPoint[0].x;
  double end = seen_.lastPoint[1].x - seen_.lastPoint[0].x;
  EXPECT_NEAR(end / start, 2, 1e-9);
  EXPECT_NEAR((seen_.lastPoint[0].x + seen_.lastPoint[1].x) / 2, 200, 1e-9);
}

TEST_F(SessionTest, CommandThatCannotBeDoneStopsTheSessionNamingTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap nothing.here", "'nothing.here' is not on the stage"},
      {"tap hidden", "'hidden' is not visible"},
      {"tap 500 10", "outside the 400x800 stage"},
      {"drag 10 900 10 10", "the start (10, 900) is outside"},
      {"waitfor late 0.5", "'late' did not show within 30 frames"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    seen_ = {};
    EXPECT_EQ(run(std::string("tap counter\n") + line + "\ntap counter\n"), 1);
    EXPECT_NE(log_.find("test.session: line 2: "), std::string::npos) << log_;
    EXPECT_NE(log_.find(message), std::string::npos) << log_;
    EXPECT_NE(log_.find(std::string("\"") + line + "\""), std::string::npos) << log_;
    EXPECT_EQ(seen_.taps["counter"], 1);  // the lines before ran, the ones after did not
  }
}

// A name is the first match that shows: a hidden or parked part of the same name above it is
// passed over, by tap and waitfor alike; a path leading only to hidden parts still fails.
TEST_F(SessionTest, ANameIsTheFirstMatchThatShows) {
  ASSERT_EQ(run("tap play\nwaitfor play 0\ndoubletap play\n"), 0) << log_;
  EXPECT_EQ(seen_.taps["shownBlock"], 3);
  EXPECT_EQ(seen_.taps.count("hiddenBlock"), 0u);
  EXPECT_EQ(run("tap hiddenBlock.play\n"), 1);
  EXPECT_NE(log_.find("'hiddenBlock.play' is not visible"), std::string::npos) << log_;
}

TEST_F(SessionTest, WaitForRunsFramesUntilTheObjectShows) {
  EXPECT_EQ(run("waitfor late 5\ntap late\nwaitfor late\ntap late\n"), 0) << log_;
  EXPECT_EQ(seen_.taps["late"], 2);
}

TEST_F(SessionTest, MalformedLineStopsTheSessionBeforeAnythingRuns) {
  EXPECT_EQ(run("screenshot first.png\ntap counter extra words\n"), 1);
  EXPECT_NE(log_.find("test.session: line 2: expected: tap PATH | tap X Y: \"tap counter extra words\""),
            std::string::npos)
      << log_;
  EXPECT_FALSE(fs::exists(out("first.png")));
}

TEST_F(SessionTest, AppQuittingEndsTheSessionWithoutError) {
  EXPECT_EQ(run("tap quit\ntap counter\n"), 0) << log_;
  EXPECT_EQ(seen_.taps.count("counter"), 0u);
  EXPECT_NE(log_.find("the rest of the script was not run"), std::string::npos) << log_;
}

// A file name that reads as inside the output folder but is not, by a link or by being a folder:
// refused before anything is written, and nothing appears outside.
TEST_F(SessionTest, OutputOutsideTheFolderOrOntoAFolderIsRefused) {
  fs::create_directories(out("") / "shots");
  fs::create_directories(dir_ / "elsewhere");
  fs::create_symlink(dir_ / "elsewhere", out("link"));
  fs::create_symlink(dir_ / "elsewhere" / "target.png", out("leaving.png"));
  const std::pair<const char*, const char*> cases[] = {
      {"screenshot link/x.png", "'link/x.png' leads outside the output folder through a link"},
      {"dump link/deeper/tree.json", "leads outside the output folder through a link"},
      {"screenshot leaving.png", "'leaving.png' is a link leading outside the output folder"},
      {"screenshot shots", "'shots' is a folder"},
      {"dump shots/./", "a relative path to a file"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(run(std::string(line) + "\n"), 1);
    EXPECT_NE(log_.find(message), std::string::npos) << log_;
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
  }
  EXPECT_TRUE(fs::is_directory(out("shots")));
  ASSERT_EQ(run("screenshot shots/inside.png\ndump made/on/the/way.json\n"), 0) << log_;
  EXPECT_TRUE(fs::is_regular_file(out("shots/inside.png")));
  EXPECT_TRUE(fs::is_regular_file(out("made/on/the/way.json")));
}

// A finger a script sends off the screen stops at its edge, as on a device.
TEST_F(SessionTest, FingersStayOnTheStage) {
  ASSERT_EQ(run("drag 300 200 1e308 -1e308 0.1\npinch 200 400 100 0.1\n"), 0) << log_;
  for (const auto& [finger, p] : seen_.lastPoint) {
    EXPECT_GE(p.x, 0) << finger;
    EXPECT_LE(p.x, 400) << finger;
    EXPECT_GE(p.y, 0) << finger;
    EXPECT_LE(p.y, 800) << finger;
  }
  EXPECT_EQ(seen_.lastPoint[0].x, 0) << "the first finger of the pinch reached the left edge";
  EXPECT_EQ(seen_.lastPoint[1].x, 400) << "and the second the right one";
}

// A script that is not there, or not a file (a FIFO is never waited on), is reported in one line.
TEST_F(SessionTest, UnreadableScriptIsReported) {
  fs::create_directories(dir_ / "folder.session");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.session").c_str(), 0600), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"missing.session", "cannot read the script"},
      {"folder.session", "is a folder, not a file"},
      {"fifo.session", "is a FIFO, not a file"},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    HeadlessHostDef def;
    def.options.isHeadless = true;
    def.options.scriptPath = (dir_ / name).string();
    std::ostringstream log;
    EXPECT_EQ(runHeadlessSession(def, log), 1);
    const std::string said = log.str();
    EXPECT_NE(said.find(message), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

}  // namespace
}  // namespace pf
