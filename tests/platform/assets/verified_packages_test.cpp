// The rasterising check is skipped only for the exact bytes the build listed as verified.
#include "platform/assets/verified_packages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "asset_test_support.h"
#include "platform/assets/package_reader.h"

using namespace assets_test;

namespace {

// Serves both as the file name in the list and as the label given to readPackage; a listed entry
// applies when the two agree.
const std::string kLabel = "DATA/fixture.pkg.json";

// A package whose one drawing is well-formed but refused by the rasteriser: only the rasterising
// check finds it.
std::string packageOnlyTheRasteriserRefuses(const std::string& name = "fixtureA") {
  Json doc = dishPackage();
  // The name is a parameter so that two packages can differ in content while staying equally long,
  // as fixtureA and fixtureB do.
  doc["name"] = name;
  doc["drawings"]["dot"]["svg"] =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-1\" height=\"-1\" viewBox=\"0 0 10 10\"/>";
  return doc.dump();
}

}  // namespace

TEST(VerifiedPackages, OnlyTheListedBytesSkipTheRasterCheck) {
  const std::string listed = packageOnlyTheRasteriserRefuses();
  struct Case {
    const char* what;
    std::string label;
    std::string bytes;
    bool isRead;
  };
  const std::string changed = packageOnlyTheRasteriserRefuses("fixtureB");
  // With equal sizes, the changed package can be told from the listed one by its hash alone.
  ASSERT_EQ(changed.size(), listed.size());
  const Case cases[] = {
      {"the listed bytes", kLabel, listed, true},
      {"one byte changed", kLabel, changed, false},
      {"a byte longer", kLabel, listed + " ", false},
      {"another file with the same bytes", "DATA/other.pkg.json", listed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempAssetsDir assets;
    // The list describes the same bytes and label in each case; what varies is the package handed
    // to the reader.
    assets.write(std::string(pf::kVerifiedPackagesFile),
                 pf::verifiedPackagesText({{kLabel, listed.size(), pf::packageContentHash(listed)}}));
    pf::PackageReadOptions options;
    options.verifiedIn = pf::assetFolder(assets.path());
    auto result = pf::readPackage(c.bytes, c.label, options);
    EXPECT_EQ(result.isOk(), c.isRead) << result.error;
    if (!c.isRead) {
      // The error has to be the rasteriser's own, which shows that the check was run and that the
      // package did not fail for some other reason.
      EXPECT_NE(result.error.find("not accepted by the SVG rasteriser"), std::string::npos) << result.error;
    }
  }
}

// Nothing at the list's name, or something that is not the list the build wrote: nothing is
// verified, and nothing waits (a FIFO once blocked the start-up for ever).
TEST(VerifiedPackages, ADamagedOrMissingListVerifiesNothing) {
  const std::string bytes = packageOnlyTheRasteriserRefuses();
  // Takes one correct entry out of a list made by the real writer, for use inside the over-nested
  // list below.
  const std::string entry = Json::parse(pf::verifiedPackagesText(
      {{kLabel, bytes.size(), pf::packageContentHash(bytes)}}))["packages"][0]
                                .dump();
  // Valid JSON whose first entry would verify the package, followed by 100 nested arrays. The good
  // entry must not count when the list around it is refused.
  const std::string tooDeep =
      "{\"packages\": [" + entry + ", " + std::string(100, '[') + std::string(100, ']') + "]}";
  enum class Kind { Missing, Text, Fifo };
  struct Case {
    const char* what;
    Kind kind;
    std::string text;
  };
  const Case cases[] = {
      {"missing", Kind::Missing, ""},
      {"empty", Kind::Text, ""},
      {"not JSON", Kind::Text, "{not json"},
      {"an entry of the wrong kind", Kind::Text, "{\"packages\": [{\"file\": 3}]}"},
      {"nested deeper than a list is", Kind::Text, tooDeep},
      {"a FIFO", Kind::Fifo, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempAssetsDir assets;
    const auto file = assets.path() / pf::kVerifiedPackagesFile;
    // The Missing kind matches neither branch, so the folder stays without a list.
    if (c.kind == Kind::Text) assets.write(std::string(pf::kVerifiedPackagesFile), c.text);
    if (c.kind == Kind::Fifo) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    pf::PackageReadOptions options;
    options.verifiedIn = pf::assetFolder(assets.path());
    // The package is refused because its drawing meets the rasteriser; had the list been believed,
    // it would have been read.
    EXPECT_FALSE(pf::readPackage(bytes, kLabel, options).isOk());
  }
}

TEST(VerifiedPackages, TheBuildVerifiedEveryPackageItInstalled) {
  std::ifstream in(std::filesystem::path(COOKING_ASSETS_DIR) / pf::kVerifiedPackagesFile);
  ASSERT_TRUE(in) << "the build wrote no list of verified packages";
  Json list = Json::parse(in);
  size_t installed = 0;
  // Each comparison adds 1 for a package file and 0 for anything else. Subfolders are included.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(COOKING_ASSETS_DIR))
    installed += entry.path().string().ends_with(".pkg.json");
  EXPECT_EQ(list["packages"].size(), installed);
}

TEST(VerifiedPackages, TheBinaryTwinIsReadOnlyWhenItIsTheOneListed) {
  // The rasteriser would refuse this package, so it is readable here just because its bytes are
  // listed.
  const std::string json = packageOnlyTheRasteriserRefuses("fromJson");
  // A twin that says something else shows which of the two was read.
  const std::vector<uint8_t> cbor = Json::to_cbor(Json::parse(packageOnlyTheRasteriserRefuses("fromTwin")));
  const std::string twin(cbor.begin(), cbor.end());
  std::string damaged = twin;
  // Changes one byte in the middle and keeps the length, so the size still matches and the hash
  // has to find the damage.
  damaged[damaged.size() / 2] ^= 0x5A;
  // Arrays inside one another, 300,000 deep: listed as it is, it once overflowed the stack.
  const std::string deep = std::string(300000, '\x81') + '\x00';
  struct Case {
    const char* what;
    std::string twinOnDisk;  // empty: none
    std::string twinListed;
    std::string expectedName;
  };
  // In the last case the twin matches its listed size and hash, so nothing but its nesting can
  // rule it out. In CBOR 0x81 opens an array of one item and 0x00 is the number 0, which makes the
  // 300,001 bytes a complete value.
  const Case cases[] = {
      {"the listed twin", twin, twin, "fromTwin"},
      {"no twin", "", twin, "fromJson"},
      {"a damaged twin", damaged, twin, "fromJson"},
      {"a longer twin", twin + '\0', twin, "fromJson"},
      {"a listed twin nested too deep", deep, deep, "fromJson"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempAssetsDir assets;
    // The JSON is listed correctly in each case, so the twin is the one thing that varies.
    pf::VerifiedPackage entry{.label = kLabel,
                              .sizeBytes = json.size(),
                              .hash = pf::packageContentHash(json),
                              .twinSizeBytes = c.twinListed.size(),
                              .twinHash = pf::packageContentHash(c.twinListed)};
    assets.write(std::string(pf::kVerifiedPackagesFile), pf::verifiedPackagesText({entry}));
    if (!c.twinOnDisk.empty()) assets.write(kLabel + std::string(pf::kBinaryTwinSuffix), c.twinOnDisk);
    pf::PackageReadOptions options;
    options.verifiedIn = pf::assetFolder(assets.path());
    auto result = pf::readPackage(json, kLabel, options);
    // A twin that cannot be used is no error: reading falls back to the JSON.
    ASSERT_TRUE(result.isOk()) << result.error;
    EXPECT_EQ(result.package->name, c.expectedName);
  }
}

TEST(VerifiedPackages, TheBuildWroteATwinOfEveryPackageThatReadsAsItsJson) {
  const std::filesystem::path assets = COOKING_ASSETS_DIR;
  std::ifstream in(assets / pf::kVerifiedPackagesFile);
  Json list = Json::parse(in);
  // Without this an empty list would skip the loop and pass.
  ASSERT_FALSE(list["packages"].empty());
  for (const auto& entry : list["packages"]) {
    const std::string label = entry["file"];
    SCOPED_TRACE(label);
    std::ifstream json(assets / label, std::ios::binary), twin(assets / (label + ".cbor"), std::ios::binary);
    ASSERT_TRUE(twin) << "no binary twin";
    // Stream buffer iterators copy the bytes unchanged, where formatted reading would drop those
    // that look like white space.
    std::string twinBytes((std::istreambuf_iterator<char>(twin)), {});
    EXPECT_EQ(entry["twinBytes"].get<uint64_t>(), twinBytes.size());
    // Compares the parsed values and not the bytes, so spacing in the JSON text does not matter.
    EXPECT_EQ(Json::from_cbor(twinBytes), Json::parse(json));
  }
}
