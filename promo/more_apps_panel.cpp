#include "promo/more_apps_panel.h"

#include <cstdio>
#include <exception>

#include "feedback/sound_cues.h"
#include "gate/outbound_links.h"
#include "localisation/panel_texts.h"
#include "platform/assets/picture_loader.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/motion/kinetic_scroller.h"
#include "services/ads_handler.h"
#include "services/usage_analytics.h"

namespace app {

namespace {

constexpr const char* kPanel = "containerMoreApp";
constexpr const char* kCover = "containerMoreAppCover";
constexpr const char* kDialog = "containerMoreApp1";
constexpr const char* kIconHolder = "iconHolder";
// The panel's card, the size it is designed at, and the backdrop that covers the screen around it.
constexpr const char* kCard = "background";
constexpr const char* kBackdrop = "backdrop";
constexpr int kTileCount = 6;

// The icon sits a little in from the tile's left edge, slightly enlarged.
constexpr double kIconScale = 1.1;
constexpr double kIconX = 20, kIconY = 0;

constexpr const char* kTileEventPrefix = "More App Link Clicked : ";

void raiseToTop(pf::DisplayObject& obj) {
  if (pf::Container* parent = obj.parent()) parent->setChildIndex(&obj, parent->numChildren() - 1);
}

// The play button of a title block, or nullptr.
pf::Ref<pf::Container> playButton(const pf::Container& panel, const std::string& block) {
  auto blockClip = std::dynamic_pointer_cast<pf::Container>(panel.findDescendant(block));
  return blockClip ? blockClip->childByName<pf::Container>("start") : nullptr;
}

// The entry number is the digit that ends the tile's name ("img3" is entry 3); -1 otherwise.
int entryNumber(const std::string& tileName) {
  if (tileName.empty()) return -1;
  char last = tileName.back();
  return last >= '0' && last <= '9' ? last - '0' : -1;
}

template <class Call>
void ignoringFailure(const char* what, Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "promo: %s failed: %s\n", what, e.what());
  }
}

}  // namespace

// The icon loads of one build: the cover is parked when the last of them has finished.
struct MoreAppsPanel::Build {
  int iconsPending = 0;
  std::weak_ptr<pf::Container> panel;
  std::weak_ptr<pf::DisplayObject> cover;
  pf::Connections iconLoads;  // a later build's start ends them
};

MoreAppsPanel::MoreAppsPanel(MoreAppsPanelDef def)
    : def_(std::move(def)), table_(makePromoTable(def_.ownPackageId)) {}

MoreAppsPanel::~MoreAppsPanel() = default;

pf::Ref<pf::Container> MoreAppsPanel::part(const std::string& name) const {
  return def_.placed ? std::dynamic_pointer_cast<pf::Container>(def_.placed(name)) : nullptr;
}

void MoreAppsPanel::fillList() {
  moreApp2DArry.clear();
  for (size_t i = 0; i < kPromoEntryCount; ++i)
    moreApp2DArry.push_back(
        {.iconFile = table_.iconFiles[i], .title = table_.titles[i], .storeLink = table_.storeLinks[i]});
}

bool MoreAppsPanel::isShown() const {
  auto panel = part(kPanel);
  return panel && isShowingPanel(*panel, def_.metrics);
}

int MoreAppsPanel::iconsLoading() const {
  return build_ ? build_->iconsPending : 0;
}

