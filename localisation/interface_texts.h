#pragma once
// The shell's own texts per language: the logo (home screen and the more-apps panel's title
// blocks), the panel tag and the exit question. Lookups take any code; one outside the eighteen
// gets the English row, though callers only ever pass resolved codes.
#include <string_view>

namespace app {

// The panel holds two title blocks; the second is laid out for the device-font scripts.
enum class TitleBlock { First, Second };

struct LogoTexts {
  std::string_view code;
  std::string_view title;     // written into `dressup`
  std::string_view subtitle;  // written into `girls`
  TitleBlock panelBlock;
};

struct ExitDialogTexts {
  std::string_view code;
  std::string_view question;  // `downloadtxt`
  std::string_view noLabel;   // `btndialogno.No`
  std::string_view yesLabel;  // `btndialogyes.Yes`
};

const LogoTexts& logoTexts(std::string_view code);
std::string_view panelTagText(std::string_view code);
const ExitDialogTexts& exitDialogTexts(std::string_view code);

// The instance name of the panel's title block shown for `code`: "appName1" or "appName2".
std::string_view panelTitleBlockName(std::string_view code);

}  // namespace app
