#pragma once
// The exit question at the top of the home screen, over the more-apps panel: "No" closes it and
// brings back the panel's play button, "Yes" leaves the app. Its texts are filled by every panel
// build; like the panel it is a placed part of the home screen, found afresh each time.
#include <functional>
#include <string>

#include "layout/screen_metrics.h"
#include "platform/display/container.h"

namespace pf {
class NativeApplication;
}

namespace app {

// Pointers and the language must outlive the dialog.
struct ExitDialogDef {
  ScreenMetrics metrics;                  // the shell's W and H
  const std::string* language = nullptr;  // the shell's resolved code
  // The current screen's placed part by name, or nullptr.
  std::function<pf::Ref<>(const std::string&)> placed;
  pf::NativeApplication* application = nullptr;  // Yes asks it to exit; may be null
};

class ExitDialog {
 public:
  explicit ExitDialog(ExitDialogDef def) : def_(std::move(def)) {}

  // Shows the dialog 0.35 H tall hanging from the middle of the top edge, hides both of the
  // panel's title blocks and raises the dialog above everything.
  void createDialog();
  // Whether the dialog is centred on the screen.
  bool isShown() const;

  // Tap handlers of the two buttons.
  void onclickNo(pf::PointerEvent& tap);
  void onclickYes(pf::PointerEvent& tap);

 private:
  pf::Ref<pf::Container> part(const std::string& name) const;
  void park();

  ExitDialogDef def_;
  pf::Connections buttonTaps_;
};

}  // namespace app
