#pragma once
// The desktop's navigator: checked links go to the system browser through SDL_OpenURL, which
// starts the desktop's opener (xdg-open on Linux) with the link as its one argument, never through
// a shell command line, and does not wait for the browser.
#include <functional>

#include "platform/services/url_navigator.h"

namespace pf {

class Runtime;

class DesktopUrlNavigator : public UrlNavigator {
 public:
  // Opens a checked link; returns a failure when the opener could not be started.
  using Launcher = std::function<ServiceStatus(const std::string& url)>;

  // `runtime` (its display-thread queue carries the outcomes) must outlive this object.
  explicit DesktopUrlNavigator(Runtime& runtime);
  // Tests replace the browser with a launcher of their own.
  DesktopUrlNavigator(Runtime& runtime, Launcher launcher)
      : runtime_(runtime), launcher_(std::move(launcher)) {}
  void open(const std::string& url, Done done) override;

 private:
  Runtime& runtime_;
  Launcher launcher_;
};

}  // namespace pf
