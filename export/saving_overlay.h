#pragma once
// The saving overlay of one dish visit: the full-screen `savingView`, the spinner `loadingImg` and
// the status text `loadingtextmc.loadingtext`, placed parts of the dish screen. A save holds it
// weakly, so a save that finishes after its visit has ended touches nothing on the screen.
#include <functional>
#include <string>

#include "layout/screen_metrics.h"
#include "platform/display/display_object.h"

namespace app {

// "Saving Image...\n" and the percentage cut to a whole number, e.g. "Saving Image...\n37% complete.".
std::string savingProgressText(double percent);

struct SavingOverlayDef {
  ScreenMetrics metrics;  // the shell's W and H
  // The dish screen's placed part by name, or nullptr; called while the visit lasts.
  std::function<pf::Ref<>(const std::string&)> placed;
};

class SavingOverlay {
 public:
  explicit SavingOverlay(SavingOverlayDef def) : def_(std::move(def)) {}

  // Places `savingView` at (0, 0), W x H, hidden.
  void layOut();
  // Shows the overlay, spinner and text, and restacks them so that the overlay takes every tap
  // meant for the preview buttons and the dish: from the top spinner, text, home button, overlay.
  void show();
  // Writes the status text for `percent` (0 to 100) of the picture encoded.
  void showProgress(double percent);
  void hide();
  bool isShown() const;

 private:
  void setVisible(bool isVisible);

  SavingOverlayDef def_;
};

}  // namespace app
