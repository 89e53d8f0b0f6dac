#pragma once
// The more-apps panel on the home screen: six tiles of the maker's other apps, each opening its
// store page (behind the grown-ups' gate when it is on), under the app's title block with a play
// button that leads back to the home screen. The panel, its cover and the exit dialog are placed
// parts of the home screen; the panel finds them afresh on every build, since each home visit has
// its own instances.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layout/screen_metrics.h"
#include "platform/display/container.h"
#include "platform/files/asset_source.h"
#include "promo/promo_table.h"

namespace pf {
class AudioService;
class KineticScroller;
class Runtime;
}  // namespace pf

namespace app {

class AdsHandler;
class OutboundLinks;
class UsageAnalytics;

// One record of the panel list: a row of the cross-promotion table.
struct PromoRecord {
  std::string iconFile;   // under "moreApp/"
  std::string title;      // shown untranslated under the icon
  std::string storeLink;  // opened by a tap on the tile
};

// Everything the panel reaches; pointers and the language must outlive the panel.
struct MoreAppsPanelDef {
  pf::Runtime* runtime = nullptr;
  pf::Assets assets;                      // the installed files holding moreApp/
  ScreenMetrics metrics;                  // the shell's W and H
  const std::string* language = nullptr;  // the shell's resolved code, read at every build
  std::string ownPackageId;               // this app's package id, the links' referrer source
  // The current screen's placed part by name, or nullptr.
  std::function<pf::Ref<>(const std::string&)> placed;
  // The home strip's scroller, or nullptr when there is none.
  std::function<pf::KineticScroller*()> homeScroll;
  AdsHandler* ads = nullptr;            // may be null
  UsageAnalytics* analytics = nullptr;  // may be null
  OutboundLinks* links = nullptr;       // may be null: the tile then opens nothing
  pf::AudioService* audio = nullptr;    // may be null: the play buttons sweep in silence
};

class MoreAppsPanel {
 public:
  explicit MoreAppsPanel(MoreAppsPanelDef def);
  ~MoreAppsPanel();
  MoreAppsPanel(const MoreAppsPanel&) = delete;
  MoreAppsPanel& operator=(const MoreAppsPanel&) = delete;

  // Fills `moreApp2DArry` from the table, in table order (every home setup, after the language).
  void fillList();
  // Builds the panel over the home screen and shows it: the cover while the six icons load, the
  // texts for the language, the tiles, and the panel raised to the top.
  void createMoreApps();
  // Subscribes onclickPlayBtn to the first title block's play button again (the back key does,
  // since the handler disarms itself).
  void armPlayButton();

  // Tap handlers: the first block's play button (sweeps the home strip), the second block's, a
  // tile (reads its entry from the digit ending its name).
  void onclickPlayBtn(pf::PointerEvent& tap);
  void onclickSecondPlayBtn(pf::PointerEvent& tap);
  void onclickTile(pf::PointerEvent& tap);

  // Whether the panel is centred on the screen (not parked, built at least once this visit).
  bool isShown() const;
  // Icons of the latest build still loading; 0 once the cover is parked.
  int iconsLoading() const;

 private:
  struct Build;
  pf::Ref<pf::Container> part(const std::string& name) const;
  void loadIcon(pf::Container& tile, const PromoRecord& record);
  void iconFinished(const std::shared_ptr<Build>& build);
  // Parks the cover and scales the panel again, its icons now inside.
  void revealPanel(const Build& build);
  // Sizes and centres the panel for the screen and the banner, and covers the screen around it.
  void fitPanel(pf::Container& panel);
  pf::Rect contentBounds(const pf::Container& panel) const;
  void parkPanel();
  void showBannerAndRequestAdverts();

  MoreAppsPanelDef def_;
  PromoTable table_;
  std::vector<PromoRecord> moreApp2DArry;
  std::shared_ptr<Build> build_;  // the latest build's icon loads; stale loads hold a dead one
  pf::Connections controlTaps_;   // the tiles and the second play button, of the latest build
  pf::Connection playTap_;        // the first play button, until it is tapped
};

}  // namespace app
