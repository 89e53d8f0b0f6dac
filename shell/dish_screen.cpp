#include <array>

#include "composer/all_food_class.h"
#include "export/picture_export.h"
#include "platform/assets/package_loader.h"
#include "shell/home_view.h"

namespace app {

namespace {
// Frames at which the twelve parts of the dish screen's animation start, so they run out of step.
constexpr std::array<int, 12> kTwelvePartStartFrames = {1, 5, 10, 20, 25, 30, 35, 40, 45, 50, 60, 65};
}  // namespace

void HomeView_android::dishSetup() {
  // 1.
  stop();
  // 2.
  AdsClass->setBannerPosition(true);
  // 3. A fresh loader, package display and composer for this visit.
  loader_ = std::make_unique<pf::PackageLoader>(
      pf::PackageLoaderOptions{&runtime_, &symbols_, services_.assetsDir});
  clip = std::make_shared<pf::Clip>();
  foodClass = std::make_unique<AllFoodClass>(runtime_, services_, symbols_, dishTexts_.get());
  export_ = std::make_unique<PictureExport>();
  // 4.
  _initSettings();
  startSpinner();
  startTwelvePartAnimation();
  // 5. - 7.
  std::string path = packagePath(target_);
  logEventGameOpened(target_);
  loader_->onProgress.subscribe(this, [this](const pf::LoadProgress&) { progress(); });
  loader_->onComplete.subscribe(this, [this] { finishedloadingImg(); });
  loader_->load(path);
  // 8. The camera roll is the device's; nothing per visit to create.
}

void HomeView_android::_initSettings() {
  ScreenMetrics m = metrics();
  if (auto spinner = placed("loadingImg")) {
    scalingwidth(*spinner, 0.2);
    spinner->setPosition(m.width / 2, m.height / 2);
    spinner->setVisible(false);
    if (auto caption = placed("loadingtextmc")) {
      scalingwidth(*caption, 0.4);
      caption->setPosition(m.width / 2, spinner->y() + spinner->height());
      caption->setVisible(false);
    }
  }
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
  for (auto& l : layouts) {
    auto button = placed(l.name);
    if (!button) continue;
    scalingheight(*button, 0.08);
    button->setPosition(l.x * m.width - l.widthOff * button->width(), l.y * m.height);
    button->setVisible(l.isShown);
  }
  if (auto b = placed("homeButton")) b->onTap.subscribe(this, &HomeView_android::onHomeButtonTap);
  if (auto b = placed("saveBtn"))
    b->onTap.subscribe(this, [this](pf::PointerEvent&) { export_->imageCompleted(); });
  if (auto b = placed("captureButton"))
    b->onTap.subscribe(this, [this](pf::PointerEvent&) { export_->saveImage(); });
  if (auto b = placed("backButton"))
    b->onTap.subscribe(this, [this](pf::PointerEvent&) { export_->backImage(); });
  if (auto b = placed("nextButton")) b->onTap.subscribe(this, [this](pf::PointerEvent&) { nextDish(); });
}

void HomeView_android::startSpinner() {
  auto spinner = std::dynamic_pointer_cast<pf::Container>(placed("loadingImg"));
  if (!spinner) return;
  std::weak_ptr<pf::DisplayObject> inner = spinner->findDescendant("sq4q");
  // Turns every frame from the moment the spinner exists, shown or not.
  spinner->onEnterFrame.subscribe(this, [inner] {
    if (auto part = inner.lock()) part->setRotation(part->rotation() - 10);
  });
}

pf::Ref<pf::Clip> HomeView_android::findTwelvePartClip() const {
  auto a1 = findDescendant("a1");
  return a1 ? std::dynamic_pointer_cast<pf::Clip>(a1->parent()->ref()) : nullptr;
}

void HomeView_android::startTwelvePartAnimation() {
  auto holder = findTwelvePartClip();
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

void HomeView_android::progress() {
  loader_->onProgress.unsubscribe(this);
  if (auto s = placed("loadingImg")) s->setVisible(true);
  if (auto c = placed("loadingtextmc")) c->setVisible(true);
}

void HomeView_android::finishedloadingImg() {
  loader_->onComplete.unsubscribe(this);
  if (auto s = placed("loadingImg")) s->setVisible(false);
  if (auto c = placed("loadingtextmc")) c->setVisible(false);
  auto package = std::dynamic_pointer_cast<pf::Clip>(loader_->content());
  if (!package) return;
  clip = package;
  addChild(package);
  foodClass->initialDisplay(package, _lang, target_);
  for (const char* name : {"showOptionBtn", "hideOptionBtn"})
    if (auto b = package->childByName(name)) b->setVisible(false);
  export_->saveImgSettings();
  // From the top: home, finish, capture, back, next, then the dish with all the composer added.
  for (const char* name : {"nextButton", "backButton", "captureButton", "saveBtn", "homeButton"})
    if (auto b = placed(name)) addChild(b);
}

void HomeView_android::goToHome() {
  AdsClass->refreshAdMobAd();
  if (auto s = placed("loadingImg")) s->setVisible(false);
  if (auto c = placed("loadingtextmc")) c->setVisible(false);
  if (foodClass) foodClass->clearAllData();
  foodClass.reset();
  // Unloading abandons a load still in progress: its reports never arrive.
  if (loader_) loader_->unloadAndStop();
  loader_.reset();
  if (clip) clip->removeFromParent();
  clip.reset();
  export_.reset();
  if (auto b = placed("homeButton")) b->setVisible(false);
  if (auto b = placed("saveBtn")) b->setVisible(false);
  document_.moveToScene(kHomeScene);
}

void HomeView_android::nextDish() {
  goToHome();
  buttonClick(nullptr);
}

}  // namespace app
