// The program run from the one archive the build packs (as an APK holds its assets), with no
// installed file as a plain file anywhere near it: the README's demo session plays out exactly as
// it does from the folder, screenshot for screenshot, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace pf::testing;

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The demo session of `program` into `out`; the program's exit code, nullopt when it did not end.
std::optional<int> playDemo(const fs::path& program, const std::vector<std::string>& extra,
                            const fs::path& out) {
  std::vector<std::string> argv = builtProgramCommand(program);
  argv.insert(argv.end(),
              {"--headless", "--script", (fs::path(COOKING_SOURCE_DIR) / "scripts" / "demo.session").string(),
               "--out", out.string(), "--data-dir", (out / "data").string()});
  argv.insert(argv.end(), extra.begin(), extra.end());
  fs::create_directories(out);
  ChildProcess run(ChildProcessDef{
      .argv = argv, .setEnv = {{"SDL_VIDEODRIVER", "dummy"}}, .outputFile = out / "session.log"});
  if (!run.isStarted()) return std::nullopt;
  return run.waitForExit(120000);
}

TEST(AssetsArchive, TheDemoSessionFromTheArchiveIsTheSessionFromTheFolder) {
  const fs::path archive = fs::path(COOKING_BINARY_DIR) / "assets.zip";
  ASSERT_TRUE(fs::is_regular_file(archive)) << "the build packed no " << archive;
  test_support::TempFolder folder("assets-archive-session");
  // The program alone in a folder of its own, the archive elsewhere: nothing beside it to fall back on.
  fs::create_directories(folder / "bin");
  fs::copy_file(fs::path(COOKING_BINARY_DIR) / "cooking", folder / "bin" / "cooking");
  fs::copy_file(archive, folder / "packed.zip");

  const fs::path fromFolder = folder / "from-folder";
  const fs::path fromArchive = folder / "from-archive";
  ASSERT_EQ(playDemo(fs::path(COOKING_BINARY_DIR) / "cooking", {}, fromFolder), 0)
      << readBytes(fromFolder / "session.log");
  ASSERT_EQ(playDemo(folder / "bin" / "cooking", {"--assets-archive", (folder / "packed.zip").string()},
                     fromArchive),
            0)
      << readBytes(fromArchive / "session.log");

  int compared = 0;
  for (const auto& entry : fs::directory_iterator(fromFolder)) {
    const std::string name = entry.path().filename().string();
    // The screenshots, the tree dump and what would have sounded.
    if (entry.path().extension() != ".png" && entry.path().extension() != ".json" && name != "sounds.jsonl")
      continue;
    SCOPED_TRACE(name);
    const std::string expected = readBytes(entry.path());
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(readBytes(fromArchive / name) == expected) << "differs from the folder's";
    ++compared;
  }
  EXPECT_GE(compared, 8) << "the session's screenshots (six at least), its dump and the sounds";
  EXPECT_EQ(readBytes(fromArchive / "session.log"), readBytes(fromFolder / "session.log"));

  // Without the archive the lone program has no files at all, and says so.
  const fs::path alone = folder / "alone";
  EXPECT_EQ(playDemo(folder / "bin" / "cooking", {}, alone), 1);
  EXPECT_NE(readBytes(alone / "session.log").find("cannot find the app's files"), std::string::npos)
      << readBytes(alone / "session.log");
}

// An archive that cannot be used stops the program with one line naming it, before any window
// or session.
TEST(AssetsArchive, ADamagedArchiveIsNamedInOneLine) {
  test_support::TempFolder folder("assets-archive-damaged");
  std::string bytes = readBytes(fs::path(COOKING_BINARY_DIR) / "assets.zip");
  ASSERT_GT(bytes.size(), 100u);
  folder.write("cut.zip", std::string_view(bytes).substr(0, bytes.size() / 2));
  const fs::path out = folder / "out";
  EXPECT_EQ(playDemo(fs::path(COOKING_BINARY_DIR) / "cooking",
                     {"--assets-archive", (folder / "cut.zip").string()}, out),
            1);
  const std::string log = readBytes(out / "session.log");
  EXPECT_NE(log.find("cannot use the app's files: " + (folder / "cut.zip").string()), std::string::npos)
      << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

}  // namespace
