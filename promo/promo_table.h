#pragma once
// The cross-promotion table: the seven other apps of the maker, in the fixed order the panel
// shows them (it shows the first six), stored as three parallel columns.
#include <array>
#include <string>
#include <string_view>

namespace app {

inline constexpr size_t kPromoEntryCount = 7;

// The `referrer` medium of every link from the panel.
inline constexpr std::string_view kPromoReferrerMedium = "Moreapps_AppIcons";

struct PromoTable {
  // PNG file names under the installed `moreApp/` folder.
  std::array<std::string, kPromoEntryCount> iconFiles;
  // The apps' names as shown under their icons and as the tile event carries them; never translated.
  std::array<std::string, kPromoEntryCount> titles;
  // Secure links to the apps' store pages, referrer included.
  std::array<std::string, kPromoEntryCount> storeLinks;
};

// The table with links whose referrer names `ownPackageId` (this app's package id) as the source.
PromoTable makePromoTable(std::string_view ownPackageId);

// The store page link of `advertisedPackageId`, its referrer naming `ownPackageId` as source,
// "Moreapps_AppIcons" as medium and `campaignTag` as content and campaign, encoded as one value.
std::string storeLink(std::string_view advertisedPackageId, std::string_view campaignTag,
                      std::string_view ownPackageId);

// Percent-encodes everything but letters, digits and "-._~", so the text is one query value.
std::string encodeQueryValue(std::string_view text);

}  // namespace app
