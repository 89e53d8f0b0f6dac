/*
 * Implements what display objects share: placement, change notices, bounds and coordinate
 * conversion. Parent links carry most of it: matrices are multiplied up the chain, the stage is
 * found at its root, and a change stamps the ancestors before telling the root. Setters go through
 * placementChanged, whereas changes to what an object itself shows go through contentChanged.
 * Bounds run the other way, down through collectBounds and collectChildBounds, merging into one
 * rectangle.
 */
#include "platform/display/display_object.h"

#include <atomic>
#include <cmath>

#include "platform/display/container.h"
#include "platform/display/stage.h"

namespace pf {

namespace {
// Content revisions of all trees come from one sequence, so that they stay ordered when an object
// moves from one tree to another; what a stage shows is counted by the stage (drawingChanged).
uint64_t nextContentStamp() {
  static std::atomic<uint64_t> last{0};
  // fetch_add returns the old value, so the first stamp is 1. Relaxed order is enough because only
  // the number matters and no other data is published with it.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

DisplayObject::~DisplayObject() = default;

// Stamps this object and each ancestor with one number, so a raster kept for any of them can be
// seen to be out of date.
void DisplayObject::contentChanged() {
  const uint64_t stamp = nextContentStamp();
  DisplayObject* root = this;
  root->contentRevision_ = stamp;
  while (root->parent_) {
    root = root->parent_;
    root->contentRevision_ = stamp;
  }
  root->drawingChanged();
}

// Leaves this object's own revision alone: moving or fading it changes how its ancestors look, not
// its content in its own coordinates.
void DisplayObject::placementChanged() {
  const uint64_t stamp = nextContentStamp();
  DisplayObject* root = this;
  while (root->parent_) {
    root = root->parent_;
    root->contentRevision_ = stamp;
  }
  root->drawingChanged();
}

// Setting the current value again is no change and stamps nothing. The macro evaluates value
// twice, so it must have no side effects.
#define PF_SET(member, value) \
  do {                        \
    if (member != (value)) {  \
      member = (value);       \
      placementChanged();     \
    }                         \
  } while (0)

void DisplayObject::setX(double v) {
  PF_SET(x_, v);
}
void DisplayObject::setY(double v) {
  PF_SET(y_, v);
}
void DisplayObject::setScaleX(double v) {
  PF_SET(scaleX_, v);
}
void DisplayObject::setScaleY(double v) {
  PF_SET(scaleY_, v);
}
void DisplayObject::setAlpha(double v) {
  PF_SET(alpha_, std::clamp(v, 0.0, 1.0));
}
void DisplayObject::setVisible(bool v) {
  PF_SET(isVisible_, v);
}
void DisplayObject::setRotation(double degrees) {
  // Keeps the angle above -180 and up to 180: 270 becomes -90, and -180 becomes 180. Equal angles
  // then compare equal in PF_SET.
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  PF_SET(rotation_, r);
}
void DisplayObject::setFilters(std::vector<GlowFilter> f) {
  filters_ = std::move(f);
  // Filters are not compared with the old ones, so each call counts as a change.
  placementChanged();
}
#undef PF_SET

Matrix DisplayObject::matrix() const {
  return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m = matrix();
  // The parent's matrix goes on the left because it applies after the child's.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

void DisplayObject::collectBounds(const Matrix& toSpace, bool visibleOnly, Rect& out) const {
  // Returning here also skips the children, so a hidden container hides its whole subtree from
  // visibleBounds.
  if (visibleOnly && !isVisible_) return;
  Rect own = contentBounds();
  if (!own.isEmpty()) out = out.united(toSpace.apply(own));
  collectChildBounds(toSpace, visibleOnly, out);
}

namespace {
// The matrix from `obj`'s own coordinates to `space`'s (stage when null).
Matrix toSpaceMatrix(const DisplayObject& obj, const DisplayObject* space) {
  Matrix ownToGlobal = obj.globalMatrix();
  if (space == &obj) return {};
  if (!space) return ownToGlobal;
  // Goes up to the global space and back down into the target's, so the two objects need not be
  // ancestor and descendant.
  return space->globalMatrix().inverted() * ownToGlobal;
}
}  // namespace

Rect DisplayObject::bounds(const DisplayObject* space) const {
  Rect out;
  collectBounds(toSpaceMatrix(*this, space), false, out);
  return out;
}

Rect DisplayObject::visibleBounds(const DisplayObject* space) const {
  Rect out;
  collectBounds(toSpaceMatrix(*this, space), true, out);
  return out;
}

// Measured along the parent's axes, with scale and rotation but without the position, which cannot
// affect a size.
double DisplayObject::width() const {
  Rect out;
  collectBounds(Matrix::fromTransform(0, 0, scaleX_, scaleY_, rotation_), false, out);
  return out.width;
}

double DisplayObject::height() const {
  Rect out;
  collectBounds(Matrix::fromTransform(0, 0, scaleX_, scaleY_, rotation_), false, out);
  return out.height;
}

void DisplayObject::setWidth(double w) {
  setAxisSize(w, true);
}
void DisplayObject::setHeight(double h) {
  setAxisSize(h, false);
}

// Finds the scale that gives the wanted size by setting it and measuring again. Each step that
// alters the scale goes through the public setter and so notifies the tree.
void DisplayObject::setAxisSize(double target, bool horizontal) {
  auto measure = [&]() { return horizontal ? width() : height(); };
  auto scale = [&]() { return horizontal ? scaleX_ : scaleY_; };
  auto setScale = [&](double s) { horizontal ? setScaleX(s) : setScaleY(s); };
  double current = measure();
  // An object without extent has no ratio to scale by, so the request is dropped, as is a negative
  // or non-finite one.
  if (current <= 0 || !std::isfinite(target) || target < 0) return;
  if (scale() == 0) return;
  // Under a rotation the size is not proportional to the scale; a few secant steps settle it.
  double s0 = scale(), f0 = current;
  // Exact without rotation: a width of 100 at scale 1 with target 250 gives 2.5, and the loop
  // stops at its first check.
  double s1 = s0 * target / current;
  setScale(s1);
  for (int i = 0; i < 8; ++i) {
    double f1 = measure();
    if (std::abs(f1 - target) < 1e-9 * std::max(1.0, target)) break;
    // The size no longer responds to the scale, and the secant step below would divide by nearly
    // zero.
    if (std::abs(f1 - f0) < 1e-12) break;
    double s2 = s1 + (target - f1) * (s1 - s0) / (f1 - f0);
    if ((s2 > 0) != (s1 > 0)) break;  // the size is out of reach without flipping the object
    s0 = s1, f0 = f1, s1 = s2;
    setScale(s1);
  }
}

Point DisplayObject::localToGlobal(Point p) const {
  return globalMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
  return globalMatrix().inverted().apply(p);
}

Stage* DisplayObject::stage() const {
  const DisplayObject* r = root();
  // The root is a Stage only when the object is attached to one; otherwise the cast gives null.
  return const_cast<Stage*>(dynamic_cast<const Stage*>(r));
}

DisplayEnvironment* DisplayObject::environment() const {
  const Stage* s = stage();
  return s ? s->environment() : nullptr;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool DisplayObject::isVisibleOnStage() const {
  // One hidden ancestor is enough to hide the object; alpha is not considered.
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->isVisible_) return false;
  return isOnStage();
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

}  // namespace pf
