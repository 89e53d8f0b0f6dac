#include "platform/backends/desktop/url_navigator_desktop.h"

#include <SDL.h>

namespace pf {

namespace {

ServiceStatus openInSystemBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    return ServiceStatus::failure(std::string("no browser started: ") + SDL_GetError());
  return ServiceStatus::ok();
}

}  // namespace

DesktopUrlNavigator::DesktopUrlNavigator() : launcher_(openInSystemBrowser) {}

ServiceStatus DesktopUrlNavigator::open(const std::string& url) {
  ServiceStatus status = checkWebUrl(url);
  if (status) status = launcher_(url);
  if (!status) reportUnopenedUrl(url, status);
  return status;
}

}  // namespace pf
