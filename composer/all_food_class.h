#pragma once
// The dish composer: one per dish visit, created by the dish screen before the package has loaded
// and destroyed when the screen is left. It works on the package display it is handed: fits the
// dish to the screen, lays out the bars, shows the theme's defaults and hides everything else.
#include <string>
#include <vector>

#include "layout/screen_metrics.h"
#include "platform/display/clip.h"

namespace pf {
class Runtime;
class SymbolRegistry;
struct PlatformServices;
}  // namespace pf

namespace app {

struct ThemeDefinition;
class DishTextSource;

struct ComposerDef {
  pf::Runtime* runtime = nullptr;            // must outlive the composer
  pf::PlatformServices* services = nullptr;  // must outlive the composer
  pf::SymbolRegistry* symbols = nullptr;     // the app's registry, for the composer's own symbols
  const DishTextSource* texts = nullptr;     // null, or not yet read: English; must outlive the composer
};

class AllFoodClass {
 public:
  // Takes the composer's own W and H now, by the platform rule and without the portrait swap, and
  // makes the clear buttons.
  explicit AllFoodClass(const ComposerDef& def);
  AllFoodClass(const AllFoodClass&) = delete;
  AllFoodClass& operator=(const AllFoodClass&) = delete;

  // Lays out the loaded package display `clip` for `theme` in the resolved `language`.
  void initialDisplay(const pf::Ref<pf::Clip>& clip, const std::string& language,
                      const ThemeDefinition& theme);
  void setupTheme();
  void hideall();
  void hideallTopScrollContent();
  // Takes the clear buttons off the package display; the composer is destroyed right after.
  void clearAllData();
  // The category labels, clear-button labels and alerts for the theme in `language`.
  void initLangArray();

  // The dish screen's preview: hides the item strips, the top bar, the category bar and the clear
  // buttons; leaving it shows the category bar (scrolled to its left end) and the clear buttons
  // again, with no category highlighted or open, so the next pick opens its strip afresh.
  void enterPreview();
  void leavePreview();

  // W and H of the composer.
  ScreenMetrics metrics() const { return {W_, H_}; }
  void scalingwidth(pf::DisplayObject& o, double percent) { scaleToWidth(o, percent, metrics()); }
  void scalingheight(pf::DisplayObject& o, double percent) { scaleToHeight(o, percent, metrics()); }

  // What the dish screen and tests read; transient views of the composer's state.
  const pf::Ref<pf::Clip>& packageDisplay() const { return clip_; }
  const ThemeDefinition* curTheme() const { return curTheme_; }
  const std::string& language() const { return language_; }
  const std::vector<std::string>& bottomItemArr() const { return bottomItemArr_; }
  const std::vector<std::string>& bottomArr() const { return bottomArr_; }
  const std::vector<pf::Ref<>>& topScrollcontentArray() const { return topScrollcontentArray_; }
  const std::vector<std::vector<pf::Ref<>>>& food_things() const { return food_things_; }
  bool isTopbar() const { return isTopbar_; }
  const std::string& alertStr1() const { return alertStr1_; }
  const std::string& alertStr2() const { return alertStr2_; }
  const pf::Ref<>& clearAllBtn1() const { return clearAllBtn1_; }
  const pf::Ref<>& clearLastBtn1() const { return clearLastBtn1_; }

 private:
  pf::Runtime& runtime_;
  pf::PlatformServices& services_;
  const DishTextSource* texts_;

  double W_ = 0;
  double H_ = 0;
  pf::Ref<pf::Clip> clip_;
  std::string language_;
  const ThemeDefinition* curTheme_ = nullptr;
  std::vector<std::string> bottomItemArr_;           // English category names, bar order
  std::vector<std::string> bottomArr_;               // their labels in `language_`
  std::vector<pf::Ref<>> topScrollcontentArray_;     // the theme's item strips
  std::vector<std::vector<pf::Ref<>>> food_things_;  // layered dishes: variants per layer
  bool isTopbar_ = false;
  std::string alertStr1_;  // the stack is full
  std::string alertStr2_;  // the first item must be a base
  pf::Ref<> clearAllBtn1_;
  pf::Ref<> clearLastBtn1_;
};

}  // namespace app
