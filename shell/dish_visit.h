#pragma once
// One visit of the dish screen: created by the dish setup, destroyed by the go-home step. It owns
// what the visit makes (the package loader and display, the composer, the picture export) and the
// overlay buttons' wiring; leaving the screen is its destructor, which unloads the package. A save
// it started carries on without it.
#include <functional>
#include <memory>
#include <string>

#include "layout/screen_metrics.h"
#include "platform/display/clip.h"

namespace pf {
class PackageLoader;
class Runtime;
class SymbolRegistry;
struct PlatformServices;
}  // namespace pf

namespace app {

class AllFoodClass;
class DishTextSource;
class PictureExport;
class PressBounces;
class RunningSaves;
struct ThemeDefinition;

struct DishVisitDef {
  pf::Runtime* runtime = nullptr;  // these four must outlive the visit
  pf::PlatformServices* services = nullptr;
  pf::SymbolRegistry* symbols = nullptr;
  DishTextSource* texts = nullptr;
  RunningSaves* saves = nullptr;           // the shell's; saves outlive the visit
  pf::Container* shell = nullptr;          // receives the package display
  ScreenMetrics metrics;                   // the shell's W and H
  BannerBands banner = {};                 // where the advert banner lies over the dish screen
  const ThemeDefinition* theme = nullptr;  // the dish, one of the catalogue's
  std::string language;                    // resolved
  // The current screen's placed part by name, or nullptr.
  std::function<pf::Ref<>(const std::string&)> placed;
  // The home and next buttons' actions; they end the visit.
  std::function<void()> goHome;
  std::function<void()> openNextDish;
  bool hasPressBounces = true;
};

class DishVisit {
 public:
  // Makes the loader, an empty package display, the composer and the export, and sets up the
  // overlay buttons and the loading indicator. Loading starts with startLoading().
  explicit DishVisit(const DishVisitDef& def);
  // Ends the buttons' bounces, hides the loading indicator, lets the composer clean up, unloads
  // the package (abandoning a load in progress) with its sounds, and hides the home and finish
  // buttons.
  ~DishVisit();
  DishVisit(const DishVisit&) = delete;
  DishVisit& operator=(const DishVisit&) = delete;

  void startLoading();

  // Overlay set-up, the loader's first progress report, and the hand-over on completion.
  void _initSettings();
  void progress();
  void finishedloadingImg();

  AllFoodClass* composer() const { return foodClass.get(); }
  pf::PackageLoader* loader() const { return loader_.get(); }
  PictureExport* pictureExport() const { return export_.get(); }

 private:
  void onLoadFailed();
  void handOver();
  void startSpinner();
  void startTwelvePartAnimation();
  void setLoadingIndicatorVisible(bool isVisible);

  DishVisitDef def_;
  std::unique_ptr<pf::PackageLoader> loader_;
  pf::Ref<pf::Clip> clip;
  std::unique_ptr<AllFoodClass> foodClass;
  std::unique_ptr<PictureExport> export_;
  pf::Connection loadProgress_;  // until the first report
  pf::Connection loadDone_;
  pf::Connection loadFailed_;
  pf::Connection textsReady_;   // while the dish texts are awaited
  pf::Connections buttonTaps_;  // on the shell's overlay buttons
  pf::Connection spinning_;
  std::unique_ptr<PressBounces> bounces_;  // the overlay buttons'
};

}  // namespace app
