/*
 * Alerts queue up and are shown one at a time. show presents at once when nothing is up and no
 * take-down is pending; otherwise the alert waits. pressButton retires the front one and posts the
 * removal of its view, and that posted work presents the next.
 */
#include "platform/backends/local/native_alert_overlay.h"

#include "platform/backends/local/native_alert_view.h"
#include "platform/runtime/runtime.h"

namespace pf {

OverlayNativeAlert::OverlayNativeAlert(Runtime& runtime) : runtime_(runtime) {}

OverlayNativeAlert::~OverlayNativeAlert() {
  if (view_) view_->removeFromParent();
}

void OverlayNativeAlert::show(const AlertContent& alert, Closed closed) {
  alerts_.push_back(Shown{alert, std::move(closed)});
  if (!isUp_ && !isTakeDownPending_) presentFront();
}

const AlertContent* OverlayNativeAlert::current() const {
  return isUp_ ? &alerts_.front().content : nullptr;
}

size_t OverlayNativeAlert::waitingCount() const {
  return alerts_.size() - (isUp_ ? 1 : 0);
}

bool OverlayNativeAlert::pressButton() {
  if (!isUp_) return false;
  // Moved out before the pop, as the content and callback are still needed below.
  Shown done = std::move(alerts_.front());
  alerts_.pop_front();
  isUp_ = false;
  // Hidden at once, since the view stays on the stage until the posted work runs.
  view_->setVisible(false);
  // Makes a show() from the closed callback wait; presenting then would overwrite view_ and leave
  // the old view on the stage.
  isTakeDownPending_ = true;
  runtime_.post(life_.guard([this] {
    view_->removeFromParent();
    view_.reset();
    isTakeDownPending_ = false;
    if (!alerts_.empty()) presentFront();
  }));
  alertClosed(done.content);
  // Last: the callback may show another alert, or take this service down.
  if (done.closed) done.closed();
  return true;
}

void OverlayNativeAlert::presentFront() {
  Stage& stage = runtime_.stage();
  AlertViewDef def;
  def.stageWidthPx = stage.stageWidth();
  def.stageHeightPx = stage.stageHeight();
  // Callers make sure that the queue is not empty.
  def.content = alerts_.front().content;
  def.environment = stage.environment();
  def.onButton = life_.guard([this] { pressButton(); });
  view_ = makeAlertView(def);
  stage.overlay(Stage::OverlayLevel::System).addChild(view_);
  isUp_ = true;
}

}  // namespace pf
