#pragma once
// The category bar along the bottom edge and the category pick: `containerBottom` holding the row
// `content` of one `bottomBtn` per category under the scroller `_bottomScroll`, the glow on the
// picked button (`borderAdded`), and `prevCategoryBtnName`, the key of the open category.
#include <memory>
#include <string>
#include <vector>

#include "composer/composer_context.h"
#include "platform/display/rect_container.h"

namespace pf {
class KineticScroller;
}

namespace app {

class ItemStrip;
class PressBounces;
class TopBar;

// White outer glow, blur 6, strength 12, one pass: the picked category's highlight.
pf::GlowFilter categoryGlow();

class CategoryBar {
 public:
  // `context`, `topBar` and `strip` must outlive the bar.
  CategoryBar(const ComposerContext& context, TopBar& topBar, ItemStrip& strip);
  ~CategoryBar();
  CategoryBar(const CategoryBar&) = delete;
  CategoryBar& operator=(const CategoryBar&) = delete;

  // Builds the bar under the package's `bottomBar`: buttons named by the category keys of
  // `englishNames`, labelled with `labels` (same length), each gap 3% of the button symbol's
  // unscaled width, a closing spacer, and the scroller. Runs once per dish.
  void build(const std::vector<std::string>& englishNames, const std::vector<std::string>& labels);

  // The item strip of category `key` in the current theme, or nullptr for a key it does not have.
  pf::Ref<pf::Container> setCategoryItem(const std::string& key) const;
  // A tap on the category button `button` (its name is the category key).
  void pick(pf::DisplayObject& button);
  // Puts the highlight on `button` and records it in borderAdded.
  void addBorder(pf::DisplayObject& button);
  // Takes the glow off borderAdded (clear all, the preview's back).
  void removeBorderGlow();
  // Forgets the open category, so that the next pick of any category opens it afresh.
  void resetPrevCategory() { prevCategoryBtnName.clear(); }

  const std::string& openCategoryKey() const { return prevCategoryBtnName; }
  // Transient views; nullptr before the bar is built (or before the first pick).
  pf::RectContainer* barContainer() const { return containerBottom.get(); }
  pf::RectContainer* buttonRow() const { return content.get(); }
  pf::KineticScroller* bottomScroll() const { return _bottomScroll.get(); }
  pf::DisplayObject* glowingButton() const { return borderAdded.lock().get(); }
  const std::vector<pf::Ref<>>& buttons() const { return buttons_; }

 private:
  pf::Ref<> makeButton(const std::string& key, const std::string& label, double& x, double& gap);

  const ComposerContext& ctx_;
  TopBar& topBar_;
  ItemStrip& strip_;
  pf::Ref<pf::RectContainer> containerBottom;
  pf::Ref<pf::RectContainer> content;
  std::unique_ptr<pf::KineticScroller> _bottomScroll;
  std::unique_ptr<PressBounces> bounces_;
  std::vector<pf::Ref<>> buttons_;
  std::weak_ptr<pf::DisplayObject> borderAdded;
  std::string prevCategoryBtnName;
  pf::Connections picks_;  // on the buttons
};

}  // namespace app
