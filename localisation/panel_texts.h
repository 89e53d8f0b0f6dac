#pragma once
// The texts of the more-apps panel and of the exit dialog, filled on every panel build in this
// order: dialog, tag, title blocks. `lang` is the resolved language code. Missing fields are
// skipped with a line on stderr.
#include <string_view>

#include "platform/display/container.h"

namespace app {

// The question and the No and Yes labels inside `dialog` (`containerMoreApp1`).
void fillExitDialogTexts(std::string_view lang, pf::Container& dialog);

// The tag `moreAppTag.txt` of `panel` (`containerMoreApp`).
void fillPanelTagText(std::string_view lang, pf::Container& panel);

// The logo texts of the panel's title blocks `appName1` and `appName2`, and which block shows:
// the second, laid out for device fonts, for the device-font languages.
void fillPanelTitleBlocks(std::string_view lang, pf::Container& panel);

}  // namespace app
