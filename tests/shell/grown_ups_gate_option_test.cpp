// The program's --grown-ups-gate: on puts the gate before a tile's link on Android, off leaves an
// iOS device without it, for the one run; a headless run deals the same question every time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace pf::testing;

namespace {

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ProgramRun {
  std::optional<int> exitCode;
  std::string urls;  // urls.jsonl
  std::string tree;  // the dump taken with the gate up, if it was
};

// A tile tapped on the panel of the first home visit, and the tree dumped.
ProgramRun runProgram(const fs::path& folder, const std::vector<std::string>& options) {
  std::ofstream(folder / "tile.session") << "wait 1\ntap img2\nwait 0.5\ndump tree.json\n";
  // Through the build's emulator when the build is for another processor.
  std::vector<std::string> argv = builtProgramCommand(fs::path(COOKING_BINARY_DIR) / "cooking");
  argv.insert(argv.end(), {"--headless", "--script", (folder / "tile.session").string(), "--out",
                           (folder / "out").string()});
  argv.insert(argv.end(), options.begin(), options.end());
  ChildProcess run(ChildProcessDef{argv, {{"SDL_VIDEODRIVER", "dummy"}}, folder / "run.log"});
  if (!run.isStarted()) return {};
  ProgramRun result{run.waitForExit(60000), readText(folder / "out" / "urls.jsonl"),
                    readText(folder / "out" / "tree.json")};
  return result;
}

}  // namespace

TEST(GrownUpsGateOption, OnGatesAnAndroidRunOffLeavesAnIosRunWithout) {
  test_support::TempFolder on("gate-option-on"), again("gate-option-again"), iosOff("gate-option-ios-off"),
      ios("gate-option-ios");
  const ProgramRun gated = runProgram(on.path(), {"--grown-ups-gate", "on"});
  EXPECT_EQ(gated.exitCode, 0) << readText(on / "run.log");
  EXPECT_EQ(gated.urls, "");
  EXPECT_NE(gated.tree.find("\"grownUpsGate\""), std::string::npos);

  // The same run again deals the same question, its keys in the same places.
  const ProgramRun repeated = runProgram(again.path(), {"--grown-ups-gate=on"});
  EXPECT_EQ(repeated.urls, "");
  auto gatePart = [](const std::string& tree) {
    return tree.substr(std::min(tree.size(), tree.find("grownUpsGateView")));
  };
  EXPECT_EQ(gatePart(repeated.tree), gatePart(gated.tree));

  const ProgramRun ungated = runProgram(iosOff.path(), {"--device", "ios-phone", "--grown-ups-gate", "off"});
  EXPECT_EQ(ungated.exitCode, 0) << readText(iosOff / "run.log");
  EXPECT_NE(ungated.urls.find("cookiebakery"), std::string::npos);
  EXPECT_EQ(ungated.tree.find("\"grownUpsGate\""), std::string::npos);

  // Without the option an iOS run has it.
  const ProgramRun iosDefault = runProgram(ios.path(), {"--device", "ios-phone"});
  EXPECT_EQ(iosDefault.urls, "");
  EXPECT_NE(iosDefault.tree.find("\"grownUpsGate\""), std::string::npos);
}
