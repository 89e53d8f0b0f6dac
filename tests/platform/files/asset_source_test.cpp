// The installed files' seam: the same reads give the same answers from a folder and from one zip
// archive of it (ordinary files only, the cap checked before a byte is read, names that cannot
// leave the installed files), and an archive that is damaged or holds a stranger's names is
// refused whole.
#include "platform/files/asset_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/files/asset_archive.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using pf::FileReadFault;

namespace {

// One entry to be written. A name ending in a slash becomes a folder entry, and its bytes are then
// ignored; for a link, the bytes are the path it points to.
struct ZipEntry {
  std::string name;
  std::string bytes;
  mode_t mode = S_IFREG | 0644;  // 0: made on a system that keeps no mode
};

// A zip archive of `entries`, in their order, deflated; names are written as given.
void writeZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
  // The ASSERT macros return from the function they stand in, so this helper has to stay void.
  int error = 0;
  // Truncating drops whatever an existing file of that name held, so the archive has just the
  // given entries.
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr) << error;
  for (const ZipEntry& e : entries) {
    zip_int64_t index = -1;
    if (e.name.ends_with('/')) {
      index = zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      // libzip frees the copy once written; an empty entry has none to free.
      void* copy = e.bytes.empty() ? nullptr : std::malloc(e.bytes.size());
      if (copy) std::memcpy(copy, e.bytes.data(), e.bytes.size());
      // libzip reads the buffer at zip_close, not here, so the source is handed a copy that it
      // owns until then.
      zip_source_t* source = zip_source_buffer(archive, copy, e.bytes.size(), copy != nullptr);
      index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_RAW);
      // A successful add passes the source to the archive; after a failed one it still belongs to
      // this code.
      if (index < 0) zip_source_free(source);
    }
    ASSERT_GE(index, 0) << e.name << ": " << zip_strerror(archive);
    const auto i = static_cast<zip_uint64_t>(index);
    // The Unix mode sits in the upper 16 bits of the external attributes: S_IFREG | 0644 is 0x81A4
    // and is stored as 0x81A40000. The cast comes before the shift so that the top bit does not
    // land in a signed int. Mode 0 is recorded as DOS with no attributes, which leaves the entry's
    // kind unstated.
    if (e.mode != 0)
      zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, zip_uint32_t(e.mode) << 16);
    else
      zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_DOS, 0);
  }
  // The archive reaches the disk only here, so a test can open the file once this has returned.
  ASSERT_EQ(zip_close(archive), 0);
}

// Binary mode keeps each byte as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kDocument = "{\"document\": true}";
// Exactly 1000 bytes, so that a cap of 1000 just admits it and 999 just refuses it.
const std::string kThousand(1000, 'k');

// The same installed files as a folder and as an archive: a file at the top, one in a folder
// (with a space in its name), a larger one, and a folder.
class BothSources : public testing::TestWithParam<bool> {
 protected:
  // True builds the archive, false the folder. A fatal failure in here keeps the test body from
  // running, so the tests can use `assets` without checking it.
  void SetUp() override {
    if (GetParam()) {
      writeZip(folder / "assets.zip", {{"document.pkg.json", kDocument},
                                       {"DATA/pancake Final.pkg.json", "pancake"},
                                       {"sounds/", "", S_IFDIR | 0755},
                                       {"big.bin", kThousand}});
      pf::AssetArchiveOpen opened = pf::openAssetArchive(folder / "assets.zip");
      ASSERT_TRUE(opened.isOk()) << opened.problem;
      assets = opened.assets;
    } else {
      folder.write("files/document.pkg.json", kDocument);
      folder.write("files/DATA/pancake Final.pkg.json", "pancake");
      // No file is written below `sounds`, so the folder has to be made by hand to match the
      // archive's folder entry.
      fs::create_directories(folder / "files" / "sounds");
      folder.write("files/big.bin", kThousand);
      assets = pf::assetFolder(folder / "files");
    }
  }

  // Declared before `assets` and therefore destroyed after it: the source lets go of its files
  // before their folder goes.
  test_support::TempFolder folder{"asset-source"};
  pf::Assets assets;
};

