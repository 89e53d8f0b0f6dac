#pragma once
// The top bar behind the item strip and its three independent pieces of state: whether `topBar`
// is visible (picks show it; clear all and the preview hide it), where it is with `isTopbar` (a
// pick slides it up, every single tap on the dish toggles it), and the strip on it, which vanishes
// when a slide down starts and comes back when a slide up ends.
#include <memory>

#include "composer/composer_context.h"

namespace pf {
class TapRecognizer;
class Tween;
}  // namespace pf

namespace app {

class ItemStrip;

class TopBar {
 public:
  // `context` and `strip` must outlive the top bar.
  TopBar(const ComposerContext& context, ItemStrip& strip);
  // Stops a slide in progress, whose completion then never runs.
  ~TopBar();
  TopBar(const TopBar&) = delete;
  TopBar& operator=(const TopBar&) = delete;

  // The package's `topBar`: alpha 0.4, at (0, 0.8 H), W x 0.1 H, hidden; isTopbar false.
  void layOut();
  // The single-tap recogniser on the dish, which the slides switch back on (may be null).
  void setSingleTap(pf::TapRecognizer* recognizer) { singleTap = recognizer; }

  // The 0.6 s sine ease-in-out slides: up to 0.8 H, down to H (hiding the strip at once).
  void showTopbar();
  void hideTopbar();
  // Completion of either slide.
  void btnMouseEnabled();
  // A recognised single tap on the dish.
  void onSingleTap();

  // The pick: visible, counted as up, sliding up.
  void raiseForPick();
  // Clear all and the preview make it invisible; nothing else changes.
  void setVisible(bool isVisible);
  // While the preview is up, a slide that ends (one started just before the finish tap) leaves
  // the strip hidden rather than putting it over the finished dish.
  void setPreviewShown(bool isShown) { isPreviewShown_ = isShown; }

  bool isUp() const { return isTopbar; }

 private:
  void slideTo(double y);

  const ComposerContext& ctx_;
  ItemStrip& strip_;
  pf::Ref<> topBar_;
  bool isTopbar = false;
  bool isPreviewShown_ = false;
  pf::TapRecognizer* singleTap = nullptr;
  std::shared_ptr<pf::Tween> slide_;
  pf::Connection slideDone_;
};

}  // namespace app
