#pragma once
// The alert of scripted runs: drawn like the desktop's (screenshots show it, taps reach its button)
// and recorded in alerts.jsonl, one line when shown and one when closed.
#include "platform/backends/local/native_alert_overlay.h"
#include "platform/storage/jsonl_log.h"

namespace pf {

class HeadlessNativeAlert : public OverlayNativeAlert {
 public:
  // `log` must outlive this object.
  HeadlessNativeAlert(Runtime& runtime, JsonlLog& log) : OverlayNativeAlert(runtime), log_(log) {}
  using NativeAlert::show;
  void show(const AlertContent& alert, Closed closed) override;

 protected:
  void alertClosed(const AlertContent& alert) override;

 private:
  JsonlLog& log_;
};

}  // namespace pf
