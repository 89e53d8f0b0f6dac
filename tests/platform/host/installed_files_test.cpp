// Finding the app's files from where the program is: installed, or in its build folder.
#include "platform/host/installed_files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(InstalledFiles, AreFoundBesideAnInstalledOrABuiltProgram) {
  test_support::TempFolder folder("installed-files");
  folder.write("prefix/share/cooking/document.pkg.json", "{}");
  fs::create_directories(folder / "prefix" / "bin");
  folder.write("packed/share/cooking/assets.zip", "");
  fs::create_directories(folder / "packed" / "bin");
  folder.write("build/assets/document.pkg.json", "{}");
  fs::create_directories(folder / "empty" / "bin");

  using Place = pf::InstalledFilesPlace;
  EXPECT_EQ(pf::findInstalledFiles(folder / "prefix" / "bin"),
            (Place{folder / "prefix" / "share" / "cooking", false}));
  EXPECT_EQ(pf::findInstalledFiles(folder / "packed" / "bin"),
            (Place{folder / "packed" / "share" / "cooking" / "assets.zip", true}));
  EXPECT_EQ(pf::findInstalledFiles(folder / "build"), (Place{folder / "build" / "assets", false}));
  EXPECT_EQ(pf::findInstalledFiles(folder / "empty" / "bin"), std::nullopt);
  std::string error = pf::installedFilesError(folder / "empty" / "bin");
  EXPECT_NE(error.find((folder / "empty" / "share" / "cooking").string()), std::string::npos) << error;
  EXPECT_NE(error.find("document.pkg.json"), std::string::npos) << error;
  EXPECT_NE(error.find("assets.zip"), std::string::npos) << error;
}

// A folder is used as it is (its files are read as they are asked for); an archive is opened at
// once, and one that cannot be used says so, naming it.
TEST(InstalledFiles, AnArchiveThatCannotBeUsedIsNamedInOneLine) {
  test_support::TempFolder folder("installed-archive");
  folder.write("bin/.keep", "");
  folder.write("share/cooking/assets.zip", "not a zip archive");
  pf::InstalledFilesOpen beside = pf::openInstalledFiles(folder / "bin");
  EXPECT_FALSE(beside.isOk());
  EXPECT_NE(beside.problem.find((folder / "share" / "cooking" / "assets.zip").string()), std::string::npos)
      << beside.problem;
  pf::InstalledFilesOpen named = pf::openInstalledFiles(folder / "bin", (folder / "none.zip").string());
  EXPECT_FALSE(named.isOk());
  EXPECT_NE(named.problem.find("none.zip"), std::string::npos) << named.problem;
}

TEST(InstalledFiles, TheRunningProgramKnowsItsFolder) {
  fs::path dir = pf::executableDir(nullptr);
  EXPECT_TRUE(fs::exists(dir / "test_platform_host")) << dir;
}

}  // namespace
