#include "composer/all_food_class.h"

#include "catalogue/dish_catalogue.h"
#include "composer/category_bar.h"
#include "composer/item_strip.h"
#include "composer/stack_builder.h"
#include "composer/top_bar.h"
#include "composer/variant_selection.h"
#include "composer/zoom_pan.h"
#include "localisation/clear_button_labels.h"
#include "localisation/dish_text_book.h"
#include "localisation/dish_text_source.h"
#include "platform/display/text_field.h"
#include "platform/runtime/runtime.h"
#include "platform/services/platform_services.h"

namespace app {

AllFoodClass::AllFoodClass(const ComposerDef& def)
    // The composer's metrics follow the stage as it is now: a landscape stage gives W > H.
    : ctx_{*def.runtime,
           *def.services,
           *def.symbols,
           usableScreen(def.runtime->stage(), *def.services->device, def.services->fullScreen),
           nullptr,
           nullptr,
           nullptr,
           {},
           {}},
      texts_(def.texts) {
  ctx_.hasPressBounces = def.hasPressBounces;
  ctx_.banner = def.banner;
  auto hideStrips = [this] { hideallTopScrollContent(); };
  strip_ = std::make_unique<ItemStrip>(ItemStripDef{
      &ctx_, [this](const pf::Ref<pf::Container>& s, pf::DisplayObject& item) { onItemTap(s, item); },
      hideStrips});
  topBar_ = std::make_unique<TopBar>(ctx_, *strip_);
  bar_ = std::make_unique<CategoryBar>(ctx_, *topBar_, *strip_);
  variants_ = std::make_unique<VariantSelection>(ctx_);
  stack_ = std::make_unique<StackBuilder>(StackBuilderDef{&ctx_, bar_.get(), topBar_.get(), hideStrips});
  zoom_ = std::make_unique<ZoomPan>(ctx_);
}

AllFoodClass::~AllFoodClass() = default;

void AllFoodClass::initialDisplay(const pf::Ref<pf::Clip>& clip, const std::string& lang,
                                  const ThemeDefinition& theme) {
  ctx_.clip = clip;
  ctx_.language = lang;
  ctx_.theme = &theme;
  if (!clip) return;
  ctx_.zoomall = clip->childByName<pf::Container>("zoomall");

  // The dish covers the screen: full width, then full height if that leaves a gap; centred, with
  // any overflow cut equally on both sides.
  if (auto& zoomall = ctx_.zoomall) {
    scalingwidth(*zoomall, 1);
    if (ctx_.H() > zoomall->height()) scalingheight(*zoomall, 1);
    zoomall->setX((ctx_.W() - zoomall->width()) / 2);
  }
  // The bars are stretched across the screen, not scaled proportionally.
  if (auto bar = clip->childByName("bottomBar")) {
    bar->setAlpha(0.6);
    bar->setPosition(0, 0.9 * ctx_.H());
    bar->setWidth(ctx_.W());
    bar->setHeight(0.1 * ctx_.H());
  }
  topBar_->layOut();
  setupTheme();
  setBottomItemArr();
  initLangArray();
  bar_->build(bottomItemArr_, bottomArr_);
  zoomSettings();
  if (theme.isStacking()) stack_->placeClearButtons();
}

void AllFoodClass::setBottomItemArr() {
  bottomItemArr_ = ctx_.theme ? ctx_.theme->englishCategoryNames() : std::vector<std::string>{};
}

void AllFoodClass::initLangArray() {
  static const DishTextBook english = DishTextBook::english();
  const DishTextBook& book = texts_ && texts_->book() ? *texts_->book() : english;
  DishTexts texts = book.textsFor(ctx_.theme ? ctx_.theme->key : std::string(), ctx_.language);
  bottomArr_ = std::move(texts.categoryLabels);
  if (!texts.stacking) return;
  stack_->setAlerts(texts.stacking->stackFull, texts.stacking->baseFirst);
  auto field = [](const pf::Ref<>& button, const char* name) {
    auto box = std::dynamic_pointer_cast<pf::Container>(button);
    return box ? box->childByName<pf::TextField>(name) : nullptr;
  };
  auto all = field(stack_->clearAllBtn1(), "clearAllTF");
  auto last = field(stack_->clearLastBtn1(), "clearLastTF");
  if (all && last) applyClearButtonLabels(*texts.stacking, ctx_.language, *all, *last);
}

void AllFoodClass::setupTheme() {
  food_things_.clear();
  ctx_.topScrollcontentArray.clear();
  if (!ctx_.theme || !ctx_.clip) return;
  for (auto& strip : ctx_.theme->strips())
    if (auto part = ctx_.clip->childByName(strip)) ctx_.topScrollcontentArray.push_back(part);
  if (!ctx_.theme->isStacking()) {
    for (auto& layer : ctx_.theme->layers) {
      std::vector<pf::Ref<>> variants;
      if (ctx_.zoomall)
        for (auto& name : layer.variants())
          if (auto part = ctx_.zoomall->childByName(name)) variants.push_back(part);
      food_things_.push_back(std::move(variants));
    }
    hideall();
    if (ctx_.zoomall)
      for (auto& name : ctx_.theme->shownAtOpen)
        if (auto part = ctx_.zoomall->childByName(name)) part->setVisible(true);
  }
  hideallTopScrollContent();
}

void AllFoodClass::hideall() {
  for (auto& layer : food_things_)
    for (auto& variant : layer) variant->setVisible(false);
}

void AllFoodClass::hideallTopScrollContent() {
  for (auto& strip : ctx_.topScrollcontentArray) strip->setVisible(false);
}

void AllFoodClass::clearAllData() {
  stack_->dropClearButtons();
}

void AllFoodClass::onItemTap(const pf::Ref<pf::Container>& strip, pf::DisplayObject& item) {
  if (!ctx_.theme) return;
  if (ctx_.theme->isStacking())
    stack_->onItemTap(item);
  else
    variants_->onItemTap(*strip, item);
}

pf::Ref<pf::Container> AllFoodClass::setCategoryItem(const std::string& key) const {
  return bar_->setCategoryItem(key);
}
void AllFoodClass::addBorder(pf::DisplayObject& button) {
  bar_->addBorder(button);
}
void AllFoodClass::showTopbar() {
  topBar_->showTopbar();
}
void AllFoodClass::hideTopbar() {
  topBar_->hideTopbar();
}
void AllFoodClass::btnMouseEnabled() {
  topBar_->btnMouseEnabled();
}
void AllFoodClass::onSingleTap() {
  topBar_->onSingleTap();
}
void AllFoodClass::zoomSettings() {
  zoom_->zoomSettings([this] { onSingleTap(); });
  topBar_->setSingleTap(zoom_->singleTap());
}
void AllFoodClass::clearAllItems() {
  stack_->clearAllItems();
}
void AllFoodClass::clearLastItem() {
  stack_->clearLastItem();
}

bool AllFoodClass::isTopbar() const {
  return topBar_->isTopbar();
}
const std::string& AllFoodClass::alertStr1() const {
  return stack_->alertStr1();
}
const std::string& AllFoodClass::alertStr2() const {
  return stack_->alertStr2();
}
const pf::Ref<>& AllFoodClass::clearAllBtn1() const {
  return stack_->clearAllBtn1();
}
const pf::Ref<>& AllFoodClass::clearLastBtn1() const {
  return stack_->clearLastBtn1();
}
const std::string& AllFoodClass::prevCategoryBtnName() const {
  return bar_->prevCategoryBtnName();
}
const std::string& AllFoodClass::selectedCategoryName() const {
  return strip_->selectedCategoryName();
}
const std::string& AllFoodClass::selectedObject() const {
  return ctx_.theme && ctx_.theme->isStacking() ? stack_->selectedObject() : variants_->selectedObject();
}
double AllFoodClass::scalex() const {
  return zoom_->scalex();
}
pf::Container* AllFoodClass::containerBottom() const {
  return bar_->containerBottom();
}
pf::Container* AllFoodClass::content() const {
  return bar_->content();
}
pf::KineticScroller* AllFoodClass::bottomScroll() const {
  return bar_->bottomScroll();
}
pf::Container* AllFoodClass::container() const {
  return strip_->container();
}
pf::KineticScroller* AllFoodClass::topScroll() const {
  return strip_->topScroll();
}
pf::DisplayObject* AllFoodClass::borderAdded() const {
  return bar_->borderAdded();
}
pf::TapRecognizer* AllFoodClass::singleTap() const {
  return zoom_->singleTap();
}

}  // namespace app
