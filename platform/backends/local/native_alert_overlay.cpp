#include "platform/backends/local/native_alert_overlay.h"

#include "platform/backends/local/native_alert_view.h"
#include "platform/runtime/runtime.h"

namespace pf {

OverlayNativeAlert::OverlayNativeAlert(Runtime& runtime)
    : runtime_(runtime), self_(std::make_shared<OverlayNativeAlert*>(this)) {}

OverlayNativeAlert::~OverlayNativeAlert() {
  *self_ = nullptr;
  if (view_) view_->removeFromParent();
}

void OverlayNativeAlert::show(const AlertContent& alert) {
  alerts_.push_back(alert);
  if (!isUp_ && !isTakeDownPending_) presentFront();
}

const AlertContent* OverlayNativeAlert::current() const {
  return isUp_ ? &alerts_.front() : nullptr;
}

size_t OverlayNativeAlert::waitingCount() const {
  return alerts_.size() - (isUp_ ? 1 : 0);
}

bool OverlayNativeAlert::pressButton() {
  if (!isUp_) return false;
  AlertContent closed = std::move(alerts_.front());
  alerts_.pop_front();
  isUp_ = false;
  view_->setVisible(false);
  isTakeDownPending_ = true;
  runtime_.post([self = self_] {
    OverlayNativeAlert* alert = *self;
    if (!alert) return;
    alert->view_->removeFromParent();
    alert->view_.reset();
    alert->isTakeDownPending_ = false;
    if (!alert->alerts_.empty()) alert->presentFront();
  });
  alertClosed(closed);
  return true;
}

void OverlayNativeAlert::presentFront() {
  Stage& stage = runtime_.stage();
  AlertViewDef def;
  def.stageWidthPx = stage.stageWidth();
  def.stageHeightPx = stage.stageHeight();
  def.content = alerts_.front();
  def.environment = stage.environment();
  def.onButton = [self = self_] {
    if (*self) (*self)->pressButton();
  };
  view_ = makeAlertView(def);
  stage.overlay(Stage::OverlayLevel::System).addChild(view_);
  isUp_ = true;
}

}  // namespace pf
