#include "promo/exit_dialog.h"

#include <cstdio>

#include "localisation/interface_texts.h"
#include "localisation/text_field_rules.h"
#include "platform/device/native_application.h"

namespace app {

namespace {
constexpr const char* kDialog = "containerMoreApp1";
constexpr const char* kPanel = "containerMoreApp";
}  // namespace

pf::Ref<pf::Container> ExitDialog::part(const std::string& name) const {
  // Null when there is no lookup function, no such part, or the part is not a container, so
  // callers must test the result.
  return def_.placed ? std::dynamic_pointer_cast<pf::Container>(def_.placed(name)) : nullptr;
}

bool ExitDialog::isShown() const {
  auto dialog = part(kDialog);
  return dialog && isShowingPanel(*dialog, def_.metrics);
}

void ExitDialog::park() {
  if (auto dialog = part(kDialog)) parkOffScreen(*dialog, def_.metrics);
}

void ExitDialog::createDialog() {
  auto dialog = part(kDialog);
  if (!dialog) {
    std::fprintf(stderr, "promo: the home screen has no %s; no exit question is shown\n", kDialog);
    return;
  }
  // The sizing height's share, so that on a phone taller than 16:9 it stays within the width.
  scaleToSizingHeight(*dialog, 0.35, def_.metrics);
  dialog->setPosition(def_.metrics.width / 2, 0);
  // No play button while the question is open.
  if (auto panel = part(kPanel)) {
    for (const char* block : {"appName1", "appName2"})
      if (auto clip = findContainer(*panel, block)) clip->setVisible(false);
  }
  // Wired afresh at every showing, so each button has one handler.
  buttonTaps_.disconnectAll();
  if (auto no = findContainer(*dialog, "BckdownAlertBox.btndialogno"))
    buttonTaps_ += no->onTap.subscribe(this, &ExitDialog::onclickNo);
  if (auto yes = findContainer(*dialog, "BckdownAlertBox.btndialogyes"))
    buttonTaps_ += yes->onTap.subscribe(this, &ExitDialog::onclickYes);
  if (pf::Container* parent = dialog->parent())
    parent->setChildIndex(dialog.get(), parent->numChildren() - 1);
}

void ExitDialog::onclickNo(pf::PointerEvent&) {
  park();
  // The panel stays, with the title block its language shows.
  auto panel = part(kPanel);
  if (!panel) return;
  const std::string lang = def_.language ? *def_.language : std::string("en");
  // createDialog() hid both title blocks; only the one for the current language comes back, with
  // "en" used when no language was given.
  if (auto block = findContainer(*panel, std::string(panelTitleBlockName(lang)))) block->setVisible(true);
}

void ExitDialog::onclickYes(pf::PointerEvent&) {
  park();
  // Without an application, "Yes" just closes the question.
  if (def_.application) def_.application->exit();
}

}  // namespace app
