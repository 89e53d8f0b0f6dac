#pragma once
// Usage analytics: fire-and-forget events with optional text parameters. Nothing the app does
// depends on them; every call returns at once.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/service_status.h"

namespace pf {

// Parameter names and values, kept in the order given.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// The service's key form: 20 upper-case letters and digits. The message never quotes the key.
ServiceStatus checkAnalyticsKey(std::string_view key);

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual bool isSupported() const = 0;
  // Once, before the session. `key` is the build's secret: it is checked and kept, never logged.
  virtual ServiceStatus initialize(const std::string& key) = 0;
  virtual ServiceStatus startSession() = 0;
  // Refused (and nothing recorded) before the session has started.
  virtual ServiceStatus logEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
};

}  // namespace pf
