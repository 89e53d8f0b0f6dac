#include "composer/all_food_class.h"

#include "catalogue/dish_catalogue.h"
#include "localisation/clear_button_labels.h"
#include "localisation/dish_text_book.h"
#include "localisation/dish_text_source.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"

namespace app {

AllFoodClass::AllFoodClass(const ComposerDef& def)
    : runtime_(*def.runtime), services_(*def.services), texts_(def.texts) {
  // The composer's metrics follow the stage as it is now: a landscape stage gives W > H.
  ScreenMetrics m = usableScreen(runtime_.stage(), *services_.device, services_.fullScreen);
  W_ = m.width;
  H_ = m.height;
  clearAllBtn1_ = def.symbols->create("clearAllBtn");
  clearLastBtn1_ = def.symbols->create("clearLastBtn");
  if (clearAllBtn1_) clearAllBtn1_->setName("clearAllBtn1");
  if (clearLastBtn1_) clearLastBtn1_->setName("clearLastBtn1");
}

void AllFoodClass::initialDisplay(const pf::Ref<pf::Clip>& clip, const std::string& lang,
                                  const ThemeDefinition& theme) {
  clip_ = clip;
  language_ = lang;
  curTheme_ = &theme;
  if (!clip_) return;

  // The dish covers the screen: full width, then full height if that leaves a gap; centred, with
  // any overflow cut equally on both sides.
  if (auto zoomall = clip_->childByName("zoomall")) {
    scalingwidth(*zoomall, 1);
    if (H_ > zoomall->height()) scalingheight(*zoomall, 1);
    zoomall->setX((W_ - zoomall->width()) / 2);
  }
  // The bars are stretched across the screen, not scaled proportionally.
  if (auto bar = clip_->childByName("bottomBar")) {
    bar->setAlpha(0.6);
    bar->setPosition(0, 0.9 * H_);
    bar->setWidth(W_);
    bar->setHeight(0.1 * H_);
  }
  if (auto bar = clip_->childByName("topBar")) {
    bar->setAlpha(0.4);
    bar->setPosition(0, 0.8 * H_);
    bar->setWidth(W_);
    bar->setHeight(0.1 * H_);
    bar->setVisible(false);
  }
  isTopbar_ = false;
  setupTheme();
  initLangArray();
}

void AllFoodClass::initLangArray() {
  static const DishTextBook english = DishTextBook::english();
  const DishTextBook& book = texts_ && texts_->book() ? *texts_->book() : english;
  DishTexts texts = book.textsFor(curTheme_ ? curTheme_->key : std::string(), language_);
  bottomArr_ = std::move(texts.categoryLabels);
  if (!texts.stacking) return;
  alertStr1_ = texts.stacking->stackFull;
  alertStr2_ = texts.stacking->baseFirst;
  auto field = [](const pf::Ref<>& button, const char* name) {
    auto box = std::dynamic_pointer_cast<pf::Container>(button);
    return box ? box->childByName<pf::TextField>(name) : nullptr;
  };
  auto all = field(clearAllBtn1_, "clearAllTF");
  auto last = field(clearLastBtn1_, "clearLastTF");
  if (all && last) applyClearButtonLabels(*texts.stacking, language_, *all, *last);
}

void AllFoodClass::setupTheme() {
  food_things_.clear();
  topScrollcontentArray_.clear();
  bottomItemArr_.clear();
  if (!curTheme_ || !clip_) return;
  bottomItemArr_ = curTheme_->englishCategoryNames();
  for (auto& strip : curTheme_->strips())
    if (auto part = clip_->childByName(strip)) topScrollcontentArray_.push_back(part);
  if (!curTheme_->isStacking()) {
    auto zoomall = clip_->childByName<pf::Container>("zoomall");
    for (auto& layer : curTheme_->layers) {
      std::vector<pf::Ref<>> variants;
      if (zoomall)
        for (auto& name : layer.variants())
          if (auto part = zoomall->childByName(name)) variants.push_back(part);
      food_things_.push_back(std::move(variants));
    }
    hideall();
    if (zoomall)
      for (auto& name : curTheme_->shownAtOpen)
        if (auto part = zoomall->childByName(name)) part->setVisible(true);
  }
  hideallTopScrollContent();
}

void AllFoodClass::hideall() {
  for (auto& layer : food_things_)
    for (auto& variant : layer) variant->setVisible(false);
}

void AllFoodClass::hideallTopScrollContent() {
  for (auto& strip : topScrollcontentArray_) strip->setVisible(false);
}

void AllFoodClass::clearAllData() {
  if (curTheme_ && curTheme_->isStacking()) {
    for (auto* button : {&clearAllBtn1_, &clearLastBtn1_})
      if (*button && clip_ && clip_->contains(button->get())) (*button)->removeFromParent();
  }
  clearAllBtn1_.reset();
  clearLastBtn1_.reset();
}

}  // namespace app
