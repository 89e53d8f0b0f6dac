/*
 * Builds the parts of the dish composer around one shared context and prepares a loaded package
 * display for a theme. The parts are constructed with ctx_, so the clip, theme, language and
 * strips stored there are what they work from. initialDisplay fits the dish and bars to the
 * screen, then finds the theme's parts, fills the category names and labels, and only then builds
 * the bar from them. After that, item taps come back through onItemTap, which hands them to the
 * stack or to the variants by the kind of dish, while most getters simply forward to a part.
 */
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
    : ctx_{.runtime = *def.runtime,
           .services = *def.services,
           .symbols = *def.symbols,
           .metrics = usableScreen(def.runtime->stage(), *def.services->device, def.services->fullScreen)},
      texts_(def.texts) {
  ctx_.hasPressBounces = def.hasPressBounces;
  ctx_.banner = def.banner;
  // Both the strip and the stack get a copy of this callback; it captures this, so it is valid
  // only while the composer lives.
  auto hideStrips = [this] { hideallTopScrollContent(); };
  // The parts are made in dependency order: the top bar needs the strip, the category bar needs
  // both, and the stack needs the two bars. onItemTap uses variants_ and stack_, which are made
  // further down, so it must not run before the constructor ends.
  strip_ = std::make_unique<ItemStrip>(ItemStripDef{
      .context = &ctx_,
      .onItem = [this](const pf::Ref<pf::Container>& s, pf::DisplayObject& item) { onItemTap(s, item); },
      .hideAllStrips = hideStrips});
  topBar_ = std::make_unique<TopBar>(ctx_, *strip_);
  bar_ = std::make_unique<CategoryBar>(ctx_, *topBar_, *strip_);
  variants_ = std::make_unique<VariantSelection>(ctx_);
  stack_ = std::make_unique<StackBuilder>(StackBuilderDef{
      .context = &ctx_, .bar = bar_.get(), .topBar = topBar_.get(), .hideAllStrips = hideStrips});
  zoom_ = std::make_unique<ZoomPan>(ctx_);
}

// Defined here because the header only forward-declares the parts, and unique_ptr needs their full
// types to delete them. Members go in reverse order of declaration, so a part is destroyed before
// the ones it was given, and ctx_ outlives them all.
AllFoodClass::~AllFoodClass() = default;

