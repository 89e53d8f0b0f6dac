#pragma once
// The dish composer: one per dish visit, created by the dish screen before the package has loaded
// and destroyed when the screen is left. It works on the package display it is handed: fits the
// dish to the screen, lays out the bars, shows the theme's defaults, builds the category bar and
// attaches the gestures. Each concern is a part of its own (category_bar, item_strip, top_bar,
// variant_selection, stack_builder, zoom_pan, preview); this class owns them and wires them up.
#include <memory>
#include <string>
#include <vector>

#include "composer/composer_context.h"

namespace pf {
class KineticScroller;
class Runtime;
class SymbolRegistry;
class TapRecognizer;
struct PlatformServices;
}  // namespace pf

namespace app {

struct ThemeDefinition;
class DishTextSource;
class CategoryBar;
class ItemStrip;
class StackBuilder;
class TopBar;
class VariantSelection;
class ZoomPan;

struct ComposerDef {
  pf::Runtime* runtime = nullptr;            // must outlive the composer
  pf::PlatformServices* services = nullptr;  // must outlive the composer
  pf::SymbolRegistry* symbols = nullptr;     // the app's registry: own symbols and the dish's
  const DishTextSource* texts = nullptr;     // null, or not yet read: English; must outlive the composer
  bool hasPressBounces = true;
  BannerBands banner = {};  // where the advert banner lies over the dish screen
};

class AllFoodClass {
 public:
  // Takes the composer's own W and H now, by the platform rule and without the portrait swap, and
  // makes the clear buttons.
  explicit AllFoodClass(const ComposerDef& def);
  ~AllFoodClass();
  AllFoodClass(const AllFoodClass&) = delete;
  AllFoodClass& operator=(const AllFoodClass&) = delete;

  // Lays out the loaded package display `clip` for `theme` in the resolved `language`, builds the
  // category bar, attaches the gestures and, on the stacking dishes, places the clear buttons.
  void initialDisplay(const pf::Ref<pf::Clip>& clip, const std::string& language,
                      const ThemeDefinition& theme);
  void setupTheme();
  void hideall();
  void hideallTopScrollContent();
  // Takes the clear buttons off the package display; the composer is destroyed right after.
  void clearAllData();
  // The category labels, clear-button labels and alerts for the theme in `language`.
  void initLangArray();

  // The theme's category list, which the bar is built from (category_bar.*).
  void setBottomItemArr();
  // The single tap on the dish slides the top bar away and back (top_bar.*).
  void onSingleTap();
  // Zoom and pan (zoom_pan.*).
  void zoomSettings();
  // The preview of the finished dish hides the bars, the strip and the clear buttons; leaving it
  // shows the bar again at its left end with no category open (preview.cpp).
  void enterPreview();
  void leavePreview();

  // W and H of the composer.
  ScreenMetrics metrics() const { return ctx_.metrics; }
  void scalingwidth(pf::DisplayObject& o, double percent) { ctx_.scalingwidth(o, percent); }
  void scalingheight(pf::DisplayObject& o, double percent) { ctx_.scalingheight(o, percent); }

  // What the dish screen and tests read; transient views of the composer's state.
  const pf::Ref<pf::Clip>& packageDisplay() const { return ctx_._clip; }
  const ThemeDefinition* curTheme() const { return ctx_.curTheme; }
  const std::vector<std::string>& categoryNames() const { return bottomItemArr; }
  const std::vector<std::string>& categoryLabels() const { return bottomArr; }
  const std::vector<pf::Ref<>>& topScrollcontentArray() const { return ctx_.topScrollcontentArray; }
  const std::vector<std::vector<pf::Ref<>>>& layerTable() const { return food_things; }
  bool isTopbar() const;
  const std::string& alertStr2() const;
  const pf::Ref<>& clearAllBtn1() const;
  const pf::Ref<>& clearLastBtn1() const;
  const std::string& prevCategoryBtnName() const;
  const std::string& selectedCategoryName() const;
  // The variant or stacking item name of the item tapped last.
  const std::string& selectedObject() const;
  double scalex() const;
  pf::Container* containerBottom() const;
  pf::Container* content() const;
  pf::KineticScroller* bottomScroll() const;
  pf::Container* container() const;
  pf::KineticScroller* topScroll() const;
  pf::DisplayObject* borderAdded() const;
  pf::TapRecognizer* singleTap() const;

  // The parts, for the dish screen's tests and benchmarks. Transient.
  const CategoryBar& categoryBar() const { return *bar_; }
  const StackBuilder& stackBuilder() const { return *stack_; }
  const ZoomPan& zoomPan() const { return *zoom_; }

 private:
  void onItemTap(const pf::Ref<pf::Container>& strip, pf::DisplayObject& item);

  ComposerContext ctx_;
  const DishTextSource* texts_;
  std::vector<std::string> bottomItemArr;           // English category names, bar order
  std::vector<std::string> bottomArr;               // their labels in the dish's language
  std::vector<std::vector<pf::Ref<>>> food_things;  // layered dishes: variants per layer

  std::unique_ptr<ItemStrip> strip_;
  std::unique_ptr<TopBar> topBar_;
  std::unique_ptr<CategoryBar> bar_;
  std::unique_ptr<VariantSelection> variants_;
  std::unique_ptr<StackBuilder> stack_;
  std::unique_ptr<ZoomPan> zoom_;
};

}  // namespace app
