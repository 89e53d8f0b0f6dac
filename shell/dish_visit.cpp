#include "shell/dish_visit.h"

#include <array>

#include "catalogue/dish_catalogue.h"
#include "composer/all_food_class.h"
#include "export/picture_export.h"
#include "feedback/press_bounce.h"
#include "feedback/sound_cues.h"
#include "localisation/dish_text_source.h"
#include "platform/assets/package_loader.h"
#include "platform/runtime/runtime.h"
#include "platform/services/native_alert.h"
#include "platform/services/platform_services.h"

namespace app {

namespace {
// Frames at which the twelve parts of the dish screen's animation start, so they run out of step.
constexpr std::array<int, 12> kTwelvePartStartFrames = {1, 5, 10, 20, 25, 30, 35, 40, 45, 50, 60, 65};
constexpr const char* kDishFailedMessage = "This dish could not be opened.";
}  // namespace

DishVisit::DishVisit(const DishVisitDef& def)
    : def_(def), bounces_(std::make_unique<PressBounces>(*def.runtime, def.hasPressBounces)) {
  loader_ = std::make_unique<pf::PackageLoader>(pf::PackageLoaderOptions{
      .runtime = def_.runtime, .registry = def_.symbols, .assets = def_.services->assets});
  clip = std::make_shared<pf::Clip>();
  foodClass = std::make_unique<AllFoodClass>(ComposerDef{.runtime = def_.runtime,
                                                         .services = def_.services,
                                                         .symbols = def_.symbols,
                                                         .texts = def_.texts,
                                                         .hasPressBounces = def_.hasPressBounces,
                                                         .banner = def_.banner});
  export_ = std::make_unique<PictureExport>(PictureExportDef{.services = def_.services,
                                                             .saves = def_.saves,
                                                             .composer = foodClass.get(),
                                                             .metrics = def_.metrics,
                                                             .placed = def_.placed});
  _initSettings();
  startSpinner();
  startTwelvePartAnimation();
}

DishVisit::~DishVisit() {
  // The buttons stay for the next visit, which lays them out afresh: a bounce ends first.
  bounces_.reset();
  setLoadingIndicatorVisible(false);
  if (foodClass) foodClass->clearAllData();
  export_.reset();
  foodClass.reset();
  // Unloading abandons a load still in progress: its reports never arrive.
  loader_->unloadAndStop();
  loader_.reset();
  SoundCues(def_.services->audio).stopDishSounds();
  clip->removeFromParent();
  if (auto b = def_.placed("homeButton")) b->setVisible(false);
  if (auto b = def_.placed("saveBtn")) b->setVisible(false);
}

void DishVisit::startLoading() {
  loadProgress_ = loader_->onProgress.subscribe(this, [this](const pf::LoadProgress&) { progress(); });
  loadDone_ = loader_->onComplete.subscribe(this, [this] { finishedloadingImg(); });
  loadFailed_ = loader_->onError.subscribe(this, [this](const std::string&) { onLoadFailed(); });
  loader_->load(def_.theme->packagePath);
}

void DishVisit::_initSettings() {
  const ScreenMetrics& m = def_.metrics;
  if (auto spinner = def_.placed("loadingImg")) {
    scaleToWidth(*spinner, 0.2, m);
    spinner->setPosition(m.width / 2, m.height / 2);
    spinner->setVisible(false);
    if (auto caption = def_.placed("loadingtextmc")) {
      scaleToWidth(*caption, 0.4, m);
      caption->setPosition(m.width / 2, spinner->y() + spinner->height());
      caption->setVisible(false);
    }
  }
  // Registration points are top-left: right-hand and centred buttons subtract their width. The
  // buttons take the sizing height's share, so that on a phone taller than 16:9 the home button
  // keeps clear of the clear buttons placed by fractions of W; the top row starts below a top
  // banner.
  struct ButtonLayout {
    const char* name;
    double x;         // fraction of W
    double widthOff;  // how many of the button's widths to subtract from x
    double y;         // fraction of H
    bool isShown;
  };
  const ButtonLayout layouts[] = {{"homeButton", 0, 0, 0.1, true},
                                  {"saveBtn", 1, 1, 0.1, true},
                                  {"captureButton", 0.5, 0.5, 0.9, false},
                                  {"backButton", 0.02, 0, 0.9, false},
                                  {"nextButton", 0.98, 1, 0.9, false}};
  const double topRowDrop = app::topRowDrop(m, def_.banner);
  for (auto& l : layouts) {
    auto button = def_.placed(l.name);
    if (!button) continue;
    scaleToSizingHeight(*button, 0.08, m);
    const double drop = l.y < 0.5 ? topRowDrop : 0;
    button->setPosition(l.x * m.width - l.widthOff * button->width(), l.y * m.height + drop);
    button->setVisible(l.isShown);
    bounces_->attach(button);
  }
  // Home and next end the visit while their handler runs: they capture the actions, not the visit.
  auto on = [this](const char* name, std::function<void()> action) {
    if (auto b = def_.placed(name))
      buttonTaps_ += b->onTap.subscribe(this, [action](pf::PointerEvent&) { action(); });
  };
  on("homeButton", def_.goHome);
  on("nextButton", def_.openNextDish);
  on("saveBtn", [this] { export_->ImageCompleted(); });
  on("captureButton", [this] { export_->saveImage(); });
  on("backButton", [this] { export_->backImage(); });
}

void DishVisit::startSpinner() {
  auto spinner = std::dynamic_pointer_cast<pf::Container>(def_.placed("loadingImg"));
  if (!spinner) return;
  std::weak_ptr<pf::DisplayObject> inner = spinner->findDescendant("sq4q");
  // Turns every frame of the visit, shown or not.
  spinning_ = spinner->onEnterFrame.subscribe(this, [inner] {
    if (auto part = inner.lock()) part->setRotation(part->rotation() - 10);
  });
}

void DishVisit::startTwelvePartAnimation() {
  auto a1 = def_.shell->findDescendant("a1");
  auto holder = a1 && a1->parent() ? std::dynamic_pointer_cast<pf::Clip>(a1->parent()->ref()) : nullptr;
  if (!holder) return;
  std::weak_ptr<pf::Clip> weakHolder = holder;
  auto startParts = [weakHolder] {
    auto h = weakHolder.lock();
    if (!h) return;
    for (size_t i = 0; i < kTwelvePartStartFrames.size(); ++i) {
      if (auto part = h->childByName<pf::Clip>("a" + std::to_string(i + 1)))
        part->gotoAndPlay(kTwelvePartStartFrames[i]);
    }
  };
  holder->setFrameScript(1, startParts);
  startParts();  // the clip entered its first frame when the screen was built
}

void DishVisit::setLoadingIndicatorVisible(bool isVisible) {
  if (auto s = def_.placed("loadingImg")) s->setVisible(isVisible);
  if (auto c = def_.placed("loadingtextmc")) c->setVisible(isVisible);
}

void DishVisit::progress() {
  loadProgress_.disconnect();
  setLoadingIndicatorVisible(true);
}

void DishVisit::finishedloadingImg() {
  loadDone_.disconnect();
  // The composer needs the dish texts of its language; they are nearly always in by now.
  textsReady_ = def_.texts->whenReady(this, [this] { handOver(); });
}

void DishVisit::handOver() {
  setLoadingIndicatorVisible(false);
  auto package = std::dynamic_pointer_cast<pf::Clip>(loader_->content());
  if (!package) return;
  clip = package;
  def_.shell->addChild(package);
  foodClass->initialDisplay(package, def_.language, *def_.theme);
  for (const char* name : {"showOptionBtn", "hideOptionBtn"})
    if (auto b = package->childByName(name)) b->setVisible(false);
  export_->saveImgSettings();
  // From the top: home, finish, capture, back, next, then the dish with all the composer added.
  for (const char* name : {"nextButton", "backButton", "captureButton", "saveBtn", "homeButton"})
    if (auto b = def_.placed(name)) def_.shell->addChild(b);
}

void DishVisit::onLoadFailed() {
  loadProgress_.disconnect();
  loadDone_.disconnect();
  setLoadingIndicatorVisible(false);
  if (def_.services->alert) def_.services->alert->show("", kDishFailedMessage, "OK");
}

}  // namespace app
