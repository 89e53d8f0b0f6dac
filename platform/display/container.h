#pragma once
// A display object with ordered children, back to front.
#include <optional>

#include "platform/display/display_object.h"

namespace pf {

class Container : public DisplayObject {
 public:
  Container() = default;
  // Children that something else still holds lose their parent link.
  ~Container() override;

  const char* typeName() const override { return "container"; }
  bool isInteractive() const override { return true; }

  // Adds on top. A child that has another parent moves here; one that is already here goes on top.
  // A null child, this container or one of its ancestors is a misuse (see misuse.h).
  void addChild(Ref<> child);
  // index is clamped to [0, numChildren].
  void addChildAt(Ref<> child, int index);
  // Returns false when `child` is not a child of this container.
  bool removeChild(DisplayObject* child);
  Ref<> removeChildAt(int index);
  void removeAllChildren();
  // Restacks an existing child to `index` (clamped); one that is not a child is a misuse.
  void setChildIndex(DisplayObject* child, int index);
  int childIndex(const DisplayObject* child) const;  // -1 when absent
  int numChildren() const { return static_cast<int>(children_.size()); }
  const Ref<>& childAt(int index) const { return children_.at(index); }
  const std::vector<Ref<>>& children() const { return children_; }
  // First child with this name, or nullptr.
  Ref<> childByName(const std::string& name) const;
  template <class T>
  Ref<T> childByName(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(childByName(name));
  }
  // First descendant with this name, depth first in child order; nullptr when absent.
  Ref<> findDescendant(const std::string& name) const;
  // Whether `obj` is this container or one of its descendants.
  bool contains(const DisplayObject* obj) const;

  // When false, hits on descendants make this container the target (if it takes input).
  bool isMouseChildren() const { return isMouseChildren_; }
  void setMouseChildren(bool v) { isMouseChildren_ = v; }

  // A clipping window in local coordinates: content outside it is neither drawn nor hit.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> r);

 protected:
  void collectChildBounds(const Matrix& toSpace, bool visibleOnly, Rect& out) const override;
  // Called after a child is added or removed (clips track their timeline parts).
  virtual void childrenChanged() {}

 private:
  void adopt(const Ref<>& child);
  std::vector<Ref<>> children_;
  bool isMouseChildren_ = true;
  std::optional<Rect> clipRect_;
};

}  // namespace pf
