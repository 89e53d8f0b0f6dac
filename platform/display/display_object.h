#pragma once
// The base of the display tree. Objects are held by shared pointers (Ref); a container owns its
// children, and an object has at most one parent. Everything here runs on the display thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/events.h"
#include "platform/display/filters.h"
#include "platform/display/geometry.h"
#include "platform/display/signal.h"

namespace pf {

class Container;
class DisplayEnvironment;
class Stage;
class DisplayObject;

template <class T = DisplayObject>
using Ref = std::shared_ptr<T>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // A short type name for dumps: "object", "container", "clip", "shape", "bitmap", "text", "stage".
  virtual const char* typeName() const { return "object"; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Transform relative to the parent. Rotation is in degrees, clockwise on screen.
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool isVisible() const { return isVisible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y) { setX(x), setY(y); }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v), setScaleY(v); }
  void setRotation(double degrees);  // kept in (-180, 180]
  void setAlpha(double v);
  void setVisible(bool v);

  // Whether a hit on this object makes it the target of input. A leaf with input off is transparent
  // to hits; a container with input off passes hits on its content up to its nearest enabled ancestor.
  bool isMouseEnabled() const { return isMouseEnabled_; }
  void setMouseEnabled(bool v) { isMouseEnabled_ = v; }

  const std::vector<GlowFilter>& filters() const { return filters_; }
  void setFilters(std::vector<GlowFilter> f);

  // Width and height of the bounds in the parent's coordinates. Setting one changes the scale on
  // that axis so that the bounds take the new size; nothing happens for an empty object. The size
  // is measured through the object's scale and rotation alone, not where it stands: parts the
  // layout made alike measure exactly alike wherever they are (adding the position would round
  // the size differently at each place).
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // The object's own transform (local to parent) and the one to stage coordinates.
  Matrix matrix() const;
  Matrix globalMatrix() const;
  // Bounds of this object and its descendants in `space`'s coordinates (nullptr: stage / root).
  // Hidden descendants count, as the artwork's designed size does not change when a part hides.
  Rect bounds(const DisplayObject* space) const;
  // The same, counting only what is drawn: visible objects under a visible chain.
  Rect visibleBounds(const DisplayObject* space) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  Container* parent() const { return parent_; }
  // The stage this object is on, or nullptr when it is off the display.
  Stage* stage() const;
  // The environment of that stage (see display_environment.h), or nullptr.
  DisplayEnvironment* environment() const;
  // The topmost ancestor (itself when it has no parent).
  const DisplayObject* root() const;
  bool isOnStage() const { return stage() != nullptr; }
  // True when this and all ancestors are visible.
  bool isVisibleOnStage() const;
  // Removes this object from its parent, if any.
  void removeFromParent();

  // Bounds of the object's own drawing (not children), in its own coordinates.
  virtual Rect contentBounds() const { return {}; }
  // Whether the object's own drawing covers the local point (its shape, not its box).
  virtual bool hitsContent(Point) const { return false; }
  // Whether the object can be the target of input (containers, text); shapes and bitmaps are not.
  virtual bool isInteractive() const { return false; }

  // Moves whenever what this object's content draws may have changed: its own drawing, or any
  // descendant's drawing, transform, alpha, visibility or filters. Its own transform, alpha,
  // visibility and filters are not part of it, as a capture in its own coordinates leaves them out.
  // Revisions are stamps of one sequence: an ancestor's is never below a descendant's.
  uint64_t contentRevision() const { return contentRevision_; }

  // Pointer signals; see InputRouter for how they are delivered.
  Signal<PointerEvent&> onPointerDown;
  Signal<PointerEvent&> onPointerMove;
  Signal<PointerEvent&> onPointerUp;
  Signal<PointerEvent&> onTap;
  // Emitted once per frame while the object is on the stage.
  Signal<> onEnterFrame;

  template <class T>
  Ref<T> as() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  Ref<DisplayObject> ref() { return shared_from_this(); }

 protected:
  friend class Container;
  // For subclasses: this object's own drawing (its text, shape, pixels or children) changed.
  void contentChanged();
  // Called on the root of a tree after anything in it changed what it draws (the stage counts its
  // display revision here).
  virtual void drawingChanged() {}
  void collectBounds(const Matrix& toSpace, bool visibleOnly, Rect& out) const;
  virtual void collectChildBounds(const Matrix&, bool, Rect&) const {}

 private:
  void setAxisSize(double size, bool horizontal);
  // Its own transform, alpha, visibility or filters changed: its parent's content did.
  void placementChanged();

  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool isVisible_ = true;
  bool isMouseEnabled_ = true;
  std::vector<GlowFilter> filters_;
  Container* parent_ = nullptr;
  uint64_t contentRevision_ = 0;
};

}  // namespace pf