void MoreAppsPanel::createMoreApps() {
  const ScreenMetrics& m = def_.metrics;
  const std::string lang = def_.language ? *def_.language : std::string("en");
  auto panel = part(kPanel);
  auto cover = def_.placed ? def_.placed(kCover) : nullptr;
  if (!panel) {
    std::fprintf(stderr, "promo: the home screen has no %s; no panel is shown\n", kPanel);
    return;
  }
  // The cover hides the home screen, under the panel, until the icons are in.
  if (cover) {
    scaleToHeight(*cover, 1.1, m);
    cover->setPosition(m.width / 2, m.height / 2);
    raiseToTop(*cover);
  }
  if (auto dialog = part(kDialog)) fillExitDialogTexts(lang, *dialog);
  fillPanelTagText(lang, *panel);
  panel->setPosition(m.width / 2, m.height / 2);
  fitPanel(*panel);
  fillPanelTitleBlocks(lang, *panel);
  armPlayButton();
  // Every build wires the controls afresh, so each has one handler however often it is built.
  controlTaps_.disconnectAll();
  if (auto second = playButton(*panel, "appName2"))
    controlTaps_ += second->onTap.subscribe(this, &MoreAppsPanel::onclickSecondPlayBtn);

  build_ = std::make_shared<Build>();
  build_->panel = panel;
  build_->cover = cover;
  auto tag = panel->childByName("moreAppTag");
  for (int i = 0; i < kTileCount && i < static_cast<int>(moreApp2DArry.size()); ++i) {
    auto tile = std::dynamic_pointer_cast<pf::Container>(panel->findDescendant("img" + std::to_string(i)));
    if (!tile) {
      std::fprintf(stderr, "promo: the panel has no tile img%d\n", i);
      continue;
    }
    const PromoRecord& record = moreApp2DArry[i];
    loadIcon(*tile, record);
    if (auto title = tile->childByName<pf::TextField>("txt")) title->setText(record.title);
    if (i == 0 && tag) tag->setX(tile->x() + 10);
    controlTaps_ += tile->onTap.subscribe(this, &MoreAppsPanel::onclickTile);
  }
  // Nothing to wait for when the panel has no tiles.
  if (build_->iconsPending == 0) revealPanel(*build_);
  raiseToTop(*panel);
}

void MoreAppsPanel::loadIcon(pf::Container& tile, const PromoRecord& record) {
  // Each build loads afresh; the last build's icon (and its load, if still running) goes.
  while (auto old = tile.childByName(kIconHolder)) tile.removeChild(old.get());
  auto holder = std::make_shared<pf::Clip>();
  holder->setName(kIconHolder);
  auto loader = std::make_shared<pf::PictureLoader>(pf::PictureLoaderOptions{def_.runtime, def_.assets});
  loader->setName("icon");
  loader->setScale(kIconScale);
  loader->setPosition(kIconX, kIconY);
  holder->addChild(loader);
  tile.addChild(holder);
  // A failed icon counts as finished too: its tile keeps its title and link, and the cover goes.
  std::weak_ptr<Build> build = build_;
  auto finished = [this, build] {
    if (auto b = build.lock()) iconFinished(b);
  };
  build_->iconLoads += loader->onComplete.subscribe(this, finished);
  build_->iconLoads += loader->onError.subscribe(this, [finished](const std::string&) { finished(); });
  ++build_->iconsPending;
  loader->load("moreApp/" + record.iconFile);
}

void MoreAppsPanel::iconFinished(const std::shared_ptr<Build>& build) {
  if (build != build_ || build->iconsPending <= 0) return;
  if (--build->iconsPending == 0) revealPanel(*build);
}

void MoreAppsPanel::revealPanel(const Build& build) {
  if (auto cover = build.cover.lock()) parkOffScreen(*cover, def_.metrics);
  // Measured again with the icons inside it.
  if (auto panel = build.panel.lock()) fitPanel(*panel);
}

void MoreAppsPanel::fitPanel(pf::Container& panel) {
  const ScreenMetrics& m = def_.metrics;
  // 1.01 of the sizing height, so that on a phone taller than 16:9 the panel keeps within the
  // width as it does on 16:9. Measured without the backdrop around its card, folded away into the
  // card's middle meanwhile.
  auto card = panel.childByName(kCard);
  auto backdrop = panel.childByName(kBackdrop);
  if (backdrop) {
    backdrop->setScale(1);
    backdrop->setPosition(0, 0);
  }
  scaleToSizingHeight(panel, 1.01, m);
  // What the child taps and reads stays clear of the banner: on a wide screen, whose banner is as
  // tall as the width makes it, the panel is a little smaller.
  const BannerBands bands =
      def_.ads ? bannerBandsAt(def_.ads->isBannerPlacedAtTop(), def_.ads->bannerHeight()) : BannerBands{};
  const pf::Rect content = contentBounds(panel);
  if (!content.isEmpty()) {
    const double scale = panel.scaleY();
    const double fitted = scaleClearOfBanners(scale, content.y, content.bottom(), m.height / 2, m, bands);
    if (fitted < scale) {
      panel.setScaleX(panel.scaleX() * fitted / scale);
      panel.setScaleY(fitted);
    }
  }
  // Where the card leaves the screen uncovered (a screen wider or taller than the card's 9:16),
  // the backdrop covers the rest, so that no part of the home screen shows beside the panel.
  // Worked out for the panel as it shows, centred on the screen, whether it is there now or
  // already parked (its icons may finish loading after the child has dismissed it).
  if (backdrop) {
    const double sx = panel.scaleX(), sy = panel.scaleY();
    const pf::Rect screen{-m.width / 2 / sx, -m.height / 2 / sy, m.width / sx, m.height / sy};
    const pf::Rect cardArea = card ? card->bounds(&panel) : screen;
    const bool isCovered = cardArea.x <= screen.x && cardArea.y <= screen.y &&
                           cardArea.right() >= screen.right() && cardArea.bottom() >= screen.bottom();
    backdrop->setVisible(!isCovered);
    const pf::Rect own = backdrop->bounds(&panel);
    if (own.width > 0 && own.height > 0) {
      backdrop->setScaleX(screen.width / own.width);
      backdrop->setScaleY(screen.height / own.height);
      backdrop->setPosition(screen.x - own.x * backdrop->scaleX(), screen.y - own.y * backdrop->scaleY());
    }
  }
}