void AllFoodClass::initialDisplay(const pf::Ref<pf::Clip>& clip, const std::string& lang,
                                  const ThemeDefinition& theme) {
  ctx_._clip = clip;
  ctx_.language = lang;
  // Only the address is kept, so the theme must outlive the composer's use of it.
  ctx_.curTheme = &theme;
  if (!clip) return;
  ctx_.zoomall = clip->childByName<pf::Container>("zoomall");

  // The dish covers the screen: full width, then full height if that leaves a gap; centred, with
  // any overflow cut equally on both sides.
  if (auto& zoomall = ctx_.zoomall) {
    // On a 1080 x 1920 screen a 1000 x 1500 dish becomes 1080 x 1620, which leaves a gap, so it is
    // scaled again to 1280 x 1920 and x becomes -100.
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
  bar_->build(bottomItemArr, bottomArr);
  zoomSettings();
  if (theme.isStacking()) stack_->placeClearButtons();
}

void AllFoodClass::setBottomItemArr() {
  bottomItemArr = ctx_.curTheme ? ctx_.curTheme->englishCategoryNames() : std::vector<std::string>{};
}

void AllFoodClass::initLangArray() {
  // Built on the first call and then shared by all composers; it stands in when there is no text
  // source or its book is not there yet.
  static const DishTextBook english = DishTextBook::english();
  const DishTextBook& book = texts_ && texts_->book() ? *texts_->book() : english;
  DishTexts texts = book.textsFor(ctx_.curTheme ? ctx_.curTheme->key : std::string(), ctx_.language);
  bottomArr = std::move(texts.categoryLabels);
  // Without stacking texts the alerts and clear-button labels stay as they are.
  if (!texts.stacking) return;
  stack_->setAlerts(texts.stacking->stackFull, texts.stacking->baseFirst);
  // Gives null when the button is not a container or has no such text field; the labels are
  // applied only when both fields are found.
  auto field = [](const pf::Ref<>& button, const char* name) {
    auto box = std::dynamic_pointer_cast<pf::Container>(button);
    return box ? box->childByName<pf::TextField>(name) : nullptr;
  };
  auto all = field(stack_->clearAllButton(), "clearAllTF");
  auto last = field(stack_->clearLastButton(), "clearLastTF");
  if (all && last) applyClearButtonLabels(*texts.stacking, ctx_.language, *all, *last);
}

// Both lists are emptied first, so a repeated call does not add the same parts twice.
void AllFoodClass::setupTheme() {
  food_things.clear();
  ctx_.topScrollcontentArray.clear();
  if (!ctx_.curTheme || !ctx_._clip) return;
  // Strips the package lacks are skipped, so a position in this array need not match the
  // category's position in the bar.
  for (auto& strip : ctx_.curTheme->strips())
    if (auto part = ctx_._clip->childByName(strip)) ctx_.topScrollcontentArray.push_back(part);
  if (!ctx_.curTheme->isStacking()) {
    for (auto& layer : ctx_.curTheme->layers) {
      std::vector<pf::Ref<>> variants;
      if (ctx_.zoomall)
        for (auto& name : layer.variants())
          if (auto part = ctx_.zoomall->childByName(name)) variants.push_back(part);
      // A layer gets its row even when none of its parts were found, which keeps row numbers equal
      // to positions in the theme's layers. Within a row missing parts leave no gap, so an index
      // there is not a variant number.
      food_things.push_back(std::move(variants));
    }
    // Must come after food_things is filled, since hideall reaches only the parts listed there,
    // and before the opening variants are made visible.
    hideall();
    if (ctx_.zoomall)
      for (auto& name : ctx_.curTheme->shownAtOpen)
        if (auto part = ctx_.zoomall->childByName(name)) part->setVisible(true);
  }
  hideallTopScrollContent();
}

void AllFoodClass::hideall() {
  for (auto& layer : food_things)
    for (auto& variant : layer) variant->setVisible(false);
}

void AllFoodClass::hideallTopScrollContent() {
  for (auto& strip : ctx_.topScrollcontentArray) strip->setVisible(false);
}

void AllFoodClass::clearAllData() {
  stack_->dropClearButtons();
}

void AllFoodClass::onItemTap(const pf::Ref<pf::Container>& strip, pf::DisplayObject& item) {
  if (!ctx_.curTheme) return;
  // A stacking dish needs only the item; a layered one also needs the strip it came from.
  if (ctx_.curTheme->isStacking())
    stack_->onItemTap(item);
  else
    variants_->onItemTap(*strip, item);
}

void AllFoodClass::onSingleTap() {
  topBar_->onSingleTap();
}
void AllFoodClass::zoomSettings() {
  zoom_->zoomSettings([this] { onSingleTap(); });
  // The top bar receives the same recognizer whose tap reaches it through onSingleTap, fetched
  // once zoomSettings has run.
  topBar_->setSingleTap(zoom_->singleTapRecognizer());
}

bool AllFoodClass::isTopbar() const {
  return topBar_->isUp();
}
const std::string& AllFoodClass::alertStr2() const {
  return stack_->baseFirstAlert();
}
const pf::Ref<>& AllFoodClass::clearAllBtn1() const {
  return stack_->clearAllButton();
}
const pf::Ref<>& AllFoodClass::clearLastBtn1() const {
  return stack_->clearLastButton();
}
const std::string& AllFoodClass::prevCategoryBtnName() const {
  return bar_->openCategoryKey();
}
const std::string& AllFoodClass::selectedCategoryName() const {
  return strip_->latestStripName();
}
const std::string& AllFoodClass::selectedObject() const {
  // With no theme set this falls to the variants' name.
  return ctx_.curTheme && ctx_.curTheme->isStacking() ? stack_->lastItemName() : variants_->lastVariantName();
}
double AllFoodClass::scalex() const {
  return zoom_->fittedScale();
}
pf::Container* AllFoodClass::containerBottom() const {
  return bar_->barContainer();
}
pf::Container* AllFoodClass::content() const {
  return bar_->buttonRow();
}
pf::KineticScroller* AllFoodClass::bottomScroll() const {
  return bar_->bottomScroll();
}
pf::Container* AllFoodClass::container() const {
  return strip_->stripContainer();
}
pf::KineticScroller* AllFoodClass::topScroll() const {
  return strip_->topScroll();
}
pf::DisplayObject* AllFoodClass::borderAdded() const {
  return bar_->glowingButton();
}
pf::TapRecognizer* AllFoodClass::singleTap() const {
  return zoom_->singleTapRecognizer();
}

}  // namespace app
