/*
 * Starts the analytics service and passes events on to it, with isReady_ as the one gate: it opens
 * only after a non-null sink has initialised and started its session, so logEventFlurry needs no
 * null check of its own.
 */
#include "services/usage_analytics.h"

#include <cstdio>
#include <exception>

#include "platform/services/analytics_sink.h"

namespace app {

UsageAnalytics::UsageAnalytics(pf::AnalyticsSink* sink, std::string key)
    : sink_(sink), key_(std::move(key)) {}

void UsageAnalytics::flurryInit() {
  try {
    if (sink_ && sink_->isSupported()) {
      auto status = sink_->initialize(key_);
      if (status) status = sink_->startSession();
      if (!status) {
        std::fprintf(stderr, "analytics: not started: %s\n", status.message.c_str());
        return;
      }
      // Must come before the "startup" event, which the gate would otherwise drop.
      isReady_ = true;
      logEvent("startup");
    }
  } catch (const std::exception& e) {
    // The "startup" event may itself throw after the gate has opened; this closes it again.
    isReady_ = false;
    std::fprintf(stderr, "analytics: not started: %s\n", e.what());
  }
}

void UsageAnalytics::logEvent(const std::string& name) {
  logEventFlurry(name, {});
}

void UsageAnalytics::logEventGameOpened(const std::string& themeKey) {
  logEventFlurry("Game Opened", {{"Game_Name", themeKey}});
}

void UsageAnalytics::logEventFlurry(const std::string& name,
                                    const std::vector<std::pair<std::string, std::string>>& params) {
  if (!isReady_) return;
  sink_->logEvent(name, params);
}

}  // namespace app
