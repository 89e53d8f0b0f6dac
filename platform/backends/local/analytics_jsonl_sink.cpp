/*
 * Appends analytics calls to a log as the sink goes from new to initialised to session started.
 * initialize() must succeed before startSession(), and startSession() before logEvent(); a call
 * out of order gets a failure status and a line on stderr, and adds nothing to the log.
 */
#include "platform/backends/local/analytics_jsonl_sink.h"

#include <cstdio>

namespace pf {

JsonlAnalyticsSink::JsonlAnalyticsSink(const Clock& clock, JsonlLog& log, AnalyticsSinkDef def)
    : clock_(clock), log_(log), def_(def) {}

ServiceStatus JsonlAnalyticsSink::refuse(std::string message) const {
  // Printed first, because the message is then moved into the status.
  std::fprintf(stderr, "analytics: %s\n", message.c_str());
  return ServiceStatus::failure(std::move(message));
}

ServiceStatus JsonlAnalyticsSink::initialize(const std::string& key) {
  if (!def_.isSupported) return refuse("not supported on this device");
  if (!key.empty()) {
    if (ServiceStatus form = checkAnalyticsKey(key); !form) return refuse(form.message);
  }
  isInitialized_ = true;
  JsonlObject line = jsonlEntry(clock_.nowMs());
  line["call"] = "initialize";
  line["isKeySet"] = !key.empty();
  log_.append(line);
  return ServiceStatus::ok();
}

ServiceStatus JsonlAnalyticsSink::startSession() {
  if (!def_.isSupported) return refuse("not supported on this device");
  if (!isInitialized_) return refuse("start the session after initialize");
  // A repeated start succeeds without a second line in the log.
  if (isSessionStarted_) return ServiceStatus::ok();
  isSessionStarted_ = true;
  JsonlObject line = jsonlEntry(clock_.nowMs());
  line["call"] = "startSession";
  log_.append(line);
  return ServiceStatus::ok();
}

ServiceStatus JsonlAnalyticsSink::logEvent(const std::string& name, const AnalyticsParams& params) {
  if (!def_.isSupported) return refuse("not supported on this device");
  // This flag alone is enough to test, since it is set only once initialize() has succeeded.
  if (!isSessionStarted_) return refuse("event \"" + name + "\" dropped: the session has not started");
  JsonlObject line = jsonlEntry(clock_.nowMs());
  line["event"] = name;
  // An event without parameters has no "params" key, rather than an empty object.
  if (!params.empty()) {
    JsonlObject fields = JsonlObject::object();
    for (const auto& [param, value] : params) fields[param] = value;
    line["params"] = std::move(fields);
  }
  log_.append(line);
  return ServiceStatus::ok();
}

}  // namespace pf
