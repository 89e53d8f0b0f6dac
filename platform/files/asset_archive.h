#pragma once
// The installed files inside one zip archive, as an APK holds its assets: the desktop's way to run
// with no installed file as a plain file on disk. The archive is read once, by the regular-file
// rule, and refused whole when it is damaged, holds an entry whose name could leave the installed
// files ("../x", "/x"), or holds one name twice. Each read then finds its entry by name: only an
// ordinary file's entry (a folder's or a link's is not one), its declared size checked against the
// reader's cap before a byte is inflated, and the entry's checksum and declared size both held to
// when it has been read. libzip does the reading.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/files/asset_source.h"

namespace pf {

// Larger archives are refused unread; the app's is some megabytes.
inline constexpr std::uintmax_t kMaxAssetArchiveBytes = 512u << 20;
// More entries than this are not an archive of the app's.
inline constexpr std::uint64_t kMaxAssetArchiveEntries = 100000;

struct AssetArchiveOpen {
  Assets assets;        // nullptr when the archive cannot be used
  std::string problem;  // one line naming the archive, then
  bool isOk() const { return assets != nullptr; }
};

AssetArchiveOpen openAssetArchive(const std::filesystem::path& file);

}  // namespace pf
