#pragma once
// The dish composer: one per dish visit. It works on the package display it is handed (it is
// never placed in the display itself): fits the dish to the screen, lays out the bars, shows the
// theme's defaults and hides everything else.
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"
#include "shell/screen_metrics.h"

namespace pf {
class SymbolRegistry;
}

namespace app {

struct ThemeDefinition;
class DishTextBook;

class AllFoodClass : public pf::Clip {
 public:
  // Takes the composer's own W and H now, by the platform rule and without the portrait swap.
  // `texts` (may be null: English) must outlive the composer.
  AllFoodClass(pf::Runtime& runtime, pf::PlatformServices& services, pf::SymbolRegistry& symbols,
               const DishTextBook* texts);

  void initialDisplay(const pf::Ref<pf::Clip>& clip, const std::string& language, const std::string& theme);
  void setupTheme();
  void hideall();
  void hideallTopScrollContent();
  void clearAllData();
  // The category labels, clear-button labels and alerts for `curTheme` in `language`.
  void initLangArray();

  // W and H of the composer.
  double _W = 0;
  double _H = 0;
  ScreenMetrics metrics() const { return {_W, _H}; }
  void scalingwidth(pf::DisplayObject& o, double percent) { scaleToWidth(o, percent, metrics()); }
  void scalingheight(pf::DisplayObject& o, double percent) { scaleToHeight(o, percent, metrics()); }

  pf::Ref<pf::Clip> _clip;
  std::string language;
  std::string curTheme;
  std::vector<std::string> bottomItemArr;           // English category names, bar order
  std::vector<std::string> bottomArr;               // their labels in `language`
  std::vector<pf::Ref<>> topScrollcontentArray;     // the theme's item strips
  std::vector<std::vector<pf::Ref<>>> food_things;  // layered dishes: variants per layer
  bool isTopbar = false;

  // Stacking state (burger and sandwich).
  double objX = 0, objY = 0, prevObjY = 0, prevObjH = 0, currObjH = 0;
  int objInx = 0;
  int itemCount = 0;
  std::vector<std::string> myArray;
  std::vector<pf::Ref<>> objArr;
  std::string alertStr1;  // the stack is full
  std::string alertStr2;  // the first item must be a base
  pf::Ref<> clearAllBtn1;
  pf::Ref<> clearLastBtn1;

  const ThemeDefinition* theme() const { return theme_; }

 private:
  void resetStacking();
  pf::Runtime& runtime_;
  pf::PlatformServices& services_;
  const ThemeDefinition* theme_ = nullptr;
  const DishTextBook* texts_ = nullptr;
};

}  // namespace app
