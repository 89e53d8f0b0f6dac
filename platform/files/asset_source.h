#pragma once
// The app's installed files (artwork, fonts, texts, sounds, the build's list of verified packages)
// read through one seam, wherever an installation keeps them: a folder (assetFolder), one archive
// as an APK holds them (asset_archive.h), or a phone's own package of assets. A file is named
// relative to the top of the installed files, with '/' between folders ("DATA/donut.pkg.json").
// Every source keeps the regular-file rule: only ordinary files (entries), the size known and
// checked against the reader's cap before anything is read, names that cannot leave the installed
// files. Reads are blocking and thread-safe: workers read at once, off the display thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/regular_file.h"

namespace pf {

// Why `name` cannot name an installed file (empty, absolute, with a "." or ".." part, an empty
// part, a backslash or a NUL); empty when it can.
std::string assetNameProblem(std::string_view name);

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // The whole file `name` within def.maxBytes, reported chunk by chunk to def.onChunk. A name
  // that assetNameProblem refuses gives FileReadFault::Refused, a folder NotRegular.
  virtual FileRead read(std::string_view name, const RegularFileReadDef& def) const = 0;
  FileRead read(std::string_view name, std::uintmax_t maxBytes) const;
  // Whether `name` is there as an ordinary file, without reading it.
  virtual bool holds(std::string_view name) const = 0;
  // The folder or the archive, as messages name it. Also what tells two installations apart where
  // something is read once per installation (the verified packages).
  virtual const std::string& where() const = 0;
};

// What the hosts, loaders and readers hold: shared, since reads on workers may outlast their asker.
using Assets = std::shared_ptr<const AssetSource>;

// The installed files in `folder`: `name` is the file folder/name, read by the regular-file rule.
Assets assetFolder(std::filesystem::path folder);

}  // namespace pf
