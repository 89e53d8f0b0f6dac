#pragma once
// The alert drawn by the app itself in the stage's system overlay, above the adverts: the desktop's
// native alert, and the base of the headless one.
#include <deque>
#include <memory>

#include "platform/display/container.h"
#include "platform/runtime/life_token.h"
#include "platform/services/native_alert.h"

namespace pf {

class Runtime;

class OverlayNativeAlert : public NativeAlert {
 public:
  // `runtime` (and its stage) must outlive this object.
  explicit OverlayNativeAlert(Runtime& runtime);
  // Takes down the alert that is up; waiting ones are dropped.
  ~OverlayNativeAlert() override;
  OverlayNativeAlert(const OverlayNativeAlert&) = delete;
  OverlayNativeAlert& operator=(const OverlayNativeAlert&) = delete;

  using NativeAlert::show;
  void show(const AlertContent& alert, Closed closed) override;
  const AlertContent* current() const override;
  size_t waitingCount() const override;

  // Closes the alert that is up, as its button does, and then calls its closed callback; the next
  // one comes up on the next frame. Returns false when none is up.
  bool pressButton();

 protected:
  Runtime& runtime() { return runtime_; }
  // Called when the alert that was up is closed.
  virtual void alertClosed(const AlertContent&) {}

 private:
  struct Shown {
    AlertContent content;
    Closed closed;
  };

  void presentFront();

  Runtime& runtime_;
  std::deque<Shown> alerts_;  // the front one is up when isUp_
  bool isUp_ = false;
  // A closed view is taken down on the next frame, never inside its own button's tap handler.
  bool isTakeDownPending_ = false;
  Ref<Container> view_;
  LifeToken life_;  // posted work and the view's button check it, so they are safe after destruction
};

}  // namespace pf
