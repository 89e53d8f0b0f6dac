// Sessions that once crashed the app or left it broken, played through the headless host's session
// one command at a time with the real app; each must run and leave the app sound.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "app_support/app_session.h"
#include "platform/device/device_profile.h"
#include "platform/headless/headless_session.h"
#include "platform/runtime/app.h"
#include "shell/cooking_app.h"

namespace {

namespace fs = std::filesystem;

struct CrashSession {
  const char* name;
  const char* device;
  // Session-script lines; "{part}" stands for the centre of that part's visible area when the
  // line is played (the layout differs between devices).
  const char* script;
  // Checks the app after the script ran.
  std::function<void(pf::HeadlessSession&)> check;
};

std::string withCentres(pf::Stage& stage, std::string line) {
  for (size_t open; (open = line.find('{')) != std::string::npos;) {
    const size_t close = line.find('}', open);
    const std::string name = line.substr(open + 1, close - open - 1);
    pf::DisplayObject* part = pf::findByPath(stage, {name});
    EXPECT_TRUE(part) << name;
    const pf::Point centre = part ? pf::visibleAreaOnStage(*part).center() : pf::Point{};
    line.replace(open, close - open + 1, std::to_string(centre.x) + " " + std::to_string(centre.y));
  }
  return line;
}

class CrashSessions : public testing::TestWithParam<CrashSession> {};

TEST_P(CrashSessions, RunAndLeaveTheAppSound) {
  const CrashSession& c = GetParam();
  pf::HostOptions options;
  options.isHeadless = true;
  options.deviceProfile = c.device;
  options.galleryPermission = pf::GalleryPermissionMode::Granted;  // the question would cover the dish
  options.outDir = testing_app::freshFolder(std::string("crash-") + c.name).string();
  pf::HeadlessHostDef def{
      .options = options, .assets = pf::assetFolder(COOKING_ASSETS_DIR), .makeApp = app::makeCookingApp};
  std::ostringstream log;
  pf::HeadlessSession session(def, log);
  std::istringstream lines(c.script);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    line = withCentres(session.stage(), line);
    pf::SessionScript script = pf::parseSessionScript(line);
    ASSERT_TRUE(script.isOk()) << script.error;
    for (const pf::ScriptCommand& command : script.commands) {
      pf::ServiceStatus status = session.run(command);
      EXPECT_TRUE(status) << "line " << number << ": " << status.message;
    }
  }
  c.check(session);
}

std::string sceneOf(pf::HeadlessSession& s) {
  return s.app()->currentScene();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CrashSessions,
    testing::Values(
        // Both fingers land on the thumbnail; the first one's tap opens the dish and drops the home
        // screen while the second is still down.
        CrashSession{"TwoFingerTapOnAThumbnail", "android-phone",
                     "frames 1\ntap appName1.start\nwait 4\npinch {icecreamThumb} 1 1\nframes 10\n",
                     [](pf::HeadlessSession& s) { EXPECT_EQ(sceneOf(s), "Scene 2"); }},
        CrashSession{"TwoFingersOnAThumbnailThenHome", "android-tablet",
                     "frames 1\ntap appName1.start\nwait 4\npinch {burgerThumb} 1 0\nframes 30\ntap "
                     "homeButton\nframes 5\n",
                     [](pf::HeadlessSession& s) { EXPECT_EQ(sceneOf(s), "Scene 1"); }},
        // A finger sent far off the screen once put NaN into the strip's position for good.
        CrashSession{"DragToTheEdgeOfDoubles", "android-phone",
                     "frames 1\ntap appName1.start\nwait 4\ndrag {sandwichThumb} 1e308 1300 0.2\nwait 3\n",
                     [](pf::HeadlessSession& s) {
                       auto* strip = pf::findByPath(s.stage(), {"mainScrollContent"});
                       ASSERT_TRUE(strip);
                       EXPECT_TRUE(std::isfinite(strip->x()));
                       EXPECT_TRUE(std::isfinite(strip->bounds(nullptr).x));
                     }},
        CrashSession{"PinchSpreadPastTheScreen", "android-landscape", "pinch 960 700 100 0.1\nwait 1\n",
                     [](pf::HeadlessSession& s) {
                       for (const char* name : {"mainScrollContent", "homeButton"}) {
                         if (auto* o = pf::findByPath(s.stage(), {name})) {
                           EXPECT_TRUE(std::isfinite(o->x())) << name;
                         }
                       }
                     }}),
    [](const testing::TestParamInfo<CrashSession>& c) { return std::string(c.param.name); });

}  // namespace
