// The README's demo session played by the real program's headless host, its screenshots kept in
// build/screenshots/session/. Given the same session's screenshots from another build (a build for
// another processor: scripts/test-arm64.sh names the x86_64 build's), every picture must match
// them within the tolerance the reference pictures are held to.
//
//   COOKING_OTHER_BUILD_SCREENSHOTS=DIR   the other build's build/screenshots/session
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app_support/reference_pictures.h"
#include "platform/assets/picture_loader.h"
#include "platform/headless/headless_host.h"
#include "shell/cooking_app.h"

namespace {

namespace fs = std::filesystem;

TEST(CrossBuildScreens, TheDemoSessionLooksTheSameFromEveryBuild) {
  const fs::path out = fs::path(COOKING_BINARY_DIR) / "screenshots" / "session";
  fs::remove_all(out);
  pf::HeadlessHostDef def;
  def.options.isHeadless = true;
  def.options.scriptPath = (fs::path(COOKING_SOURCE_DIR) / "scripts" / "demo.session").string();
  def.options.outDir = out.string();
  def.options.dataDir = (out / "data").string();
  def.assets = pf::assetFolder(COOKING_ASSETS_DIR);
  def.makeApp = app::makeCookingApp;
  std::ostringstream log;
  ASSERT_EQ(pf::runHeadlessSession(def, log), 0) << log.str();

  const char* other = std::getenv("COOKING_OTHER_BUILD_SCREENSHOTS");
  if (!other || !*other) return;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(out)) {
    if (entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::string error;
    auto mine = pf::decodePictureFile(entry.path(), error);
    ASSERT_TRUE(mine) << error;
    auto theirs = pf::decodePictureFile(fs::path(other) / entry.path().filename(), error);
    ASSERT_TRUE(theirs) << error;
    testing_app::PictureVerdict verdict = testing_app::compareWithinTolerance(*mine, *theirs);
    EXPECT_TRUE(verdict.isMatch) << verdict.message;
    std::cout << entry.path().filename().string() << ": " << verdict.message << "\n";
    ++compared;
  }
  EXPECT_EQ(compared, 7) << "the demo session takes seven screenshots";
}

}  // namespace
