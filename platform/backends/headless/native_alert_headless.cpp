/*
 * Adds a log line to the drawn alert when one is asked for and when one closes.
 */
#include "platform/backends/headless/native_alert_headless.h"

#include "platform/runtime/runtime.h"

namespace pf {

void HeadlessNativeAlert::show(const AlertContent& alert, Closed closed) {
  OverlayNativeAlert::show(alert, std::move(closed));
  // Read after the base call has placed the alert: with none current, or some waiting, this one is
  // not up yet.
  const bool isQueued = current() == nullptr || waitingCount() > 0;
  JsonlObject line = jsonlEntry(runtime().nowMs());
  line["event"] = "show";
  line["title"] = alert.title;
  line["message"] = alert.message;
  line["button"] = alert.buttonLabel;
  line["isQueued"] = isQueued;
  log_.append(line);
}

void HeadlessNativeAlert::alertClosed(const AlertContent& alert) {
  JsonlObject line = jsonlEntry(runtime().nowMs());
  line["event"] = "close";
  line["message"] = alert.message;
  log_.append(line);
}

}  // namespace pf
