#include "composer/all_food_class.h"

#include "composer/theme_catalogue.h"
#include "localisation/clear_button_labels.h"
#include "localisation/dish_text_book.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/text_field.h"

namespace app {

AllFoodClass::AllFoodClass(pf::Runtime& runtime, pf::PlatformServices& services, pf::SymbolRegistry& symbols,
                           const DishTextBook* texts)
    : runtime_(runtime), services_(services), texts_(texts) {
  setName("AllFoodClass");
  // The composer's metrics follow the stage as it is now: a landscape stage gives W > H.
  ScreenMetrics m = usableScreen(runtime_.stage(), *services_.device, services_.fullScreen);
  _W = m.width;
  _H = m.height;
  clearAllBtn1 = symbols.create("clearAllBtn");
  clearLastBtn1 = symbols.create("clearLastBtn");
  if (clearAllBtn1) clearAllBtn1->setName("clearAllBtn1");
  if (clearLastBtn1) clearLastBtn1->setName("clearLastBtn1");
  resetStacking();
}

void AllFoodClass::resetStacking() {
  objX = objY = prevObjY = prevObjH = currObjH = 0;
  objInx = 0;
  itemCount = 0;
  myArray.clear();
  objArr.clear();
}

void AllFoodClass::initialDisplay(const pf::Ref<pf::Clip>& clip, const std::string& lang,
                                  const std::string& themeKey) {
  // 1.
  _clip = clip;
  language = lang;
  curTheme = themeKey;
  theme_ = findTheme(curTheme);
  if (!_clip) return;

  // 2. The dish covers the screen: full width, then full height if that leaves a gap; centred.
  if (auto zoomall = _clip->childByName("zoomall")) {
    scalingwidth(*zoomall, 1);
    if (_H > zoomall->height()) scalingheight(*zoomall, 1);
    zoomall->setX((_W - zoomall->width()) / 2);
  }
  // 3. - 4. The bars are stretched across the screen.
  if (auto bar = _clip->childByName("bottomBar")) {
    bar->setAlpha(0.6);
    bar->setPosition(0, 0.9 * _H);
    bar->setWidth(_W);
    bar->setHeight(0.1 * _H);
  }
  if (auto bar = _clip->childByName("topBar")) {
    bar->setAlpha(0.4);
    bar->setPosition(0, 0.8 * _H);
    bar->setWidth(_W);
    bar->setHeight(0.1 * _H);
    bar->setVisible(false);
  }
  isTopbar = false;
  // 5.
  setupTheme();
  // 6. The bar's texts; the bar itself, the gestures (7) and the stacking origin with its clear
  // buttons (8) come with the bar, zoom and stacking features.
  initLangArray();
}

void AllFoodClass::initLangArray() {
  static const DishTextBook english = DishTextBook::english();
  const DishTextBook& book = texts_ ? *texts_ : english;
  DishTexts texts = book.textsFor(curTheme, language);
  bottomArr = std::move(texts.categoryLabels);
  if (!texts.stacking) return;
  alertStr1 = texts.stacking->stackFull;
  alertStr2 = texts.stacking->baseFirst;
  auto field = [](const pf::Ref<>& button, const char* name) {
    auto box = std::dynamic_pointer_cast<pf::Container>(button);
    return box ? box->childByName<pf::TextField>(name) : nullptr;
  };
  auto all = field(clearAllBtn1, "clearAllTF");
  auto last = field(clearLastBtn1, "clearLastTF");
  if (all && last) applyClearButtonLabels(*texts.stacking, language, *all, *last);
}

void AllFoodClass::setupTheme() {
  food_things.clear();
  topScrollcontentArray.clear();
  bottomItemArr.clear();
  if (!theme_ || !_clip) return;
  for (auto& category : theme_->categories) bottomItemArr.push_back(category.englishName);
  for (auto& strip : theme_->strips())
    if (auto part = _clip->childByName(strip)) topScrollcontentArray.push_back(part);
  if (!theme_->isStacking()) {
    auto zoomall = _clip->childByName<pf::Container>("zoomall");
    for (auto& layer : theme_->layers) {
      std::vector<pf::Ref<>> variants;
      if (zoomall)
        for (auto& name : layer.variants())
          if (auto part = zoomall->childByName(name)) variants.push_back(part);
      food_things.push_back(std::move(variants));
    }
    hideall();
    if (zoomall)
      for (auto& name : theme_->shownAtOpen)
        if (auto part = zoomall->childByName(name)) part->setVisible(true);
  }
  hideallTopScrollContent();
}

void AllFoodClass::hideall() {
  for (auto& layer : food_things)
    for (auto& variant : layer) variant->setVisible(false);
}

void AllFoodClass::hideallTopScrollContent() {
  for (auto& strip : topScrollcontentArray) strip->setVisible(false);
}

void AllFoodClass::clearAllData() {
  if (theme_ && theme_->isStacking()) {
    for (auto* button : {&clearAllBtn1, &clearLastBtn1})
      if (*button && _clip && (*button)->parent() && _clip->contains(button->get()))
        (*button)->removeFromParent();
  }
  clearAllBtn1.reset();
  clearLastBtn1.reset();
}

}  // namespace app
