// Reads every artwork package installed in the assets folder in full (every drawing rasterised)
// and lists those that pass in <assets>/verified-packages.json, so that the app may skip the
// rasterising check for exactly those bytes; next to each it writes the package's binary twin
// (<file>.cbor, the same document in CBOR, which the app reads faster). Run by the build after the
// artwork generator.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/assets/asset_paths.h"
#include "platform/assets/package_reader.h"
#include "platform/assets/verified_packages.h"
#include "tools/output/atomic_output.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: package_verifier ASSETS_DIR\n");
    return 2;
  }
  const fs::path assets = argv[1];
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.size() > pf::kPackageExtension.size() &&
        name.ends_with(pf::kPackageExtension))
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<pf::VerifiedPackage> verified;
  pf::PackageReadOptions options;
  options.rasterThreads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  for (const fs::path& file : files) {
    std::string label = fs::relative(file, assets).generic_string();
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    pf::PackageReadResult read = pf::readPackage(bytes, label, options);
    if (!read.isOk()) {
      std::fprintf(stderr, "package_verifier: not listed: %s\n", read.error.c_str());
      continue;
    }
    pf::VerifiedPackage entry{
        .label = label, .sizeBytes = bytes.size(), .hash = pf::packageContentHash(bytes)};
    const fs::path twinFile = file.string() + std::string(pf::kBinaryTwinSuffix);
    if (auto twin = pf::binaryTwinOf(bytes);
        twin && tools::writeFileAtomically(twinFile, *twin, "package_verifier")) {
      entry.twinSizeBytes = twin->size();
      entry.twinHash = pf::packageContentHash(*twin);
    } else {
      std::error_code ignored;
      fs::remove(twinFile, ignored);
    }
    verified.push_back(entry);
  }
  if (!tools::writeFileAtomically(assets / pf::kVerifiedPackagesFile, pf::verifiedPackagesText(verified),
                                  "package_verifier"))
    return 1;
  std::printf("package_verifier: %zu of %zu packages verified\n", verified.size(), files.size());
  return 0;
}