// Runs one table against both sources. The cap is inclusive, a folder is found without its
// trailing slash, and a bad name is refused as a name even where it would resolve to a present
// file, as DATA/../document.pkg.json does.
TEST_P(BothSources, ReadTheirFilesAndRefuseTheRest) {
  struct Case {
    std::string name;
    std::uintmax_t cap;
    FileReadFault fault;
    std::string bytes;
  };
  const Case cases[] = {
      {"document.pkg.json", 1000, FileReadFault::None, kDocument},
      {"DATA/pancake Final.pkg.json", 1000, FileReadFault::None, "pancake"},
      {"big.bin", 1000, FileReadFault::None, kThousand},
      {"big.bin", 999, FileReadFault::TooLarge, ""},
      {"sounds", 1000, FileReadFault::NotRegular, ""},
      {"DATA/none.pkg.json", 1000, FileReadFault::Missing, ""},
      {"../document.pkg.json", 1000, FileReadFault::Refused, ""},
      {"DATA/../document.pkg.json", 1000, FileReadFault::Refused, ""},
      {"/etc/passwd", 1000, FileReadFault::Refused, ""},
      {"DATA\\pancake Final.pkg.json", 1000, FileReadFault::Refused, ""},
      {"", 1000, FileReadFault::Refused, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " within " + std::to_string(c.cap));
    pf::FileRead read = assets->read(c.name, c.cap);
    EXPECT_EQ(read.fault, c.fault) << read.problem;
    EXPECT_EQ(read.bytes, c.bytes);
    // The refusal still tells the real size, 1000, although the cap was 999 and no bytes came
    // back.
    if (c.fault == FileReadFault::TooLarge) {
      EXPECT_EQ(read.sizeBytes, 1000u);
    }
    if (c.fault != FileReadFault::None) {
      EXPECT_FALSE(read.problem.empty());
    }
    // `holds` takes no cap, so a file too large for this read still counts as held.
    EXPECT_EQ(assets->holds(c.name), c.fault == FileReadFault::None || c.fault == FileReadFault::TooLarge);
  }
}

// `loaded` is a running total, not the size of the chunk: 1000 bytes in chunks of 300 report 300,
// 600, 900 and then 1000 for the last 100.
TEST_P(BothSources, ReportEachChunkAndStopWhenAsked) {
  std::vector<std::uintmax_t> reports;
  pf::RegularFileReadDef def;
  def.maxBytes = 1000;
  def.chunkBytes = 300;
  def.onChunk = [&](std::uintmax_t loaded, std::uintmax_t total) {
    EXPECT_EQ(total, 1000u);
    reports.push_back(loaded);
    return true;
  };
  EXPECT_TRUE(assets->read("big.bin", def).isOk());
  EXPECT_EQ(reports, (std::vector<std::uintmax_t>{300, 600, 900, 1000}));
  // Returning false stops the read: 300 is below 600 and goes on, the second report of 600 is not,
  // and the read ends as Stopped instead of returning a part as if it were whole.
  def.onChunk = [](std::uintmax_t loaded, std::uintmax_t) { return loaded < 600; };
  EXPECT_EQ(assets->read("big.bin", def).fault, FileReadFault::Stopped);
}

INSTANTIATE_TEST_SUITE_P(FolderAndArchive, BothSources, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "Archive" : "Folder";
                         });

// An empty answer means the name is fine. Dots matter only as a whole path component, so "a..b/c"
// passes while "a/../b" and "a/./b" do not.
TEST(AssetNames, OnlyNamesThatStayInsideTheInstalledFiles) {
  for (std::string_view good :
       {"a", "document.pkg.json", "DATA/pancake Final.pkg.json", "fonts/Body.ttf", "a..b/c"})
    EXPECT_EQ(pf::assetNameProblem(good), "") << good;
  // The last name is given its length of 3, because a view made from the plain literal would end
  // at the zero byte and become "a", a good name.
  const std::string_view bad[] = {"",
                                  "/etc/passwd",
                                  "..",
                                  "../x",
                                  "a/../b",
                                  "a/./b",
                                  ".",
                                  "a//b",
                                  "a/",
                                  "a\\b",
                                  std::string_view("a\0b", 3)};
  for (std::string_view name : bad) EXPECT_NE(pf::assetNameProblem(name), "") << name;
}

// Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a reader
// that opened it the ordinary way would hang this test.
TEST(AssetFolder, AFifoAtAFilesNameIsRefusedNotWaitedOn) {
  test_support::TempFolder folder("asset-folder-fifo");
  ASSERT_EQ(::mkfifo((folder / "tap_pop.ogg").c_str(), 0600), 0);
  pf::FileRead read = pf::assetFolder(folder.path())->read("tap_pop.ogg", 1000);
  EXPECT_EQ(read.fault, FileReadFault::NotRegular) << read.problem;
  EXPECT_FALSE(pf::assetFolder(folder.path())->holds("tap_pop.ogg"));
}

