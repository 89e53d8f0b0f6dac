#pragma once
// The item strip of the open category: the strip container made at every pick (`container`), the
// strip's scroller (`_topScroll`), the name of the strip picked last (`selectedCategoryName`), and
// the wiring of item taps, which gives each item exactly one handler for the whole visit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composer/composer_context.h"
#include "platform/display/rect_container.h"

namespace pf {
class KineticScroller;
}

namespace app {

class PressBounces;

// What a tap on an item does; `strip` is the item's strip. Transient arguments.
using ItemAction = std::function<void(const pf::Ref<pf::Container>& strip, pf::DisplayObject& item)>;

struct ItemStripDef {
  const ComposerContext* context = nullptr;  // must outlive the strip
  ItemAction onItem;                         // the variant or the stacking handler
  std::function<void()> hideAllStrips;       // hideallTopScrollContent
};

class ItemStrip {
 public:
  explicit ItemStrip(const ItemStripDef& def);
  ~ItemStrip();
  ItemStrip(const ItemStrip&) = delete;
  ItemStrip& operator=(const ItemStrip&) = delete;

  // The pick's first strip step: the previous strip's scroller lets go of it.
  void detachScroller();
  void setSelectedCategoryName(std::string name) { selectedCategoryName = std::move(name); }
  // The pick's last steps for `strip`: every strip hidden and this one shown, its items wired, a
  // new strip container with the strip at (0.01 W, 0.81 H), 0.08 H high, and a new scroller that
  // scrolls only when the strip is at least W wide.
  void open(const pf::Ref<pf::Container>& strip);
  // Shows or hides the strip named `selectedCategoryName` in the latest strip container; nothing
  // before the first pick.
  void setSelectedStripVisible(bool isVisible);

  const std::string& latestStripName() const { return selectedCategoryName; }
  // The latest strip container, or nullptr before the first pick. Transient.
  pf::RectContainer* stripContainer() const { return container.get(); }
  // The latest strip scroller, or nullptr before the first pick. Transient.
  pf::KineticScroller* topScroll() const { return _topScroll.get(); }

 private:
  void wireItems(const pf::Ref<pf::Container>& strip);

  const ComposerContext& ctx_;
  ItemAction onItem_;
  std::function<void()> hideAllStrips_;
  pf::Ref<pf::RectContainer> container;
  std::unique_ptr<pf::KineticScroller> _topScroll;
  std::string selectedCategoryName;
  pf::Connections itemTaps_;
  std::unique_ptr<PressBounces> bounces_;
};

}  // namespace app
