#pragma once
// The stacking builder of the burger and the sandwich: the stacking origin (`objX`, `objY`), the
// clear buttons `clearAllBtn1` and `clearLastBtn1`, the handler that drops a new ingredient onto
// the stack (base first, ten at most), the landing level `prevObjY`, and clear last / clear all.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composer/applied_marks.h"
#include "composer/composer_context.h"

namespace pf {
class Tween;
}

namespace app {

class CategoryBar;
class TopBar;

// How many ingredients fit on the plate.
inline constexpr int kMaxStackedItems = 10;

struct StackBuilderDef {
  const ComposerContext* context = nullptr;  // these three must outlive the builder
  CategoryBar* bar = nullptr;
  TopBar* topBar = nullptr;
  std::function<void()> hideAllStrips;  // hideallTopScrollContent
};

class StackBuilder {
 public:
  // Creates the clear buttons from the app's symbols `clearAllBtn` and `clearLastBtn` (every theme
  // has them; only the stacking dishes show them) and sets the stacking start values.
  explicit StackBuilder(const StackBuilderDef& def);
  // Stops the falls still running and takes the clear buttons off the package display.
  ~StackBuilder();
  StackBuilder(const StackBuilder&) = delete;
  StackBuilder& operator=(const StackBuilder&) = delete;

  // When a stacking dish opens: the origin from `plate`, and the two buttons near the top, 0.055 H
  // high, clear last at 0.15 W and clear all at 0.73 W, both at 0.115 H.
  void placeClearButtons();
  // Takes the clear buttons off the package display if they are on it, and drops them.
  void dropClearButtons();
  void setClearButtonsVisible(bool isVisible);

  // The stacking handler: a tap on `item` of the open strip. A placed item is marked in its strip;
  // its thud, higher the taller the stack, sounds as its fall ends; a refusal sounds a gentle no.
  void onItemTap(pf::DisplayObject& item);
  void clearAllItems();
  void clearLastItem();

  void setAlerts(std::string stackFull, std::string baseFirst);
  const std::string& baseFirstAlert() const { return alertStr2; }
  const pf::Ref<>& clearAllButton() const { return clearAllBtn1; }
  const pf::Ref<>& clearLastButton() const { return clearLastBtn1; }

  double originX() const { return objX; }
  double originY() const { return objY; }
  double landingLevel() const { return prevObjY; }
  unsigned nextItemIndex() const { return objInx; }
  int itemCounter() const { return itemCount; }
  const std::vector<std::string>& itemNames() const { return myArray; }
  const std::vector<pf::Ref<>>& items() const { return objArr; }
  const std::string& lastItemName() const { return selectedObject; }
  const AppliedMarks& marks() const { return marks_; }

 private:
  void showAlert(const std::string& message) const;
  void stopFall(const pf::DisplayObject* item);

  const ComposerContext& ctx_;
  CategoryBar& bar_;
  TopBar& topBar_;
  std::function<void()> hideAllStrips_;

  double objX = 0, objY = 0;
  double prevObjY = 0;
  double prevObjH = 0;
  double currObjH = 0;
  unsigned objInx = 2;
  int itemCount = 1;
  std::vector<std::string> myArray;
  std::vector<pf::Ref<>> objArr;
  std::string selectedObject;
  std::string alertStr1;  // the stack is full
  std::string alertStr2;  // the first item must be a base
  pf::Ref<> clearAllBtn1;
  pf::Ref<> clearLastBtn1;
  pf::Connections clearTaps_;
  // The falls still running, by item; each is dropped when it lands.
  struct Fall {
    const pf::DisplayObject* item;
    std::shared_ptr<pf::Tween> tween;
    pf::Connection landed;
  };
  std::vector<Fall> falls_;
  AppliedMarks marks_;  // one row: the stack
};

}  // namespace app
