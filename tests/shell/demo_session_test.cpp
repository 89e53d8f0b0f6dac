// The headless demo scripts/run.sh plays without a display, run as run.sh runs it
// (scripts/demo.sh with the built program): every time into the same output folder, in every
// language and on every device profile.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "localisation/language.h"
#include "platform/device/device_profile.h"
#include "platform/device/processor_family.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct DemoRun {
  std::optional<int> exitCode;
  std::string log;
};

DemoRun runDemo(const fs::path& out, const std::vector<std::string>& options) {
  std::vector<std::string> argv = {"bash", (fs::path(COOKING_SOURCE_DIR) / "scripts" / "demo.sh").string(),
                                   out.string()};
  for (const std::string& word : pf::testing::builtProgramCommand(fs::path(COOKING_BINARY_DIR) / "cooking"))
    argv.push_back(word);
  argv.insert(argv.end(), options.begin(), options.end());
  const fs::path logFile = out.parent_path() / (out.filename().string() + ".log");
  pf::testing::ChildProcess demo(pf::testing::ChildProcessDef{argv, {{"SDL_VIDEODRIVER", "dummy"}}, logFile});
  DemoRun run;
  if (!demo.isStarted()) return {std::nullopt, demo.error()};
  run.exitCode = demo.waitForExit(120000);
  std::ifstream in(logFile);
  std::ostringstream s;
  s << in.rdbuf();
  run.log = s.str();
  return run;
}

std::set<std::string> screenshotsIn(const fs::path& out) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(out))
    if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
  return names;
}

const std::set<std::string> kEveryScreenshot = {
    "demo-panel.png",     "demo-home.png",          "demo-permission.png", "demo-dish.png",
    "demo-back-home.png", "demo-exit-question.png", "demo-panel-again.png"};

// The device remembers the permission the first run allowed; the second run is a fresh device
// again, so its question comes up and is answered as before.
TEST(DemoSession, RunsAgainIntoTheSameFolder) {
  test_support::TempFolder folder("demo-twice");
  const fs::path out = folder / "demo";
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    DemoRun demo = runDemo(out, {});
    ASSERT_EQ(demo.exitCode, 0) << demo.log;
    EXPECT_EQ(screenshotsIn(out), kEveryScreenshot);
  }
}

class DemoInEveryLanguage : public testing::TestWithParam<std::string_view> {};

TEST_P(DemoInEveryLanguage, PlaysToItsEnd) {
  const std::string lang(GetParam());
  test_support::TempFolder folder("demo-" + lang);
  DemoRun demo = runDemo(folder / "demo", {"--lang", lang});
  ASSERT_EQ(demo.exitCode, 0) << demo.log;
  EXPECT_EQ(screenshotsIn(folder / "demo"), kEveryScreenshot);
}

INSTANTIATE_TEST_SUITE_P(Languages, DemoInEveryLanguage, testing::ValuesIn(app::kLanguageCodes),
                         [](const auto& language) {
                           std::string name(language.param);
                           std::erase(name, '-');
                           return name;
                         });

std::vector<std::string> profileNames() {
  std::vector<std::string> names;
  for (const pf::DeviceProfile& profile : pf::deviceProfiles()) names.push_back(profile.name);
  return names;
}

class DemoOnEveryProfile : public testing::TestWithParam<std::string> {};

// A device that is not ARM leaves the app on the back key, as the app leaves that key to the
// platform there: the demo ends at that line, without error.
TEST_P(DemoOnEveryProfile, PlaysToItsEndOrToTheBackKeyThatLeaves) {
  const pf::DeviceProfile& profile = *pf::findDeviceProfile(GetParam());
  test_support::TempFolder folder("demo-" + profile.name);
  DemoRun demo = runDemo(folder / "demo", {"--device", profile.name});
  ASSERT_EQ(demo.exitCode, 0) << demo.log;
  const bool isArm = pf::processorFamily(profile.processorName) == "ARM";
  std::set<std::string> expected = kEveryScreenshot;
  if (!isArm) {
    expected.erase("demo-exit-question.png");
    expected.erase("demo-panel-again.png");
    EXPECT_NE(demo.log.find("the app quit before line"), std::string::npos) << demo.log;
  }
  EXPECT_EQ(screenshotsIn(folder / "demo"), expected);
}

INSTANTIATE_TEST_SUITE_P(Profiles, DemoOnEveryProfile, testing::ValuesIn(profileNames()),
                         [](const auto& profile) {
                           std::string name = profile.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