pf::Rect MoreAppsPanel::contentBounds(const pf::Container& panel) const {
  // The tiles, the tag and each title block's texts and play button, in the panel's coordinates.
  pf::Rect content;
  auto add = [&](const pf::DisplayObject* part) {
    if (part) content = content.isEmpty() ? part->bounds(&panel) : content.united(part->bounds(&panel));
  };
  for (int i = 0; i < kTileCount; ++i) add(panel.findDescendant("img" + std::to_string(i)).get());
  add(panel.childByName("moreAppTag").get());
  for (const char* block : {"appName1", "appName2"}) {
    auto blockClip = std::dynamic_pointer_cast<pf::Container>(panel.findDescendant(block));
    if (!blockClip) continue;
    add(blockClip->childByName("start").get());
    if (auto logo = std::dynamic_pointer_cast<pf::Container>(blockClip->findDescendant("logoTxt")))
      for (const char* field : {"dressup", "girls"}) add(logo->childByName(field).get());
  }
  return content;
}

void MoreAppsPanel::armPlayButton() {
  auto panel = part(kPanel);
  if (!panel) return;
  // Armed afresh: one handler, on the play button the home screen has now.
  playTap_.disconnect();
  if (auto first = playButton(*panel, "appName1"))
    playTap_ = first->onTap.subscribe(this, &MoreAppsPanel::onclickPlayBtn);
}

void MoreAppsPanel::parkPanel() {
  if (auto panel = part(kPanel)) parkOffScreen(*panel, def_.metrics);
}

void MoreAppsPanel::showBannerAndRequestAdverts() {
  if (!def_.ads) return;
  ignoringFailure("showing the banner", [this] { def_.ads->showBannerAd(); });
  ignoringFailure("requesting adverts", [this] { def_.ads->adReq(); });
}

void MoreAppsPanel::onclickPlayBtn(pf::PointerEvent&) {
  playTap_.disconnect();
  SoundCues(def_.audio).play(SoundAction::PanelPlayed);
  // The whole row of dishes slides past once, from its right end back to its left end.
  if (pf::KineticScroller* scroll = def_.homeScroll ? def_.homeScroll() : nullptr) {
    scroll->jumpToRightEnd();
    scroll->glideToLeftEnd();
  }
  parkPanel();
  showBannerAndRequestAdverts();
}

void MoreAppsPanel::onclickSecondPlayBtn(pf::PointerEvent&) {
  SoundCues(def_.audio).play(SoundAction::PanelPlayed);
  parkPanel();
  showBannerAndRequestAdverts();
}

void MoreAppsPanel::onclickTile(pf::PointerEvent& tap) {
  if (!tap.currentTarget) return;
  int entry = entryNumber(tap.currentTarget->name());
  if (entry < 0 || entry >= static_cast<int>(moreApp2DArry.size())) return;
  const PromoRecord& record = moreApp2DArry[entry];
  if (!def_.links) return;
  // The event goes with the link: logged only when the link is handed over, right before it.
  def_.links->open(record.storeLink, [analytics = def_.analytics, event = kTileEventPrefix + record.title] {
    if (analytics) analytics->logEvent(event);
  });
}

}  // namespace app
