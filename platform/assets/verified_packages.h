#pragma once
// The packages the build has proved sound: the build reads every package it installs in full,
// rasterising each drawing, and lists those that pass, by name, size and a hash of their bytes, in
// verified-packages.json at the top of the installed files. A reader that finds a package's bytes
// in the list may skip the rasterising check (most of a load's time); anything else, a changed or
// unknown file included,
// is checked in full. Next to each package it lists, the build writes the package's binary twin
// (<file>.cbor, CBOR of the same document, listed with its own size and hash), which reads several
// times faster than the JSON; the JSON stays the source of truth and is read whenever the twin is
// missing, changed or damaged.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/asset_source.h"

namespace pf {

inline constexpr std::string_view kVerifiedPackagesFile = "verified-packages.json";
// Added to a package file's name for its binary twin.
inline constexpr std::string_view kBinaryTwinSuffix = ".cbor";

// A fast 64-bit hash of a file's bytes (not a defence against a forger: one who can change the
// installed files can change the list too).
uint64_t packageContentHash(std::string_view bytes);

// Whether `bytes` are those the build verified for the package file `label` of the installed files
// `assets` (e.g. "DATA/donut.pkg.json"). Reads the list once per installation (AssetSource::where);
// thread-safe.
bool isVerifiedPackage(const AssetSource& assets, const std::string& label, std::string_view bytes);

struct VerifiedPackage {
  std::string label;
  uint64_t sizeBytes = 0;
  uint64_t hash = 0;
  // The binary twin written for these bytes; 0 and 0 when there is none.
  uint64_t twinSizeBytes = 0;
  uint64_t twinHash = 0;
};

// The build's entry for the package file `label` when `bytes` are exactly those it verified.
std::optional<VerifiedPackage> findVerifiedPackage(const AssetSource& assets, const std::string& label,
                                                   std::string_view bytes);
// The binary twin of the package document `jsonBytes` hold: its CBOR, when that reads back to the
// very same document (what the build writes next to a package it verified); nullopt otherwise.
std::optional<std::string> binaryTwinOf(std::string_view jsonBytes);

// The list's text for these packages (what the build writes).
std::string verifiedPackagesText(const std::vector<VerifiedPackage>& packages);

}  // namespace pf