// What an archive holds besides ordinary files is never read as one.
TEST(AssetArchive, LinksAndFoldersInsideAreNotFiles) {
  test_support::TempFolder folder("asset-archive-kinds");
  writeZip(folder / "a.zip", {{"fonts/Body.ttf", "/etc/passwd", S_IFLNK | 0777},
                              {"sounds/tap_pop.ogg", "", S_IFIFO | 0644},
                              {"text/", "", S_IFDIR | 0755},
                              {"plain.txt", "from a system that keeps no modes", 0}});
  // Unlike a bad name, an entry of another kind does not condemn the archive: it opens, and the
  // refusal comes when that entry is read.
  pf::AssetArchiveOpen opened = pf::openAssetArchive(folder / "a.zip");
  ASSERT_TRUE(opened.isOk()) << opened.problem;
  for (const char* name : {"fonts/Body.ttf", "sounds/tap_pop.ogg", "text"}) {
    pf::FileRead read = opened.assets->read(name, 1000);
    EXPECT_EQ(read.fault, FileReadFault::NotRegular) << name << ": " << read.problem;
    EXPECT_FALSE(opened.assets->holds(name)) << name;
  }
  // The problem text names the kind of entry found, and the link's target is never returned as if
  // it were content.
  EXPECT_NE(opened.assets->read("fonts/Body.ttf", 1000).problem.find("a link"), std::string::npos);
  EXPECT_EQ(opened.assets->read("plain.txt", 1000).bytes, "from a system that keeps no modes");
}

TEST(AssetArchive, ArchivesThatCannotBeTrustedAreRefusedWhole) {
  test_support::TempFolder folder("asset-archive-refused");
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
    const char* problem;
  };
  // In two of the cases a good entry comes first, which shows that one bad entry refuses the
  // archive and not just itself.
  const Case cases[] = {
      {"a name climbing out", {{"document.pkg.json", kDocument}, {"../outside", "x"}}, "no installed file's"},
      {"a name climbing out midway", {{"DATA/../../outside", "x"}}, "no installed file's"},
      {"an absolute name", {{"/etc/cron.d/job", "x"}}, "no installed file's"},
      {"a backslash", {{"DATA\\x", "x"}}, "no installed file's"},
      // libzip writes no name twice: the second is renamed in the archive's bytes afterwards.
      {"one name twice", {{"document.pkg.json", kDocument}, {"document.pkg.jsoX", "other"}}, "twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / (std::string(c.what) + ".zip");
    writeZip(file, c.entries);
    std::string bytes = readBytes(file);
    // An archive holds each name twice, in the local header and in the central directory, so the
    // loop patches until no match is left. Index 16 is the X after the 16 characters of
    // "document.pkg.jso". The length stays the same, so the offsets stored in the archive still
    // hold. The other cases contain no such name and are written back unchanged.
    for (size_t at; (at = bytes.find("document.pkg.jsoX")) != std::string::npos;) bytes[at + 16] = 'n';
    folder.write(fs::relative(file, folder.path()), bytes);
    pf::AssetArchiveOpen opened = pf::openAssetArchive(file);
    EXPECT_FALSE(opened.isOk());
    EXPECT_NE(opened.problem.find(c.problem), std::string::npos) << opened.problem;
    // The message must name the archive as well as the fault, so that a reader of the log knows
    // which file to look at.
    EXPECT_NE(opened.problem.find(file.string()), std::string::npos) << opened.problem;
  }
  folder.write("not.zip", "PK but not a zip archive");
  ASSERT_EQ(::mkfifo((folder / "fifo.zip").c_str(), 0600), 0);
  // Three files that are no archive at all: plain text that begins with the letters PK, a FIFO
  // that must not be waited on, and a path with nothing there.
  for (const char* name : {"not.zip", "fifo.zip", "absent.zip"}) {
    pf::AssetArchiveOpen opened = pf::openAssetArchive(folder / name);
    EXPECT_FALSE(opened.isOk()) << name;
    EXPECT_NE(opened.problem.find(name), std::string::npos) << opened.problem;
  }
}

