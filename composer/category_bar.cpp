/*
 * Turns a dish's category names into a sideways-scrolling row of buttons, and a tap on one into
 * the opening of that category's item strip. Each button's tap runs the pick, which looks the
 * strip up in the current theme, moves the glow and hands the strip to `strip_`. One string ties
 * this together: the category key is the button's name, the lookup key and the record of what is
 * open. The context's `_clip` must be set before the row is built.
 */
#include "composer/category_bar.h"

#include "catalogue/category_key.h"
#include "catalogue/dish_catalogue.h"
#include "composer/item_strip.h"
#include "composer/top_bar.h"
#include "feedback/press_bounce.h"
#include "feedback/sound_cues.h"
#include "localisation/text_field_rules.h"
#include "platform/assets/symbol_registry.h"
#include "platform/display/text_field.h"
#include "platform/motion/kinetic_scroller.h"
#include "platform/services/platform_services.h"

namespace app {

pf::GlowFilter categoryGlow() {
  return pf::GlowFilter{
      .color = 0xFFFFFF, .alpha = 1.0, .blurX = 6, .blurY = 6, .strength = 12, .quality = 1};
}

CategoryBar::CategoryBar(const ComposerContext& context, TopBar& topBar, ItemStrip& strip)
    : ctx_(context),
      topBar_(topBar),
      strip_(strip),
      bounces_(std::make_unique<PressBounces>(context.runtime, context.hasPressBounces)) {}

// The bounces first: a running one still holds a button.
CategoryBar::~CategoryBar() {
  bounces_.reset();
}

void CategoryBar::build(const std::vector<std::string>& englishNames,
                        const std::vector<std::string>& labels) {
  // Without a `bottomBar` in the package the bar takes the lowest tenth of the screen.
  auto bottomBar = ctx_._clip->childByName("bottomBar");
  const double barY = bottomBar ? bottomBar->y() : 0.9 * ctx_.H();
  const double barHeight = bottomBar ? bottomBar->height() : 0.1 * ctx_.H();
  containerBottom = std::make_shared<pf::RectContainer>(
      pf::RectContainerDef{.x = 0, .y = barY, .width = ctx_.W(), .height = barHeight});
  containerBottom->setName("containerBottom");
  ctx_._clip->addChild(containerBottom);
  content = std::make_shared<pf::RectContainer>(
      pf::RectContainerDef{.x = 0, .y = 0, .width = ctx_.W(), .height = 0.9 * ctx_.H()});
  content->setName("content");

  double x = 0, gap = 0, lastHeight = 0;
  for (size_t i = 0; i < englishNames.size(); ++i) {
    // `x` and `gap` carry the layout from button to button. With a gap of 6 and buttons 100 wide
    // once scaled, the first stands at 6 and leaves x at 106, the second stands at 112 and leaves
    // 212, where the closing spacer goes. A missing symbol returns before either value changes, so
    // it leaves no hole in the row.
    auto button =
        makeButton(categoryKey(englishNames[i]), i < labels.size() ? labels[i] : englishNames[i], x, gap);
    if (!button) continue;
    lastHeight = button->height();
  }
  // The row ends with one more gap: gap, button, gap, ..., button, gap.
  content->addChild(std::make_shared<pf::RectContainer>(
      pf::RectContainerDef{.x = x, .y = 0, .width = gap, .height = lastHeight}));
  containerBottom->addChild(content);

  _bottomScroll = std::make_unique<pf::KineticScroller>(ctx_.runtime);
  _bottomScroll->setScrollsHorizontally(true);
  _bottomScroll->setScrollsVertically(false);
  _bottomScroll->attach(content, containerBottom, pf::Rect{0, 0, ctx_.W(), barHeight});
  prevCategoryBtnName.clear();
  strip_.setSelectedCategoryName("");
}

pf::Ref<> CategoryBar::makeButton(const std::string& key, const std::string& label, double& x, double& gap) {
  auto button = ctx_.symbols.create("bottomBtn");
  if (!button) return nullptr;
  button->setName(key);
  // The gap follows the symbol's own size, not the screen's.
  gap = 0.03 * button->width();
  ctx_.scalingheight(*button, 0.1);
  button->setPosition(x + gap, 0);
  content->addChild(button);
  // The bounce is asked for outside the pick, so a tap that the pick ignores still gets it.
  picks_ += button->onTap.subscribe(this, [this, b = button.get()](pf::PointerEvent&) {
    pick(*b);
    bounces_->bounce(b->ref());
  });
  buttons_.push_back(button);
  x += button->width() + gap;

  auto box = std::dynamic_pointer_cast<pf::Container>(button);
  if (auto field = box ? box->childByName<pf::TextField>("nameTF") : nullptr) {
    styleComposerLabel(*field, ctx_.language);
    field->setText(label);
    // One-line labels sit lower, nearer the middle of the button. The row joins the stage once it
    // is filled: the label is measured with the fonts of the stage the dish is on.
    if (field->layout(ctx_._clip->environment()).numLines == 1) field->setY(field->y() + field->height() / 6);
  }
  return button;
}

pf::Ref<pf::Container> CategoryBar::setCategoryItem(const std::string& key) const {
  if (!ctx_.curTheme) return nullptr;
  // Searches the context's strip list and not the display tree, because an opened strip has been
  // moved into a container of its own.
  for (const auto& category : ctx_.curTheme->categories) {
    if (category.key() != key) continue;
    for (auto& strip : ctx_.topScrollcontentArray)
      if (strip->name() == category.strip) return std::dynamic_pointer_cast<pf::Container>(strip);
  }
  return nullptr;
}

void CategoryBar::pick(pf::DisplayObject& button) {
  // A key without a strip returns before anything changes: the open category, its glow and its
  // strip stay as they were.
  const std::string key = button.name();
  auto strip = setCategoryItem(key);
  if (!strip) return;
  // The open category again: nothing, even when its strip was slid away.
  if (key == prevCategoryBtnName) return;
  prevCategoryBtnName = key;
  SoundCues(ctx_.services.audio).play(SoundAction::CategoryPicked);
  // The old scroller must let go before `open` moves the strip into a new container and replaces
  // that scroller.
  strip_.detachScroller();
  strip_.setSelectedCategoryName(strip->name());
  topBar_.raiseForPick();
  for (auto& b : buttons_) b->setFilters({});
  addBorder(button);
  strip_.open(strip);
}

void CategoryBar::addBorder(pf::DisplayObject& button) {
  button.setFilters({categoryGlow()});
  borderAdded = button.ref();
}

// `borderAdded` is a weak reference, so this does nothing before the first pick or once the button
// is gone.
void CategoryBar::removeBorderGlow() {
  if (auto b = borderAdded.lock()) b->setFilters({});
}

}  // namespace app
