#pragma once
// The analytics sink of this machine, desktop and headless alike: there is no network, so events
// are appended to analytics.jsonl (under the data dir on the desktop, under --out in scripted
// runs), one object a line with the runtime's clock time. `--analytics off` makes it unsupported.
#include "platform/runtime/clock.h"
#include "platform/services/analytics_sink.h"
#include "platform/storage/jsonl_log.h"

namespace pf {

struct AnalyticsSinkDef {
  bool isSupported = true;
};

class JsonlAnalyticsSink : public AnalyticsSink {
 public:
  // `clock` and `log` must outlive this object.
  JsonlAnalyticsSink(const Clock& clock, JsonlLog& log, AnalyticsSinkDef def = {});

  bool isSupported() const override { return def_.isSupported; }
  // An empty key is accepted (nothing leaves the machine, so none is needed) and recorded as
  // unset; a key in the wrong form is refused. Only whether a key was set is recorded.
  ServiceStatus initialize(const std::string& key) override;
  ServiceStatus startSession() override;
  ServiceStatus logEvent(const std::string& name, const AnalyticsParams& params = {}) override;

 private:
  ServiceStatus refuse(std::string message) const;

  const Clock& clock_;
  JsonlLog& log_;
  AnalyticsSinkDef def_;
  bool isInitialized_ = false;
  bool isSessionStarted_ = false;
};

}  // namespace pf
