#pragma once
// Reads a package file (see FORMAT.md) into an immutable PackageDescription. Any damage (not JSON,
// truncated, another format or version, a malformed node, a drawing that cannot be shown) gives one
// line naming the file, where in it, and what is wrong; never a crash, never a partial package.
// Thread-safe and meant for worker threads: it parses everything and rasterises each drawing once.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/assets/package.h"
#include "platform/files/asset_source.h"

namespace pf {

inline constexpr std::string_view kPackageFormatName = "cooking-artwork";
inline constexpr int kPackageFormatVersion = 1;
// Limits on what a package may be (see FORMAT.md); larger or deeper input is refused.
inline constexpr std::uintmax_t kMaxPackageBytes = 64u << 20;
inline constexpr int kMaxPackageNodeDepth = 64;
inline constexpr int kMaxPackageJsonDepth = 2 * kMaxPackageNodeDepth + 16;

struct PackageReadOptions {
  // Prove every drawing rasterises (SDL_image). Off: XML structure and viewBox only (fuzzing).
  bool isRasterCheckOn = true;
  // Threads that share the rasterising (the calling thread included).
  int rasterThreads = 4;
  // Check each drawing's XML structure and its viewBox.
  bool isSvgStructureCheckOn = true;
  // When set, the installed files the package belongs to: a package whose bytes the build verified
  // there (see verified_packages.h) has its drawings checked by neither check again. `fileLabel` is
  // then its name among them.
  Assets verifiedIn;
  // Free the parsed JSON tree on a thread of its own instead of before returning: a fifth of a
  // read that the display thread waits for is handing that tree back to the allocator.
  bool isParseTreeFreedAside = false;
};

// On the calling thread alone, with or without the raster check: how the tools and the fuzz targets
// read a package.
inline PackageReadOptions singleThreadReadOptions(bool isRasterCheckOn) {
  PackageReadOptions options;
  options.isRasterCheckOn = isRasterCheckOn;
  options.rasterThreads = 1;
  return options;
}

struct PackageReadResult {
  PackageRef package;  // nullptr on failure
  std::string error;   // "<file>: <where>: <fault>" on failure
  bool isOk() const { return package != nullptr; }
};

// `fileLabel` names the file in messages, e.g. "DATA/burgerView.pkg.json".
PackageReadResult readPackage(std::string_view bytes, const std::string& fileLabel,
                              const PackageReadOptions& options = {});

// Reads the whole file at once (blocking): for tools, not for the display thread.
PackageReadResult readPackageFile(const std::filesystem::path& file, const std::string& fileLabel,
                                  const PackageReadOptions& options = {});
// The same for the package `name` of the installed files (blocking), e.g. at start-up.
PackageReadResult readPackageAsset(const AssetSource& assets, const std::string& name,
                                   const PackageReadOptions& options = {});

}  // namespace pf
