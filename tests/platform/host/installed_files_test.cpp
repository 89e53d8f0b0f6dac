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
  folder.write("build/assets/document.pkg.json", "{}");
  fs::create_directories(folder / "empty" / "bin");

  EXPECT_EQ(pf::findInstalledFiles(folder / "prefix" / "bin"), folder / "prefix" / "share" / "cooking");
  EXPECT_EQ(pf::findInstalledFiles(folder / "build"), folder / "build" / "assets");
  EXPECT_EQ(pf::findInstalledFiles(folder / "empty" / "bin"), std::nullopt);
  std::string error = pf::installedFilesError(folder / "empty" / "bin");
  EXPECT_NE(error.find((folder / "empty" / "share" / "cooking").string()), std::string::npos) << error;
  EXPECT_NE(error.find("document.pkg.json"), std::string::npos) << error;
}

TEST(InstalledFiles, TheRunningProgramKnowsItsFolder) {
  fs::path dir = pf::executableDir(nullptr);
  EXPECT_TRUE(fs::exists(dir / "test_platform_host")) << dir;
}

}  // namespace
