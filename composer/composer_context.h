#pragma once
// What every part of the composer (bar, strip, top bar, variants, stacking, zoom) works with: the
// runtime and services, the composer's W and H, and the dish it was handed. Owned by AllFoodClass;
// the parts keep a reference to it and read the dish fields only once initialDisplay has run.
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

struct ComposerContext {
  pf::Runtime& runtime;
  pf::PlatformServices& services;
  pf::SymbolRegistry& symbols;  // creates `bottomBtn` and the stacking items by name
  ScreenMetrics metrics;        // the composer's own W and H

  // Set by initialDisplay.
  pf::Ref<pf::Clip> _clip{};         // the package display
  pf::Ref<pf::Container> zoomall{};  // the dish picture inside it
  const ThemeDefinition* curTheme = nullptr;
  std::string language{};
  // The theme's item strips, found when the theme is set up; they keep their identity wherever a
  // pick moves them.
  std::vector<pf::Ref<>> topScrollcontentArray{};
  bool hasPressBounces = true;  // buttons and items bounce when pressed
  BannerBands banner = {};      // where the advert banner lies over the dish screen

  double W() const { return metrics.width; }
  double H() const { return metrics.height; }
  void scalingwidth(pf::DisplayObject& o, double percent) const { scaleToWidth(o, percent, metrics); }
  void scalingheight(pf::DisplayObject& o, double percent) const { scaleToHeight(o, percent, metrics); }
  // scalingheight by the sizing height: for controls that must keep their 16:9 proportions.
  void scaleToSizingHeight(pf::DisplayObject& o, double percent) const {
    app::scaleToSizingHeight(o, percent, metrics);
  }
};

}  // namespace app
