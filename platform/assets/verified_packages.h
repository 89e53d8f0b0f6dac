#pragma once
// The packages the build has proved sound: the build reads every package it installs in full,
// rasterising each drawing, and lists those that pass, by name, size and a hash of their bytes, in
// <assets>/verified-packages.json. A reader that finds a package's bytes in the list may skip the
// rasterising check (most of a load's time); anything else, a changed or unknown file included,
// is checked in full.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

inline constexpr std::string_view kVerifiedPackagesFile = "verified-packages.json";

// A fast 64-bit hash of a file's bytes (not a defence against a forger: one who can change the
// installed files can change the list too).
uint64_t packageContentHash(std::string_view bytes);

// Whether `bytes` are those the build verified for the package file `label` (relative to
// `assetsDir`, e.g. "DATA/donut.pkg.json"). Reads the list once per folder; thread-safe.
bool isVerifiedPackage(const std::filesystem::path& assetsDir, const std::string& label,
                       std::string_view bytes);

struct VerifiedPackage {
  std::string label;
  uint64_t sizeBytes = 0;
  uint64_t hash = 0;
};
// The list's text for these packages (what the build writes).
std::string verifiedPackagesText(const std::vector<VerifiedPackage>& packages);

}  // namespace pf