// An entry whose bytes were damaged after it was written is found out when read; one that
// declares more than the reader allows is refused before anything is inflated.
TEST(AssetArchive, ADamagedEntryIsFoundAndAnOversizedOneNeverInflated) {
  test_support::TempFolder folder("asset-archive-damaged");
  const std::string text =
      "a text that deflates into some bytes, " + std::string(4000, 'x') + " and ends here";
  writeZip(folder / "a.zip", {{"text/labels.json", text}});
  std::string bytes = readBytes(folder / "a.zip");
  // The entry's deflated data starts after its 30-byte local header and its name.
  const size_t data = 30 + std::strlen("text/labels.json");
  // Makes sure that the byte changed below lies within the archive.
  ASSERT_GT(bytes.size(), data + 8);
  // XOR with a value other than zero is certain to change the byte. The name takes 16 bytes, so
  // the data starts at 46 and byte 50 is hit. Headers and directory stay intact, which is why the
  // open below succeeds.
  bytes[data + 4] = static_cast<char>(bytes[data + 4] ^ 0x55);
  folder.write("damaged.zip", bytes);
  pf::AssetArchiveOpen opened = pf::openAssetArchive(folder / "damaged.zip");
  ASSERT_TRUE(opened.isOk()) << opened.problem;
  pf::FileRead read = opened.assets->read("text/labels.json", 1 << 20);
  EXPECT_EQ(read.fault, FileReadFault::Unreadable) << read.problem;
  // What was inflated before the damage showed is not handed out.
  EXPECT_TRUE(read.bytes.empty());
  // The same damaged entry with a cap one byte short: TooLarge instead of Unreadable shows that
  // the declared size is checked before the data is touched.
  pf::FileRead capped = opened.assets->read("text/labels.json", text.size() - 1);
  EXPECT_EQ(capped.fault, FileReadFault::TooLarge) << capped.problem;
  EXPECT_EQ(capped.sizeBytes, text.size());
}

// The build's archive holds every installed file the folder holds, byte for byte, and the packer
// writes the very same archive again whatever the clock and the time zone say.
TEST(BuiltAssetsArchive, HoldsTheInstalledFilesAndIsTheSameBytesEachTime) {
  const fs::path folderPath = COOKING_ASSETS_DIR;
  const fs::path archivePath = fs::path(COOKING_BINARY_DIR) / "assets.zip";
  if (!fs::exists(archivePath)) GTEST_SKIP() << "the build packed no " << archivePath;
  pf::AssetArchiveOpen archive = pf::openAssetArchive(archivePath);
  ASSERT_TRUE(archive.isOk()) << archive.problem;
  pf::Assets folder = pf::assetFolder(folderPath);
  int files = 0;
  std::vector<std::string> installed;
  // Splits the comma-separated list. For "fonts,text" the first round takes 5 characters and drops
  // 6; the second finds no comma, takes all 4 and drops min(5, 4), which leaves the view empty and
  // ends the loop. Without the min, remove_prefix would run past the end.
  for (std::string_view names = COOKING_INSTALLED_NAMES; !names.empty();) {
    const size_t end = std::min(names.find(','), names.size());
    installed.emplace_back(names.substr(0, end));
    names.remove_prefix(std::min(end + 1, names.size()));
  }
  // A listed name may be a single file or a folder; a folder is walked to its full depth, and only
  // regular files are compared.
  for (const std::string& top : installed) {
    std::vector<fs::path> paths;
    if (fs::is_directory(folderPath / top))
      for (const auto& entry : fs::recursive_directory_iterator(folderPath / top)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
      }
    else
      paths.push_back(folderPath / top);
    for (const fs::path& path : paths) {
      // The path relative to the folder, with forward slashes, is the form of name both sources
      // take.
      const std::string name = fs::relative(path, folderPath).generic_string();
      SCOPED_TRACE(name);
      pf::FileRead fromArchive = archive.assets->read(name, 256u << 20);
      ASSERT_TRUE(fromArchive.isOk()) << fromArchive.problem;
      // Compared inside EXPECT_TRUE so that a mismatch does not print two whole files.
      EXPECT_TRUE(fromArchive.bytes == folder->read(name, 256u << 20).bytes);
      ++files;
    }
  }
  // A floor on the count, so that an empty or shortened list cannot pass by comparing next to
  // nothing.
  EXPECT_GT(files, 40);
  EXPECT_TRUE(archive.assets->holds("fonts/Quicksand-LICENSE.txt")) << "the fonts' licence travels with them";
  EXPECT_FALSE(archive.assets->holds("Makefile")) << "the build's own files stay out";

  test_support::TempFolder again("asset-archive-again");
  // The packer takes the output archive, the source folder and then the names, passed here in the
  // order of the build's list.
  std::vector<std::string> argv =
      pf::testing::builtProgramCommand(fs::path(COOKING_BINARY_DIR) / "tools" / "asset_archiver");
  argv.push_back((again / "assets.zip").string());
  argv.push_back(folderPath.string());
  argv.insert(argv.end(), installed.begin(), installed.end());
  // Zip entries carry local times, so a zone far from most others, 14 hours ahead of UTC, would
  // change the bytes if the packer let the clock or zone in.
  pf::testing::ToolRun packed = pf::testing::runTool(argv, {{"TZ", "Pacific/Kiritimati"}}, 60000);
  ASSERT_EQ(packed.exitCode, 0) << packed.output;
  EXPECT_TRUE(readBytes(again / "assets.zip") == readBytes(archivePath));
}

}  // namespace
