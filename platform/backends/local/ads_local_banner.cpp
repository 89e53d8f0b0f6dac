/*
 * Runs a test banner through loading, display, tap and close on the app's own stage. The show,
 * hide, size and placement calls each log themselves, change their state and then go through
 * refresh, which works out whether, where and how large the banner is drawn. A finished load and a
 * stage resize lead to refresh as well, so load, show and placement can come in different orders.
 */
#include "platform/backends/local/ads_local_placements.h"
#include "platform/backends/local/ads_views.h"
#include "platform/runtime/life_token.h"

namespace pf {

namespace {

const char* verticalName(BannerVertical v) {
  return v == BannerVertical::Top ? "top" : "bottom";
}

const char* horizontalName(BannerHorizontal h) {
  switch (h) {
    case BannerHorizontal::Left:
      return "left";
    case BannerHorizontal::Centre:
      return "centre";
    case BannerHorizontal::Right:
      return "right";
  }
  // Reached only by a value outside the enum, since the switch covers the three names.
  return "centre";
}

// Drawn in the advert overlay while an advert is loaded and the banner is not hidden. A tap opens
// the advert: opened, then left-application with its link recorded, at once; closed on the next
// frame (the child is back in the app).
class LocalBannerView : public BannerView {
 public:
  explicit LocalBannerView(std::shared_ptr<LocalAdsState> state) : cycle_(std::move(state), "banner", *this) {
    cycle_.onAdvertLoaded = [this] { refresh(); };
    resize_ = stage().onResize.subscribe(this, &LocalBannerView::refresh);
    cycle_.record(cycle_.line("call", "create"));
  }
  // Without this the overlay could go on showing the banner after its owner is gone.
  ~LocalBannerView() override {
    if (view_) view_->removeFromParent();
  }

  void setUnitId(std::string unitId) override { cycle_.setUnitId(std::move(unitId)); }
  const std::string& unitId() const override { return cycle_.unitId(); }
  void load(const AdRequest& request) override { cycle_.load(request); }
  bool isLoaded() const override { return cycle_.isLoaded(); }

  void setAdaptiveSize() override {
    cycle_.record(cycle_.line("call", "setAdaptiveSize"));
    isAdaptive_ = true;
    refresh();
  }
  void setPlacement(BannerVertical vertical, BannerHorizontal horizontal) override {
    JsonlObject entry = cycle_.line("call", "setPlacement");
    entry["vertical"] = verticalName(vertical);
    entry["horizontal"] = horizontalName(horizontal);
    cycle_.record(entry);
    vertical_ = vertical;
    horizontal_ = horizontal;
    refresh();
  }
  void show() override {
    cycle_.record(cycle_.line("call", "show"));
    isVisible_ = true;
    refresh();
  }
  void hide() override {
    cycle_.record(cycle_.line("call", "hide"));
    isVisible_ = false;
    refresh();
  }
  bool isVisible() const override { return isVisible_; }
  // Worked out from the stage size and the adaptive flag alone, so a hidden or unloaded banner
  // reports a height too.
  double heightPx() const override {
    const Stage& s = cycle_.state().runtime.stage();
    return bannerSize(s.stageWidth(), s.stageHeight(), isAdaptive_).heightPx;
  }

 private:
  Stage& stage() { return cycle_.state().runtime.stage(); }

  void refresh() {
    const bool isDrawn = isVisible_ && cycle_.isLoaded();
    // The view is hidden but kept, so showing it again at the same size needs no new one.
    if (!isDrawn) {
      if (view_) view_->setVisible(false);
      return;
    }
    Stage& s = stage();
    const BannerSizePx size = bannerSize(s.stageWidth(), s.stageHeight(), isAdaptive_);
    // A view is made for one size, so a changed size means a new view and a new tap subscription.
    if (!view_ || size.widthPx != drawnSize_.widthPx || size.heightPx != drawnSize_.heightPx) {
      if (view_) view_->removeFromParent();
      view_ = makeTestBannerView(s.environment(), size.widthPx, size.heightPx);
      viewTap_ = view_->onTap.subscribe(this, &LocalBannerView::openAdvert);
      drawnSize_ = size;
    }
    // On a stage 800 wide, a banner of 320 leaves 480 free: left is at 0, centre at 240 and right
    // at 480.
    const double freeX = s.stageWidth() - size.widthPx;
    const double x = horizontal_ == BannerHorizontal::Left    ? 0
                     : horizontal_ == BannerHorizontal::Right ? freeX
                                                              : freeX / 2;
    view_->setPosition(x, vertical_ == BannerVertical::Top ? 0 : s.stageHeight() - size.heightPx);
    // Refresh runs many times for one view, so it is added only while it has no parent.
    if (view_->parent() == nullptr) s.overlay(Stage::OverlayLevel::Ads).addChild(view_);
    view_->setVisible(true);
  }

  void openAdvert(PointerEvent& tap) {
    tap.stopPropagation();
    cycle_.emitEvent("opened", onOpened);
    cycle_.followAdvert(onLeftApplication);
    // Posted so that closed comes after this handler is done; the guard covers a banner destroyed
    // in between.
    cycle_.state().runtime.post(life_.guard([this] { cycle_.emitEvent("closed", onClosed); }));
  }

  LoadCycle cycle_;
  bool isAdaptive_ = false;
  // Starts true, so a loaded advert appears without a call to show.
  bool isVisible_ = true;
  BannerVertical vertical_ = BannerVertical::Top;
  BannerHorizontal horizontal_ = BannerHorizontal::Centre;
  Ref<Container> view_;
  BannerSizePx drawnSize_;
  Connection resize_;
  Connection viewTap_;
  LifeToken life_;  // posted work checks it
};

}  // namespace

std::unique_ptr<BannerView> makeLocalBannerView(std::shared_ptr<LocalAdsState> state) {
  return std::make_unique<LocalBannerView>(std::move(state));
}

}  // namespace pf
