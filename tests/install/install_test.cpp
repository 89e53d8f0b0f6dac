// The program installed into a prefix runs from there: `cmake --install build --prefix P` gives
// P/bin/cooking and its files under P/share/cooking, which it finds relative to itself.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// A headless session of the installed program: it opens a dish and takes a screenshot.
std::optional<int> runSession(const fs::path& program, const fs::path& folder) {
  std::ofstream(folder / "dish.session")
      << "wait 0.5\ntap appName1.start\nwait 1.5\ntap burgerThumb\nwait 1\nscreenshot dish.png\n";
  std::vector<std::string> argv = builtProgramCommand(program);
  argv.insert(argv.end(), {"--headless", "--script", (folder / "dish.session").string(), "--out",
                           (folder / "out").string(), "--gallery-permission", "granted"});
  ChildProcess run(ChildProcessDef{
      .argv = argv, .setEnv = {{"SDL_VIDEODRIVER", "dummy"}}, .outputFile = folder / "session.log"});
  if (!run.isStarted()) return std::nullopt;
  return run.waitForExit(60000);
}

TEST(Install, TheInstalledProgramRunsWithItsOwnFiles) {
  test_support::TempFolder folder("install-test");
  fs::path prefix = folder / "prefix";
  ToolRun install = runTool(
      {COOKING_CMAKE_COMMAND, "--install", COOKING_BINARY_DIR, "--prefix", prefix.string()}, {}, 60000);
  ASSERT_EQ(install.exitCode, 0) << install.output;
  for (const char* file : {"bin/cooking", "share/cooking/document.pkg.json",
                           "share/cooking/DATA/burgerView.pkg.json", "share/cooking/moreApp/candy_shop.png",
                           "share/cooking/fonts/MyFont3.ttf", "share/cooking/text/category_labels.json",
                           "share/cooking/sounds/tap_pop.ogg", "share/cooking/sounds/music_home.ogg"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file << " is not installed";

  // Moved elsewhere, the installation still works: no path of the build or the prefix is compiled in.
  fs::path moved = folder / "elsewhere";
  fs::rename(prefix, moved);
  EXPECT_EQ(runSession(moved / "bin" / "cooking", folder.path()), 0) << readText(folder / "session.log");
  EXPECT_TRUE(fs::exists(folder / "out" / "dish.png"));
  EXPECT_NE(readText(folder / "out" / "analytics.jsonl").find("\"Game Opened\""), std::string::npos);

  // A FIFO in place of its document: the files are found, and the fault is named without waiting
  // for a writer (it once said it could not find the files).
  const fs::path document = moved / "share" / "cooking" / "document.pkg.json";
  fs::rename(document, folder / "document.pkg.json.kept");
  ASSERT_EQ(::mkfifo(document.c_str(), 0600), 0);
  EXPECT_EQ(runSession(moved / "bin" / "cooking", folder.path()), 1);
  EXPECT_NE(readText(folder / "session.log").find("document.pkg.json is a FIFO, not a file"),
            std::string::npos)
      << readText(folder / "session.log");
  EXPECT_EQ(readText(folder / "session.log").find("cannot find the app's files"), std::string::npos);
  fs::remove(document);
  fs::rename(folder / "document.pkg.json.kept", document);

  // Without its files it says so and stops; it never falls back to the build folder's.
  fs::remove_all(moved / "share");
  EXPECT_EQ(runSession(moved / "bin" / "cooking", folder.path()), 1);
  EXPECT_NE(readText(folder / "session.log").find("cannot find the app's files"), std::string::npos)
      << readText(folder / "session.log");
}

// Installed as one archive instead of the folder (`--component program`, then `--component
// archive`): the program finds share/cooking/assets.zip beside itself and runs from it alone.
TEST(Install, TheProgramRunsFromItsInstalledArchive) {
  test_support::TempFolder folder("install-archive-test");
  fs::path prefix = folder / "prefix";
  for (const char* component : {"program", "archive"}) {
    ToolRun install = runTool({COOKING_CMAKE_COMMAND, "--install", COOKING_BINARY_DIR, "--prefix",
                               prefix.string(), "--component", component},
                              {}, 60000);
    ASSERT_EQ(install.exitCode, 0) << component << ": " << install.output;
  }
  EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "cooking" / "assets.zip"));
  EXPECT_FALSE(fs::exists(prefix / "share" / "cooking" / "document.pkg.json"))
      << "no folder of files besides";
  EXPECT_EQ(runSession(prefix / "bin" / "cooking", folder.path()), 0) << readText(folder / "session.log");
  EXPECT_TRUE(fs::exists(folder / "out" / "dish.png"));
  EXPECT_NE(readText(folder / "out" / "analytics.jsonl").find("\"Game Opened\""), std::string::npos);
}

}  // namespace
