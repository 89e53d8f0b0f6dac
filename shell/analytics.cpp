/*
 * The home view's own analytics reporting: flurryInit brings the service up in steps, and the
 * three log methods meet in logEventFlurry, which sends only after that start succeeded.
 */
#include <cstdio>
#include <exception>

#include "platform/services/analytics_sink.h"
#include "shell/home_view.h"

namespace app {

void HomeView_android::flurryInit() {
  auto* sink = services_.analytics;
  // The app starts whatever the analytics service does.
  try {
    if (sink && sink->isSupported()) {
      auto status = sink->initialize(analyticsKey_);
      // The session starts only if initialisation succeeded, so the message printed below belongs
      // to the first step that failed.
      if (status) status = sink->startSession();
      if (!status) {
        std::fprintf(stderr, "analytics: not started: %s\n", status.message.c_str());
        return;
      }
      isAnalyticsReady_ = true;
      logEvent("startup");
    }
  } catch (const std::exception& e) {
    // Needed when the throw comes from the "startup" event, sent with the flag already true; later
    // events are then dropped.
    isAnalyticsReady_ = false;
    std::fprintf(stderr, "analytics: not started: %s\n", e.what());
  }
}

void HomeView_android::logEvent(const std::string& name) {
  logEventFlurry(name, {});
}

void HomeView_android::logEventGameOpened(const std::string& key) {
  logEventFlurry("Game Opened", {{"Game_Name", key}});
}

void HomeView_android::logEventFlurry(const std::string& name,
                                      const std::vector<std::pair<std::string, std::string>>& params) {
  // Fire and forget: without a started service every report does nothing.
  if (!isAnalyticsReady_) return;
  services_.analytics->logEvent(name, params);
}

}  // namespace app
