// The Android build's installed files, read through SDL's RWops as it reads an APK's assets; here
// given the build's folder in the APK's place: the same bytes as the folder gives, the cap
// checked on the size SDL reports, and what is not an ordinary file refused before SDL opens it.
#include "platform/backends/android/apk_assets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using pf::FileReadFault;

namespace {

TEST(ApkAssets, ReadTheInstalledFilesAsTheFolderDoes) {
  const pf::Assets apk = pf::apkAssets(COOKING_ASSETS_DIR);
  const pf::Assets folder = pf::assetFolder(COOKING_ASSETS_DIR);
  int compared = 0;
  for (const char* name :
       {"document.pkg.json", "verified-packages.json", "DATA/burgerView.pkg.json", "fonts/Body.ttf",
        "sounds/tap_pop.ogg", "text/category_labels.json", "moreApp/candy_shop.png"}) {
    SCOPED_TRACE(name);
    if (!folder->holds(name)) continue;
    pf::RegularFileReadDef def;
    def.maxBytes = 64u << 20;
    def.chunkBytes = 4096;
    std::uintmax_t reported = 0;
    def.onChunk = [&](std::uintmax_t loaded, std::uintmax_t) { return (reported = loaded) > 0; };
    pf::FileRead read = apk->read(name, def);
    ASSERT_TRUE(read.isOk()) << read.problem;
    EXPECT_TRUE(read.bytes == folder->read(name, 64u << 20).bytes);
    EXPECT_EQ(reported, read.bytes.size());
    EXPECT_TRUE(apk->holds(name));
    ++compared;
  }
  EXPECT_GE(compared, 6);
}

TEST(ApkAssets, RefuseWhatNoAssetCanBe) {
  test_support::TempFolder folder("apk-assets");
  folder.write("big.bin", std::string(1000, 'b'));
  fs::create_directories(folder / "sounds");
  ASSERT_EQ(::mkfifo((folder / "fifo.ogg").c_str(), 0600), 0);
  const pf::Assets apk = pf::apkAssets(folder.path().string());
  struct Case {
    const char* name;
    std::uintmax_t cap;
    FileReadFault fault;
  };
  const Case cases[] = {
      {"big.bin", 1000, FileReadFault::None},        {"big.bin", 999, FileReadFault::TooLarge},
      {"sounds", 1000, FileReadFault::NotRegular},   {"fifo.ogg", 1000, FileReadFault::NotRegular},
      {"absent.json", 1000, FileReadFault::Missing}, {"../big.bin", 1000, FileReadFault::Refused},
      {"/etc/passwd", 1000, FileReadFault::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::FileRead read = apk->read(c.name, c.cap);
    EXPECT_EQ(read.fault, c.fault) << read.problem;
    EXPECT_EQ(apk->holds(c.name), c.fault == FileReadFault::None || c.fault == FileReadFault::TooLarge);
  }
  EXPECT_EQ(apk->read("big.bin", 999).sizeBytes, 1000u);
}

}  // namespace
