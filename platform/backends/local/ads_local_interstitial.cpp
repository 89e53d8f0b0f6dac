#include "platform/backends/local/ads_local_placements.h"
#include "platform/backends/local/ads_views.h"
#include "platform/runtime/life_token.h"

namespace pf {

namespace {

// Full screen in the advert overlay from show() until the child taps its close button. A tap
// elsewhere on it follows the advert (left application, its link recorded); it stays up until
// closed.
class LocalInterstitial : public Interstitial {
 public:
  explicit LocalInterstitial(std::shared_ptr<LocalAdsState> state)
      : cycle_(std::move(state), "interstitial", *this) {
    cycle_.record(cycle_.line("call", "create"));
  }
  ~LocalInterstitial() override {
    if (view_) view_->removeFromParent();
  }

  void setUnitId(std::string unitId) override { cycle_.setUnitId(std::move(unitId)); }
  const std::string& unitId() const override { return cycle_.unitId(); }
  void load(const AdRequest& request) override { cycle_.load(request); }
  bool isLoaded() const override { return cycle_.isLoaded(); }
  bool isShowing() const override { return isShowing_; }

  bool show() override {
    const bool canShow = cycle_.isLoaded() && !isShowing_;
    JsonlObject entry = cycle_.line("call", "show");
    entry["isShown"] = canShow;
    cycle_.record(entry);
    if (!canShow) return false;
    cycle_.takeLoadedAdvert();
    isShowing_ = true;
    putUpView();
    cycle_.state().runtime.post(life_.guard([this] { cycle_.emitEvent("opened", onOpened); }));
    return true;
  }

 private:
  void putUpView() {
    Stage& stage = cycle_.state().runtime.stage();
    const double w = stage.stageWidth(), h = stage.stageHeight();
    // Rebuilt only for a new stage size, so a show() from a handler of the close tap keeps its button.
    if (!view_ || w != drawnWidthPx_ || h != drawnHeightPx_) {
      if (view_) view_->removeFromParent();
      view_ = makeTestInterstitialView(stage.environment(), w, h);
      viewTaps_.disconnectAll();
      viewTaps_ += view_->onTap.subscribe(this, &LocalInterstitial::followAdvert);
      viewTaps_ += view_->childByName("adCloseButton")->onTap.subscribe(this, &LocalInterstitial::close);
      drawnWidthPx_ = w;
      drawnHeightPx_ = h;
    }
    stage.overlay(Stage::OverlayLevel::Ads).addChild(view_);  // above the banner
    view_->setVisible(true);
  }

  void followAdvert(PointerEvent& tap) {
    tap.stopPropagation();
    cycle_.followAdvert(onLeftApplication);
  }

  void close(PointerEvent& tap) {
    tap.stopPropagation();
    if (!isShowing_) return;
    isShowing_ = false;
    view_->setVisible(false);
    cycle_.emitEvent("closed", onClosed);
  }

  LoadCycle cycle_;
  bool isShowing_ = false;
  Ref<Container> view_;
  double drawnWidthPx_ = 0, drawnHeightPx_ = 0;
  Connections viewTaps_;
  LifeToken life_;  // posted work checks it
};

}  // namespace

std::unique_ptr<Interstitial> makeLocalInterstitial(std::shared_ptr<LocalAdsState> state) {
  return std::make_unique<LocalInterstitial>(std::move(state));
}

}  // namespace pf
