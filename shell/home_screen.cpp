#include <cmath>

#include "platform/device/device_capabilities.h"
#include "platform/display/shape.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/services/camera_roll.h"
#include "platform/services/key_value_store.h"
#include "promo/more_apps_panel.h"
#include "shell/home_view.h"

namespace app {

void HomeView_android::homeSetup() {
  // 1. Screens never advance by themselves.
  stop();
  ScreenMetrics m = metrics();

  // 2. The background is stretched to the screen.
  if (auto bg = placed("mainBgImg")) {
    bg->setWidth(m.width);
    bg->setHeight(m.height);
  }

  // 3. Title across the full width, centred, near the top.
  if (auto logo = placed("logoTxt")) {
    scalingwidth(*logo, 1);
    pf::Rect b = logo->bounds(this);
    logo->setX(logo->x() + (m.width / 2 - logo->width() / 2) - b.x);
    logo->setY(logo->y() + 0.02 * m.height - b.y);
  }

  // 4. The strip, in a container from 0.4 H down, under a horizontal scroller.
  homeContainer = pf::makeRectangleContainer(std::floor(m.width), std::floor(0.5 * m.height));
  homeContainer->setName("homeContainer");
  homeContainer->setPosition(std::floor(0.0), std::floor(0.4 * m.height));
  addChild(homeContainer);
  if (auto strip = placed("mainScrollContent")) {
    homeContainer->addChild(strip);
    strip->setPosition(0, 0);
    scalingheight(*strip, 0.5);
    _homeScroll = std::make_unique<pf::KineticScroller>(runtime_);
    _homeScroll->setScrollsHorizontally(true);
    _homeScroll->setScrollsVertically(false);
    _homeScroll->attach(strip, homeContainer, pf::Rect{0, 0, m.width, m.height});
  }
  chooseLanguage();
  moreApps_->fillList();
  if (firstTime) {
    firstTime = false;
    moreApps_->createAndShow(*this);
  }

  // 5.
  addListeners();
  // 6.
  itemCookingList = catalogueOrder();
}

void HomeView_android::addListeners() {
  auto strip = std::dynamic_pointer_cast<pf::Container>(placed("mainScrollContent"));
  if (!strip) return;
  for (auto& thumb : strip->children()) {
    if (auto clipThumb = std::dynamic_pointer_cast<pf::Clip>(thumb)) clipThumb->gotoAndStop(1);
    thumb->onTap.subscribe(this, &HomeView_android::onThumbnailTap);
  }
}

void HomeView_android::buttonClick(pf::PointerEvent* tap) {
  // 1. Which dish.
  if (tap) {
    // The thumbnail is the strip's child that holds the tapped object.
    pf::DisplayObject* thumb = tap->currentTarget;
    target_ = thumb ? thumb->name() : std::string();
    for (size_t i = 0; i < itemCookingList.size(); ++i)
      if (itemCookingList[i] == target_) itemCookingListNum = static_cast<int>(i);
  } else {
    itemCookingListNum = itemCookingListNum < 9 ? itemCookingListNum + 1 : 0;
    target_ = catalogueOrder()[itemCookingListNum];
  }
  // 2. Synchronous: the dish setup has run when this returns.
  document_.moveToScene(kDishScene);
  // 3. The home strip goes; a second quick tap can no longer reach a thumbnail.
  if (_homeScroll) _homeScroll->detach();
  _homeScroll.reset();
  if (homeContainer) homeContainer->removeFromParent();
  homeContainer.reset();
  // 4. The gallery question, at most once per installation; nobody waits for the answer.
  auto* roll = services_.cameraRoll;
  if (roll && roll->permissionStatus() != pf::PermissionStatus::Granted &&
      !permissionStore_->has("request")) {
    roll->requestPermission();
    permissionStore_->set("request", true);
    permissionStore_->flush();
  }
}

}  // namespace app
