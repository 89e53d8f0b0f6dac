/*
 * Keeps both sides of each tree link in step: a child sits in children_ and its parent_ points
 * back here. Adding ends in addChildAt(), which refuses cycles and takes the child from its old
 * parent through adopt(); the removing methods end in removeChildAt(). Adding, removing and
 * restacking all mark the content as changed, while childrenChanged() is left out when a child is
 * merely restacked by setChildIndex().
 */
#include "platform/display/container.h"

#include <algorithm>

#include "platform/display/misuse.h"

namespace pf {

namespace {
std::string describe(const DisplayObject& obj) {
  return obj.name().empty() ? std::string("a ") + obj.typeName() : "'" + obj.name() + "'";
}
}  // namespace

Container::~Container() {
  // A child that outlives its container (something else holds it) must not point at freed memory.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Container::adopt(const Ref<>& child) {
  // The old parent erases its reference here; the caller's own Ref keeps the child alive
  // meanwhile.
  if (child->parent_ && child->parent_ != this) child->parent_->removeChild(child.get());
  child->parent_ = this;
}

void Container::addChild(Ref<> child) {
  addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(Ref<> child, int index) {
  if (!child) return reportMisuse("addChild: the child is null");
  // Walks from this container to the root: meeting the child on the way means the link would close
  // a loop, and the upward walks would never end.
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (o == child.get())
      return reportMisuse("addChild: " + describe(*child) + " cannot be added to " +
                          (o == this ? "itself" : "one of its own descendants") +
                          "; remove it from there first");
  }
  int existing = childIndex(child.get());
  if (existing >= 0) {
    // Erased before the clamp, so index counts positions without the child: in A, B, C, adding A
    // at 3 is clamped to 2 and gives B, C, A.
    children_.erase(children_.begin() + existing);
  } else {
    adopt(child);
  }
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(child));
  contentChanged();
  childrenChanged();
}

bool Container::removeChild(DisplayObject* child) {
  int i = childIndex(child);
  if (i < 0) return false;
  removeChildAt(i);
  return true;
}

Ref<> Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  // A copy, because erasing the entry may drop the last other reference before parent_ is cleared.
  Ref<> child = children_[index];
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  contentChanged();
  childrenChanged();
  return child;
}

void Container::removeAllChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void Container::setChildIndex(DisplayObject* child, int index) {
  int i = childIndex(child);
  if (i < 0)
    return reportMisuse("setChildIndex: " + (child ? describe(*child) : std::string("null")) +
                        " is not a child of " + describe(*this) + "; add it first");
  // Holds the child while it is out of the list, which may be its only owner.
  Ref<> keep = children_[i];
  children_.erase(children_.begin() + i);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(keep));
  contentChanged();
}

int Container::childIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

Ref<> Container::childByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

Ref<> Container::findDescendant(const std::string& name) const {
  for (auto& c : children_) {
    if (c->name() == name) return c;
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over the second child itself.
    if (auto* sub = dynamic_cast<Container*>(c.get())) {
      if (auto found = sub->findDescendant(name)) return found;
    }
  }
  return nullptr;
}

bool Container::contains(const DisplayObject* obj) const {
  for (const DisplayObject* o = obj; o; o = o->parent())
    if (o == this) return true;
  return false;
}

void Container::setClipRect(std::optional<Rect> r) {
  clipRect_ = r;
  contentChanged();
}

void Container::collectChildBounds(const Matrix& toSpace, bool visibleOnly, Rect& out) const {
  // Gathered apart from `out`, so that the clip cuts the children and not the bounds already
  // collected there.
  Rect inner;
  for (auto& c : children_) c->collectBounds(toSpace * c->matrix(), visibleOnly, inner);
  if (clipRect_) inner = inner.intersected(toSpace.apply(*clipRect_));
  out = out.united(inner);
}

}  // namespace pf
