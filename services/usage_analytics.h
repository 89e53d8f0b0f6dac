#pragma once
// Usage analytics for the run: the start-up events, the device-language event, "Game Opened" and
// the more-apps link event. Fire and forget: without a started service every report does nothing.
#include <string>
#include <utility>
#include <vector>

namespace pf {
class AnalyticsSink;
}

namespace app {

class UsageAnalytics {
 public:
  // `sink` may be null (no analytics service); it must outlive this object. `key` is the build's
  // analytics key, handed to the service and never logged.
  UsageAnalytics(pf::AnalyticsSink* sink, std::string key);

  // Initialises the service, starts its session and sends "startup"; the app starts whatever the
  // service does.
  void flurryInit();
  void logEvent(const std::string& name);
  void logEventFlurry(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& params);
  // "Game Opened" with `Game_Name` set to the theme key.
  void logEventGameOpened(const std::string& themeKey);

 private:
  pf::AnalyticsSink* sink_;
  std::string key_;
  bool isReady_ = false;
};

}  // namespace app
